/*
 * Implements ITherapistRepo by forwarding each call to the therapist API and passing the pending
 * response, m_api and a parser to ResponseHandler::answerOf. Summaries are read as one record by
 * the model's fromJson through recordWith. The two day lists use listRecordWith with their own
 * reader, leave status uses listRecord, and actions use text. Each method returns answerOf's task
 * without awaiting it.
 */
#include "global/data/repo/therapist_repo.h"

#include "global/data/apis/i_therapist_api.h"
#include "utils/extensions/response_handler.h"

namespace solvanta {

using ResponseHandler::answerOf;
using ResponseHandler::parse::listRecord;
using ResponseHandler::parse::listRecordWith;
using ResponseHandler::parse::recordWith;
using ResponseHandler::parse::text;

QCoro::Task<ServiceResult<SessionSummaryModel>> TherapistRepo::getSessionSummary(QString code, QString staffCode)
{
    // recordWith takes the model's fromJson, so a change to how a summary is read belongs in
    // SessionSummaryModel.
    return answerOf<SessionSummaryModel>(m_api, m_api->getSessionSummary(code, staffCode),
                                         recordWith<SessionSummaryModel>(&SessionSummaryModel::fromJson));
}

QCoro::Task<ServiceResult<SessionSummaryDetailModel>> TherapistRepo::getSessionSummaryDetails(QString code,
                                                                                              QString staffCode)
{
    // The interface says Details but the API method called is getSessionSummaryDetail.
    return answerOf<SessionSummaryDetailModel>(
        m_api, m_api->getSessionSummaryDetail(code, staffCode),
        recordWith<SessionSummaryDetailModel>(&SessionSummaryDetailModel::fromJson));
}

QCoro::Task<ServiceResult<AllotedSlotResponseModel>> TherapistRepo::getAllotedSlotDetails(QString date,
                                                                                          QString staffCode)
{
    // m_ongoing serves only this list, so its state is never mixed with the completed list's.
    return answerOf<AllotedSlotResponseModel>(m_api, m_api->getAllotedSlotDetails(date, staffCode),
                                              listRecordWith<AllotedSlotResponseModel>(m_ongoing));
}

QCoro::Task<ServiceResult<AllotedSlotResponseModel>> TherapistRepo::getCompletedSession(QString date, QString staffCode)
{
    return answerOf<AllotedSlotResponseModel>(m_api, m_api->getCompletedSession(date, staffCode),
                                              listRecordWith<AllotedSlotResponseModel>(m_completed));
}

QCoro::Task<ServiceResult<QString>> TherapistRepo::startSession(qint64 slotId, QString staffCode, QString userType)
{
    // Session actions answer with text, so a success carries a QString.
    return answerOf<QString>(m_api, m_api->startSession(slotId, staffCode, userType), &text);
}

QCoro::Task<ServiceResult<QString>> TherapistRepo::completeSession(qint64 slotId, QString staffCode, QString userType)
{
    return answerOf<QString>(m_api, m_api->completeSession(slotId, staffCode, userType), &text);
}

QCoro::Task<ServiceResult<QString>> TherapistRepo::userApplyLeave(QString from, QString leaveType, double days,
                                                                  QString reason, QString to, QString staffCode)
{
    return answerOf<QString>(m_api, m_api->userApplyLeave(from, leaveType, days, reason, to, staffCode), &text);
}

QCoro::Task<ServiceResult<LeaveDetailsModel>> TherapistRepo::getleaveStatus(QString from, QString to, QString staffCode)
{
    // Parsed without a reader, unlike the two day lists.
    return answerOf<LeaveDetailsModel>(m_api, m_api->getleaveStatus(from, to, staffCode),
                                       &listRecord<LeaveDetailsModel>);
}

} // namespace solvanta

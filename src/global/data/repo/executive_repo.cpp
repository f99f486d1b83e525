/*
 * Implements IExecutiveRepo by forwarding each call to the API and handing the pending response to
 * ResponseHandler::answerOf, together with m_api and a parser. Action calls parse with text, the
 * reference lists and leave details with listRecord. The four slot lists go through slotListOf,
 * which builds a listRecordWith parser from that list's own SlotListReader. No method awaits
 * anything: each returns the task answerOf gives, so the caller decides when to co_await it. The
 * readers are the only state kept between calls, one per slot list.
 */
#include "global/data/repo/executive_repo.h"

#include "global/data/apis/i_executive_api.h"

namespace solvanta {

using ResponseHandler::answerOf;
using ResponseHandler::parse::listRecord;
using ResponseHandler::parse::listRecordWith;
using ResponseHandler::parse::text;

// The reader arrives as a copy of the member's shared pointer and is moved into listRecordWith, so
// the parser shares it with the member, and the member keeps that state after the parser is gone.
QCoro::Task<ServiceResult<AllotedSlotResponseModel>>
ExecutiveRepo::slotListOf(QCoro::Task<CompletedResponse> call, std::shared_ptr<SlotListReader> reader) const
{
    return answerOf<AllotedSlotResponseModel>(m_api, std::move(call),
                                              listRecordWith<AllotedSlotResponseModel>(std::move(reader)));
}

// Action calls parse their answer with text, so a success carries a QString; slotId, staffCode and
// userType are passed to the API as given.
QCoro::Task<ServiceResult<QString>> ExecutiveRepo::exeStartSession(qint64 slotId, QString staffCode, QString userType)
{
    return answerOf<QString>(m_api, m_api->exeStartSession(slotId, staffCode, userType), &text);
}

QCoro::Task<ServiceResult<QString>> ExecutiveRepo::exeCompleteSession(qint64 slotId, QString staffCode,
                                                                      QString userType)
{
    return answerOf<QString>(m_api, m_api->exeCompleteSession(slotId, staffCode, userType), &text);
}

QCoro::Task<ServiceResult<AllotedSlotResponseModel>> ExecutiveRepo::getAllotedSlotAllTherapist(QString date)
{
    // Each slot getter passes its own reader; giving two lists one reader would read one list's
    // answers against the other's last one.
    return slotListOf(m_api->getAllotedSlotAllTherapist(date), m_board);
}

QCoro::Task<ServiceResult<AllotedSlotResponseModel>> ExecutiveRepo::getCompletedSlotAllTherapist(QString date)
{
    return slotListOf(m_api->getCompletedSlotAllTherapist(date), m_completed);
}

QCoro::Task<ServiceResult<AllotedSlotResponseModel>> ExecutiveRepo::getCancelledSessionAllTherapist(QString date)
{
    return slotListOf(m_api->getCancelledSessionAllTherapist(date), m_cancelled);
}

QCoro::Task<ServiceResult<AllotedSlotResponseModel>> ExecutiveRepo::getTomorrowSession(QString date)
{
    // The date is sent as the caller gives it; this getter is the only user of m_lookAhead.
    return slotListOf(m_api->getTomorrowSession(date), m_lookAhead);
}

QCoro::Task<ServiceResult<QString>> ExecutiveRepo::resumeCancelledSession(qint64 slotId, QString staffCode,
                                                                          QString userType)
{
    return answerOf<QString>(m_api, m_api->resumeCancelledSession(slotId, staffCode, userType), &text);
}

QCoro::Task<ServiceResult<ReasonModel>> ExecutiveRepo::getReason()
{
    // Reference lists use plain listRecord with no reader, so no reader of this repository is
    // involved.
    return answerOf<ReasonModel>(m_api, m_api->getReason(), &listRecord<ReasonModel>);
}

QCoro::Task<ServiceResult<TherapistNameModel>> ExecutiveRepo::getTherapistName()
{
    return answerOf<TherapistNameModel>(m_api, m_api->getTherapistName(), &listRecord<TherapistNameModel>);
}

QCoro::Task<ServiceResult<SlotTimeModel>> ExecutiveRepo::getSlotTime()
{
    return answerOf<SlotTimeModel>(m_api, m_api->getSlotTime(), &listRecord<SlotTimeModel>);
}

QCoro::Task<ServiceResult<QString>> ExecutiveRepo::cancelSession(QString isAdjustable, QString reasonCode,
                                                                 qint64 slotId, QString staffCode, QString userType)
{
    return answerOf<QString>(m_api, m_api->cancelSession(isAdjustable, reasonCode, slotId, staffCode, userType), &text);
}

QCoro::Task<ServiceResult<QString>> ExecutiveRepo::changeTherapist(QString reasonCode, qint64 slotId,
                                                                   QString therapistCode, QString staffCode,
                                                                   QString userType)
{
    // Forwards the new therapistCode with the reason; the answer is text like the other actions.
    return answerOf<QString>(m_api, m_api->changeTherapist(reasonCode, slotId, therapistCode, staffCode, userType),
                             &text);
}

QCoro::Task<ServiceResult<QString>> ExecutiveRepo::sessionReschedule(QString reasonCode, qint64 slotId,
                                                                     QString slotTimeCode, QString therapistCode,
                                                                     QString staffCode, QString userType)
{
    return answerOf<QString>(
        m_api, m_api->sessionReschedule(reasonCode, slotId, slotTimeCode, therapistCode, staffCode, userType), &text);
}

QCoro::Task<ServiceResult<QString>> ExecutiveRepo::exeApplyLeave(QString from, QString leaveType, double days,
                                                                 QString reason, QString to, QString staffCode,
                                                                 QString userType)
{
    return answerOf<QString>(m_api, m_api->exeApplyLeave(from, leaveType, days, reason, to, staffCode, userType),
                             &text);
}

QCoro::Task<ServiceResult<LeaveDetailsModel>> ExecutiveRepo::getAllTherapistLeaveDetail(QString from, QString to)
{
    // therapistLeaveStatusProvider calls this with the two ends of its range.
    return answerOf<LeaveDetailsModel>(m_api, m_api->getAllTherapistLeaveDetail(from, to),
                                       &listRecord<LeaveDetailsModel>);
}

QCoro::Task<ServiceResult<SlotHistoryModel>> ExecutiveRepo::getSlotHistory(qint64 slotId)
{
    // History is fetched per slot id and parsed with listRecord, with no reader.
    return answerOf<SlotHistoryModel>(m_api, m_api->getSlotHistory(slotId), &listRecord<SlotHistoryModel>);
}

} // namespace solvanta

#include "global/data/repo/therapist_repo.h"

#include "global/data/apis/i_therapist_api.h"
#include "global/data/repo/executive_repo.h"
#include "utils/extensions/response_handler.h"

namespace solvanta {

// Each method keeps the API alive in its frame, since the repository may be dropped mid-request.
QCoro::Task<ServiceResult<SessionSummaryModel>> TherapistRepo::getSessionSummary(QString code, QString staffCode)
{
    auto api = m_api;
    const CompletedResponse response = co_await api->getSessionSummary(code, staffCode);
    co_return ResponseHandler::successErrorHandler<SessionSummaryModel>(
        response, ResponseHandler::parse::recordWith<SessionSummaryModel>(&SessionSummaryModel::fromJson));
}

QCoro::Task<ServiceResult<SessionSummaryDetailModel>> TherapistRepo::getSessionSummaryDetails(QString code,
                                                                                              QString staffCode)
{
    auto api = m_api;
    const CompletedResponse response = co_await api->getSessionSummaryDetail(code, staffCode);
    co_return ResponseHandler::successErrorHandler<SessionSummaryDetailModel>(
        response, ResponseHandler::parse::recordWith<SessionSummaryDetailModel>(&SessionSummaryDetailModel::fromJson));
}

QCoro::Task<ServiceResult<AllotedSlotResponseModel>> TherapistRepo::getAllotedSlotDetails(QString date,
                                                                                          QString staffCode)
{
    auto api = m_api;
    const CompletedResponse response = co_await api->getAllotedSlotDetails(date, staffCode);
    co_return ExecutiveRepo::slotList(response);
}

QCoro::Task<ServiceResult<AllotedSlotResponseModel>> TherapistRepo::getCompletedSession(QString date, QString staffCode)
{
    auto api = m_api;
    const CompletedResponse response = co_await api->getCompletedSession(date, staffCode);
    co_return ExecutiveRepo::slotList(response);
}

QCoro::Task<ServiceResult<QString>> TherapistRepo::startSession(qint64 slotId, QString staffCode, QString userType)
{
    auto api = m_api;
    const CompletedResponse response = co_await api->startSession(slotId, staffCode, userType);
    co_return ResponseHandler::successErrorHandler<QString>(response, &ResponseHandler::parse::text);
}

QCoro::Task<ServiceResult<QString>> TherapistRepo::completeSession(qint64 slotId, QString staffCode, QString userType)
{
    auto api = m_api;
    const CompletedResponse response = co_await api->completeSession(slotId, staffCode, userType);
    co_return ResponseHandler::successErrorHandler<QString>(response, &ResponseHandler::parse::text);
}

QCoro::Task<ServiceResult<QString>> TherapistRepo::userApplyLeave(QString from, QString leaveType, double days,
                                                                  QString reason, QString to, QString staffCode)
{
    auto api = m_api;
    const CompletedResponse response = co_await api->userApplyLeave(from, leaveType, days, reason, to, staffCode);
    co_return ResponseHandler::successErrorHandler<QString>(response, &ResponseHandler::parse::text);
}

QCoro::Task<ServiceResult<LeaveDetailsModel>> TherapistRepo::getleaveStatus(QString from, QString to, QString staffCode)
{
    auto api = m_api;
    const CompletedResponse response = co_await api->getleaveStatus(from, to, staffCode);
    co_return ExecutiveRepo::leaveList(response);
}

} // namespace solvanta

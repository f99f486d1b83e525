#include "global/data/repo/executive_repo.h"

#include "global/data/apis/i_executive_api.h"

namespace solvanta {

ServiceResult<AllotedSlotResponseModel> ExecutiveRepo::slotList(const CompletedResponse &response)
{
    return ResponseHandler::successErrorHandler<AllotedSlotResponseModel>(response, [](const QByteArray &body) {
        QString error;
        auto record = AllotedSlotResponseModel::fromJson(body, &error);
        return record ? Parsed<AllotedSlotResponseModel>::ok(std::move(*record))
                      : Parsed<AllotedSlotResponseModel>::fail(error);
    });
}

namespace {
ServiceResult<QString> textResult(const CompletedResponse &response)
{
    return ResponseHandler::successErrorHandler<QString>(response, &ResponseHandler::parse::text);
}
} // namespace

// Each method keeps the API alive in its frame, since the repository may be dropped mid-request.
QCoro::Task<ServiceResult<QString>> ExecutiveRepo::exeStartSession(qint64 slotId, QString staffCode, QString userType)
{
    auto api = m_api;
    const CompletedResponse response = co_await api->exeStartSession(slotId, staffCode, userType);
    co_return textResult(response);
}

QCoro::Task<ServiceResult<QString>> ExecutiveRepo::exeCompleteSession(qint64 slotId, QString staffCode,
                                                                      QString userType)
{
    auto api = m_api;
    const CompletedResponse response = co_await api->exeCompleteSession(slotId, staffCode, userType);
    co_return textResult(response);
}

QCoro::Task<ServiceResult<AllotedSlotResponseModel>> ExecutiveRepo::getAllotedSlotAllTherapist(QString date)
{
    auto api = m_api;
    const CompletedResponse response = co_await api->getAllotedSlotAllTherapist(date);
    co_return slotList(response);
}

QCoro::Task<ServiceResult<AllotedSlotResponseModel>> ExecutiveRepo::getCompletedSlotAllTherapist(QString date)
{
    auto api = m_api;
    const CompletedResponse response = co_await api->getCompletedSlotAllTherapist(date);
    co_return slotList(response);
}

QCoro::Task<ServiceResult<AllotedSlotResponseModel>> ExecutiveRepo::getCancelledSessionAllTherapist(QString date)
{
    auto api = m_api;
    const CompletedResponse response = co_await api->getCancelledSessionAllTherapist(date);
    co_return slotList(response);
}

QCoro::Task<ServiceResult<AllotedSlotResponseModel>> ExecutiveRepo::getTomorrowSession(QString date)
{
    auto api = m_api;
    const CompletedResponse response = co_await api->getTomorrowSession(date);
    co_return slotList(response);
}

QCoro::Task<ServiceResult<QString>> ExecutiveRepo::resumeCancelledSession(qint64 slotId, QString staffCode,
                                                                          QString userType)
{
    auto api = m_api;
    const CompletedResponse response = co_await api->resumeCancelledSession(slotId, staffCode, userType);
    co_return textResult(response);
}

namespace {
// A list response read with its record's own reader.
template<class Record>
ServiceResult<Record> record(const CompletedResponse &response)
{
    return ResponseHandler::successErrorHandler<Record>(response, [](const QByteArray &body) {
        QString error;
        auto read = Record::fromJson(body, &error);
        return read ? Parsed<Record>::ok(std::move(*read)) : Parsed<Record>::fail(error);
    });
}
} // namespace

QCoro::Task<ServiceResult<ReasonModel>> ExecutiveRepo::getReason()
{
    auto api = m_api;
    const CompletedResponse response = co_await api->getReason();
    co_return record<ReasonModel>(response);
}

QCoro::Task<ServiceResult<TherapistNameModel>> ExecutiveRepo::getTherapistName()
{
    auto api = m_api;
    const CompletedResponse response = co_await api->getTherapistName();
    co_return record<TherapistNameModel>(response);
}

QCoro::Task<ServiceResult<SlotTimeModel>> ExecutiveRepo::getSlotTime()
{
    auto api = m_api;
    const CompletedResponse response = co_await api->getSlotTime();
    co_return record<SlotTimeModel>(response);
}

QCoro::Task<ServiceResult<QString>> ExecutiveRepo::cancelSession(QString isAdjustable, QString reasonCode,
                                                                 qint64 slotId, QString staffCode, QString userType)
{
    auto api = m_api;
    const CompletedResponse response = co_await api->cancelSession(isAdjustable, reasonCode, slotId, staffCode, userType);
    co_return textResult(response);
}

QCoro::Task<ServiceResult<QString>> ExecutiveRepo::changeTherapist(QString reasonCode, qint64 slotId,
                                                                   QString therapistCode, QString staffCode,
                                                                   QString userType)
{
    auto api = m_api;
    const CompletedResponse response = co_await api->changeTherapist(reasonCode, slotId, therapistCode, staffCode,
                                                                      userType);
    co_return textResult(response);
}

QCoro::Task<ServiceResult<QString>> ExecutiveRepo::sessionReschedule(QString reasonCode, qint64 slotId,
                                                                     QString slotTimeCode, QString therapistCode,
                                                                     QString staffCode, QString userType)
{
    auto api = m_api;
    const CompletedResponse response = co_await api->sessionReschedule(reasonCode, slotId, slotTimeCode,
                                                                        therapistCode, staffCode, userType);
    co_return textResult(response);
}

ServiceResult<LeaveDetailsModel> ExecutiveRepo::leaveList(const CompletedResponse &response)
{
    return record<LeaveDetailsModel>(response);
}

QCoro::Task<ServiceResult<QString>> ExecutiveRepo::exeApplyLeave(QString from, QString leaveType, double days,
                                                                 QString reason, QString to, QString staffCode,
                                                                 QString userType)
{
    auto api = m_api;
    const CompletedResponse response =
        co_await api->exeApplyLeave(from, leaveType, days, reason, to, staffCode, userType);
    co_return textResult(response);
}

QCoro::Task<ServiceResult<LeaveDetailsModel>> ExecutiveRepo::getAllTherapistLeaveDetail(QString from, QString to)
{
    auto api = m_api;
    const CompletedResponse response = co_await api->getAllTherapistLeaveDetail(from, to);
    co_return leaveList(response);
}

} // namespace solvanta

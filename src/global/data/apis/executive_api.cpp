#include "global/data/apis/executive_api.h"

#include "global/api_client/http_client.h"

namespace solvanta {

QCoro::Task<CompletedResponse> ExecutiveApi::session(QString path, qint64 slotId, QString staffCode, QString userType)
{
    // The client is held by the frame: a request outlives the provider that made this API.
    auto client = m_client;
    QueryString query;
    query.add(QStringLiteral("Id"), slotId)
        .add(QStringLiteral("Type"), userType)
        .add(QStringLiteral("UserId"), staffCode);
    co_return co_await client->postQuery(path, query);
}

QCoro::Task<CompletedResponse> ExecutiveApi::exeStartSession(qint64 slotId, QString staffCode, QString userType)
{
    return session(QStringLiteral("/SessionStart/?"), slotId, std::move(staffCode), std::move(userType));
}

QCoro::Task<CompletedResponse> ExecutiveApi::exeCompleteSession(qint64 slotId, QString staffCode, QString userType)
{
    return session(QStringLiteral("/SessionCompleted/?"), slotId, std::move(staffCode), std::move(userType));
}

QCoro::Task<CompletedResponse> ExecutiveApi::allTherapists(QString status, QString date)
{
    auto client = m_client;
    QueryString query;
    query.add(QStringLiteral("Session_Status"), status).add(QStringLiteral("Session_Date"), date);
    co_return co_await client->get(QStringLiteral("/GetAllotedSlotDetailsForAllTherapist"), query);
}

QCoro::Task<CompletedResponse> ExecutiveApi::getAllotedSlotAllTherapist(QString date)
{
    return allTherapists(QStringLiteral("A"), std::move(date));
}

QCoro::Task<CompletedResponse> ExecutiveApi::getCompletedSlotAllTherapist(QString date)
{
    return allTherapists(QStringLiteral("C"), std::move(date));
}

QCoro::Task<CompletedResponse> ExecutiveApi::getCancelledSessionAllTherapist(QString date)
{
    return allTherapists(QStringLiteral("D"), std::move(date));
}

QCoro::Task<CompletedResponse> ExecutiveApi::getTomorrowSession(QString date)
{
    auto client = m_client;
    QueryString query;
    query.add(QStringLiteral("Session_Date"), date);
    co_return co_await client->get(QStringLiteral("/GetNextDayAllotedSlots"), query);
}

QCoro::Task<CompletedResponse> ExecutiveApi::resumeCancelledSession(qint64 slotId, QString staffCode, QString userType)
{
    auto client = m_client;
    const OrderedJsonObject body{{QStringLiteral("User_Type"), userType},
                                 {QStringLiteral("User_Id"), staffCode},
                                 {QStringLiteral("Slot_Id"), slotId}};
    co_return co_await client->postJson(QStringLiteral("/ResumeCancelledSession"), body);
}

QCoro::Task<CompletedResponse> ExecutiveApi::list(QString path)
{
    auto client = m_client;
    co_return co_await client->get(path);
}

QCoro::Task<CompletedResponse> ExecutiveApi::post(QString path, OrderedJsonObject body)
{
    auto client = m_client;
    co_return co_await client->postJson(path, body);
}

QCoro::Task<CompletedResponse> ExecutiveApi::getReason()
{
    return list(QStringLiteral("/GetAllReasons"));
}

QCoro::Task<CompletedResponse> ExecutiveApi::getTherapistName()
{
    return list(QStringLiteral("/GetAllTherapist"));
}

QCoro::Task<CompletedResponse> ExecutiveApi::getSlotTime()
{
    return list(QStringLiteral("/GetAllSlotTimes"));
}

QCoro::Task<CompletedResponse> ExecutiveApi::cancelSession(QString isAdjustable, QString reasonCode, qint64 slotId,
                                                           QString staffCode, QString userType)
{
    return post(QStringLiteral("/SessionCancelled"), {{QStringLiteral("User_Type"), userType},
                                                      {QStringLiteral("User_Id"), staffCode},
                                                      {QStringLiteral("Slot_Id"), slotId},
                                                      {QStringLiteral("Is_Adjustable"), isAdjustable},
                                                      {QStringLiteral("Reason_Id"), reasonCode}});
}

QCoro::Task<CompletedResponse> ExecutiveApi::changeTherapist(QString reasonCode, qint64 slotId, QString therapistCode,
                                                             QString staffCode, QString userType)
{
    return post(QStringLiteral("/ChangeTherapist"), {{QStringLiteral("User_Type"), userType},
                                                     {QStringLiteral("User_Id"), staffCode},
                                                     {QStringLiteral("Slot_Id"), slotId},
                                                     {QStringLiteral("Staff_Code"), therapistCode},
                                                     {QStringLiteral("Reason_Id"), reasonCode}});
}

QCoro::Task<CompletedResponse> ExecutiveApi::sessionReschedule(QString reasonCode, qint64 slotId,
                                                               QString slotTimeCode, QString therapistCode,
                                                               QString staffCode, QString userType)
{
    return post(QStringLiteral("/SessionReschedule"), {{QStringLiteral("User_Type"), userType},
                                                       {QStringLiteral("User_Id"), staffCode},
                                                       {QStringLiteral("Slot_Id"), slotId},
                                                       {QStringLiteral("Slot_Time_Code"), slotTimeCode},
                                                       {QStringLiteral("Staff_Code"), therapistCode},
                                                       {QStringLiteral("Reason_Id"), reasonCode}});
}

QCoro::Task<CompletedResponse> ExecutiveApi::exeApplyLeave(QString from, QString leaveType, double days, QString reason,
                                                           QString to, QString staffCode, QString userType)
{
    return post(QStringLiteral("/ApplyLeaveByExecutive"),
                {{QStringLiteral("User_Type"), userType},
                 {QStringLiteral("Staff_Code"), staffCode},
                 {QStringLiteral("No_Of_Days"), days},
                 {QStringLiteral("Leave_from"), from},
                 {QStringLiteral("Leave_To"), to},
                 {QStringLiteral("Leave_Type"), leaveType},
                 {QStringLiteral("Reason"), reason}});
}

QCoro::Task<CompletedResponse> ExecutiveApi::getAllTherapistLeaveDetail(QString from, QString to)
{
    auto client = m_client;
    QueryString query;
    query.add(QStringLiteral("From_Date"), from).add(QStringLiteral("To_Date"), to);
    co_return co_await client->get(QStringLiteral("/GetAppliedLeaveDetails"), query);
}

} // namespace solvanta

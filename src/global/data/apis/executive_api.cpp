/*
 * Builds the executive's service requests. Each public call picks a path and fills either a query
 * string or a JSON body, then goes through one of the private senders, which await the shared HTTP
 * client. Slot actions start their bodies from slotBody. Session start and completion send the
 * same three values as query parameters on a POST instead. The three all-therapist day lists
 * differ only in their Session_Status letter.
 */
#include "global/data/apis/executive_api.h"

#include "global/api_client/http_client.h"

namespace solvanta {

// Each request holds the client in its frame: a request outlives the provider that made this API.
QCoro::Task<CompletedResponse> ExecutiveApi::get(QString path, QueryString query)
{
    // The parameters are taken by value, so path and query live in the coroutine frame across the
    // suspension. The member is copied rather than read through `this`, which may be gone when the
    // coroutine resumes.
    auto client = m_client;
    co_return co_await client->get(path, query);
}

QCoro::Task<CompletedResponse> ExecutiveApi::post(QString path, OrderedJsonObject body)
{
    auto client = m_client;
    co_return co_await client->postJson(path, body);
}

QCoro::Task<CompletedResponse> ExecutiveApi::session(QString path, qint64 slotId, QString staffCode, QString userType)
{
    auto client = m_client;
    // The session calls carry Id, Type and UserId in the query of a POST, not in a JSON body; the
    // slot id is named Id here but Slot_Id elsewhere.
    QueryString query;
    query.add(QStringLiteral("Id"), slotId)
        .add(QStringLiteral("Type"), userType)
        .add(QStringLiteral("UserId"), staffCode);
    co_return co_await client->postQuery(path, query);
}

// Every action on a slot names who acts and the slot first.
OrderedJsonObject ExecutiveApi::slotBody(const QString &userType, const QString &staffCode, qint64 slotId)
{
    // The keys use a User_ prefix for the acting executive. cancelSession, changeTherapist and
    // sessionReschedule extend this body with insert.
    return {{QStringLiteral("User_Type"), userType},
            {QStringLiteral("User_Id"), staffCode},
            {QStringLiteral("Slot_Id"), slotId}};
}

QCoro::Task<CompletedResponse> ExecutiveApi::exeStartSession(qint64 slotId, QString staffCode, QString userType)
{
    // Start and completion differ only in path. The moved strings end up in session's own frame.
    return session(QStringLiteral("/SessionStart/?"), slotId, std::move(staffCode), std::move(userType));
}

QCoro::Task<CompletedResponse> ExecutiveApi::exeCompleteSession(qint64 slotId, QString staffCode, QString userType)
{
    return session(QStringLiteral("/SessionCompleted/?"), slotId, std::move(staffCode), std::move(userType));
}

QCoro::Task<CompletedResponse> ExecutiveApi::allTherapists(QString status, QString date)
{
    // The status letter picks the list: getAllotedSlotAllTherapist passes "A",
    // getCompletedSlotAllTherapist "C" and getCancelledSessionAllTherapist "D". Each goes out as
    // Session_Status beside Session_Date.
    return get(QStringLiteral("/GetAllotedSlotDetailsForAllTherapist"),
               {{QStringLiteral("Session_Status"), status}, {QStringLiteral("Session_Date"), date}});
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
    // No Session_Status goes out here, so the answer is not narrowed to one status.
    return get(QStringLiteral("/GetNextDayAllotedSlots"), {{QStringLiteral("Session_Date"), date}});
}

QCoro::Task<CompletedResponse> ExecutiveApi::resumeCancelledSession(qint64 slotId, QString staffCode, QString userType)
{
    return post(QStringLiteral("/ResumeCancelledSession"), slotBody(userType, staffCode, slotId));
}

QCoro::Task<CompletedResponse> ExecutiveApi::getReason()
{
    // The three choice lists pass only a path and rely on get's default empty query.
    return get(QStringLiteral("/GetAllReasons"));
}

QCoro::Task<CompletedResponse> ExecutiveApi::getTherapistName()
{
    return get(QStringLiteral("/GetAllTherapist"));
}

QCoro::Task<CompletedResponse> ExecutiveApi::getSlotTime()
{
    return get(QStringLiteral("/GetAllSlotTimes"));
}

QCoro::Task<CompletedResponse> ExecutiveApi::cancelSession(QString isAdjustable, QString reasonCode, qint64 slotId,
                                                           QString staffCode, QString userType)
{
    // Is_Adjustable goes out as the string the caller gives, not as a JSON boolean.
    return post(QStringLiteral("/SessionCancelled"),
                slotBody(userType, staffCode, slotId)
                    .insert(QStringLiteral("Is_Adjustable"), isAdjustable)
                    .insert(QStringLiteral("Reason_Id"), reasonCode));
}

QCoro::Task<CompletedResponse> ExecutiveApi::changeTherapist(QString reasonCode, qint64 slotId, QString therapistCode,
                                                             QString staffCode, QString userType)
{
    // Staff_Code here is the therapist the slot moves to; the acting executive's code is already
    // in User_Id.
    return post(QStringLiteral("/ChangeTherapist"),
                slotBody(userType, staffCode, slotId)
                    .insert(QStringLiteral("Staff_Code"), therapistCode)
                    .insert(QStringLiteral("Reason_Id"), reasonCode));
}

QCoro::Task<CompletedResponse> ExecutiveApi::sessionReschedule(QString reasonCode, qint64 slotId, QString slotTimeCode,
                                                               QString therapistCode, QString staffCode,
                                                               QString userType)
{
    // Same as changeTherapist plus Slot_Time_Code, so a reschedule can change the time and the
    // therapist in one request.
    return post(QStringLiteral("/SessionReschedule"),
                slotBody(userType, staffCode, slotId)
                    .insert(QStringLiteral("Slot_Time_Code"), slotTimeCode)
                    .insert(QStringLiteral("Staff_Code"), therapistCode)
                    .insert(QStringLiteral("Reason_Id"), reasonCode));
}

QCoro::Task<CompletedResponse> ExecutiveApi::exeApplyLeave(QString from, QString leaveType, double days, QString reason,
                                                           QString to, QString staffCode, QString userType)
{
    // Built without slotBody because no slot is involved; the executive's own code goes as
    // Staff_Code, and days is a double so half days such as 0.5 can be sent.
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
    // No staff filter is sent. TherapistApi::getleaveStatus calls the same path but adds User_Id
    // to narrow it to one applicant.
    return get(QStringLiteral("/GetAppliedLeaveDetails"),
               {{QStringLiteral("From_Date"), from}, {QStringLiteral("To_Date"), to}});
}

QCoro::Task<CompletedResponse> ExecutiveApi::getSlotHistory(qint64 slotId)
{
    // The slot id goes as Slot_Id here, unlike the Id used by the session calls.
    return get(QStringLiteral("/GetSlotHistory"), QueryString().add(QStringLiteral("Slot_Id"), slotId));
}

} // namespace solvanta

/*
 * Builds the therapist's service requests over a shared HttpClient. Report and slot calls go
 * through get with a query, and the leave application posts a JSON body. Session start and
 * completion are delegated to an inner ExecutiveApi, so both roles use the same endpoints. Month
 * reports share monthReport, and the two slot lists share slotDetails, differing only in path or
 * status letter.
 */
#include "global/data/apis/therapist_api.h"

#include "global/api_client/http_client.h"

namespace solvanta {

// m_client copies the pointer before it is moved into m_sessions. Members are initialised in
// declaration order, and m_client is declared first, so the copy still sees a non-empty pointer.
TherapistApi::TherapistApi(std::shared_ptr<HttpClient> client) : m_client(client), m_sessions(std::move(client)) {}

// Each request holds the client in its frame: a request outlives the provider that made this API.
QCoro::Task<CompletedResponse> TherapistApi::get(QString path, QueryString query)
{
    auto client = m_client;
    co_return co_await client->get(path, query);
}

QCoro::Task<CompletedResponse> TherapistApi::monthReport(QString path, QString code, QString staffCode)
{
    // For example, getSessionSummary("CM", code) sends Month=CM and User_Id=code to
    // /GetSessionSummaryReport.
    return get(std::move(path), {{QStringLiteral("Month"), code}, {QStringLiteral("User_Id"), staffCode}});
}

QCoro::Task<CompletedResponse> TherapistApi::getSessionSummary(QString code, QString staffCode)
{
    return monthReport(QStringLiteral("/GetSessionSummaryReport"), std::move(code), std::move(staffCode));
}

QCoro::Task<CompletedResponse> TherapistApi::getSessionSummaryDetail(QString code, QString staffCode)
{
    return monthReport(QStringLiteral("/GetSessionDetailReport"), std::move(code), std::move(staffCode));
}

QCoro::Task<CompletedResponse> TherapistApi::slotDetails(QString status, QString date, QString staffCode)
{
    // Unlike the executive's all-therapist list, User_Id narrows the answer to one therapist. The
    // status is "A" for getAllotedSlotDetails and "C" for getCompletedSession.
    return get(QStringLiteral("/GetAllotedSlotDetails"),
               {{QStringLiteral("User_Id"), staffCode},
                {QStringLiteral("Session_Status"), status},
                {QStringLiteral("Session_Date"), date}});
}

QCoro::Task<CompletedResponse> TherapistApi::getAllotedSlotDetails(QString date, QString staffCode)
{
    return slotDetails(QStringLiteral("A"), std::move(date), std::move(staffCode));
}

QCoro::Task<CompletedResponse> TherapistApi::getCompletedSession(QString date, QString staffCode)
{
    return slotDetails(QStringLiteral("C"), std::move(date), std::move(staffCode));
}

QCoro::Task<CompletedResponse> TherapistApi::startSession(qint64 slotId, QString staffCode, QString userType)
{
    return m_sessions.exeStartSession(slotId, std::move(staffCode), std::move(userType));
}

QCoro::Task<CompletedResponse> TherapistApi::completeSession(qint64 slotId, QString staffCode, QString userType)
{
    return m_sessions.exeCompleteSession(slotId, std::move(staffCode), std::move(userType));
}

QCoro::Task<CompletedResponse> TherapistApi::userApplyLeave(QString from, QString leaveType, double days,
                                                            QString reason, QString to, QString staffCode)
{
    // Posts directly rather than through a helper. The body has no User_Type, which the
    // executive's leave request sends, and the client is still copied into the frame first.
    auto client = m_client;
    const OrderedJsonObject body{{QStringLiteral("Staff_Code"), staffCode}, {QStringLiteral("No_Of_Days"), days},
                                 {QStringLiteral("Leave_from"), from},      {QStringLiteral("Leave_To"), to},
                                 {QStringLiteral("Leave_Type"), leaveType}, {QStringLiteral("Reason"), reason}};
    co_return co_await client->postJson(QStringLiteral("/ApplyLeave"), body);
}

QCoro::Task<CompletedResponse> TherapistApi::getleaveStatus(QString from, QString to, QString staffCode)
{
    // Same path as ExecutiveApi::getAllTherapistLeaveDetail, narrowed to one applicant by User_Id.
    return get(
        QStringLiteral("/GetAppliedLeaveDetails"),
        {{QStringLiteral("User_Id"), staffCode}, {QStringLiteral("From_Date"), from}, {QStringLiteral("To_Date"), to}});
}

} // namespace solvanta

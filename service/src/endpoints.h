#pragma once

#include "rate_budget.h"

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QString>

#include <functional>

namespace solvanta::service {

class DemoData;
class OtpRegistry;
class PasswordChecker;
class ServiceStore;

struct ApiRequest {
    QByteArray method; // "GET", "POST", ...
    QString path;      // decoded path, without the query
    QByteArray query;  // still percent-encoded
    QByteArray body;
    QString peer; // the client's address, for the per-peer budget
};

struct ApiReply {
    int status = 200;
    QByteArray body; // JSON text
};

struct SignInLimits {
    // Sign-in requests (password, code request, code check, password change) per peer: enough
    // for 40 staff behind one address (a centre's NAT) to sign in within a minute, each with a
    // code asked for again; guessing is stopped per user name and per mobile number.
    int requestsPerPeer = 120;
    qint64 peerWindowSeconds = 60;
    // Password checks of one user name running at once.
    int checksPerUserName = 2;
    FailureBackoff::Settings userNameBackoff;
};

// The contract's endpoints under /Api/MApp_ServicesApi: validates each request,
// applies it to the store and renders the answer. Password checks run on the
// PasswordChecker's pool; everything else answers at once.
class Endpoints
{
public:
    static constexpr auto kPrefix = "/Api/MApp_ServicesApi";

    using Done = std::function<void(const ApiReply &)>;

    Endpoints(ServiceStore &store, DemoData &demo, OtpRegistry &otps, PasswordChecker &passwords, SignInLimits limits,
              std::function<QDateTime()> now, std::function<void(const QString &, const QString &)> onOtpIssued);

    // Calls done exactly once, before returning or later on this thread.
    void handle(const ApiRequest &request, const Done &done);

private:
    void dispatch(const ApiRequest &request, const Done &done);
    ApiReply guarded(const std::function<QByteArray()> &work);
    void checkPassword(const ApiRequest &request, const Done &done);
    void changePassword(const ApiRequest &request, const Done &done);
    // Refuses while the user name is backing off or already being checked.
    void admitPasswordCheck(const QString &userName);
    void releasePasswordCheck(const QString &userName);

    ServiceStore &m_store;
    DemoData &m_demo;
    OtpRegistry &m_otps;
    PasswordChecker &m_passwords;
    SignInLimits m_limits;
    std::function<QDateTime()> m_now;
    std::function<void(const QString &, const QString &)> m_onOtpIssued;
    SlidingWindowBudget m_peerSignIns;
    FailureBackoff m_userNameFailures;
    QHash<QString, int> m_checksInFlight;
};

} // namespace solvanta::service

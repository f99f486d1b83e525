#pragma once

#include "access_gate.h"
#include "api_request.h"
#include "audit_trail.h"
#include "rate_budget.h"
#include "session_registry.h"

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
namespace endpoint {
struct Context;
}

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

struct SessionSettings {
    // A session ends this long after its sign-in.
    int hours = 12;
    // Also serve the protocol as first specified to clients that send no token.
    bool openProtocol = false;
};

// The contract's endpoints under /Api/MApp_ServicesApi, and the balancers' health check: finds
// the caller and what they may do (AccessGate), validates each request, applies it to the store
// and renders the answer. Password checks run on the PasswordChecker's pool; everything else
// answers at once.
class Endpoints
{
public:
    static constexpr auto kPrefix = "/Api/MApp_ServicesApi";

    using Done = std::function<void(const ApiReply &)>;

    Endpoints(ServiceStore &store, DemoData &demo, OtpRegistry &otps, PasswordChecker &passwords, SignInLimits limits,
              SessionSettings sessions, std::function<QDateTime()> now,
              std::function<void(const QString &, const QString &)> onOtpIssued);

    // Calls done exactly once, before returning or later on this thread.
    void handle(const ApiRequest &request, const Done &done);

private:
    void dispatch(const ApiRequest &request, const Done &done);
    ApiReply guarded(const std::function<QByteArray()> &work);
    endpoint::Context context(const ApiRequest &request, Caller caller);
    // Sign-in, sign-out and the password change (sign_in_endpoints.cpp).
    void checkPassword(const ApiRequest &request, const Done &done);
    void changePassword(const ApiRequest &request, const Caller &caller, const Done &done);
    QByteArray signOut(const ApiRequest &request);
    void recordRefusedSignIn(const ApiRequest &request, const ApiReply &reply, SignInWay way);
    // Refuses 429 past the address's sign-in budget.
    void takeSignInPlace(const ApiRequest &request);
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
    SessionRegistry m_sessions;
    AuditTrail m_audit;
    AccessGate m_gate;
};

} // namespace solvanta::service

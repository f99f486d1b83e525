/*
 * Routes each HTTP request to its handler through the kRoutes table. handle wraps dispatch,
 * turning an escaped Refusal into its reply and any other exception into a 500, after rolling the
 * store back. dispatch normalises the path, answers /health, matches the name and method, then
 * acts on the route's Kind. Sign-in kinds take a place in the sign-in budget and record refused
 * attempts. Other kinds are admitted by the access gate, and Change routes run inside a
 * transaction with their audit row. The constructor builds the limiters, sessions, audit trail and
 * gate on the store's connection.
 */
#include "endpoints.h"

#include "demo_data.h"
#include "endpoint_context.h"
#include "otp_registry.h"
#include "password_checker.h"
#include "refusal.h"
#include "service_store.h"

#include <QJsonObject>

#include <exception>

using namespace Qt::StringLiterals;

namespace solvanta::service {

using namespace endpoint;

namespace {

// What dispatch does around a route's handler; it decides transactions, budgets and refusal
// recording.
enum class Kind {
    Read,           // answers from the store
    Change,         // changes the store: the change and its audit row commit together
    CodeRequest,    // counts against the address's sign-in budget
    SignIn,         // the same, and recorded when refused
    PasswordCheck,  // a sign-in whose password is checked on the pool
    PasswordChange, // the same, for the caller's own password
    SignOut,        // ends the session its token belongs to, if any
};

// Who names the caller, and where.
constexpr ActorKeys inQuery(const char *staffCode, const char *userType = nullptr)
{
    return {ActorKeys::In::Query, staffCode, userType};
}
constexpr ActorKeys inBody(const char *staffCode, const char *userType = nullptr)
{
    return {ActorKeys::In::Body, staffCode, userType};
}
// allow passes true as the last member where withSession passes false; with default keys and
// reach, that flag is the only difference between them.
constexpr Access allow(Callers callers, ActorKeys keys = {}, TherapistReach reach = TherapistReach::Named)
{
    return {callers, keys, reach, true};
}
// Endpoints the first protocol did not have: a session is needed even under --open-protocol.
constexpr Access withSession(Callers callers)
{
    return {callers, {}, TherapistReach::Named, false};
}

// A route's name under the prefix, its only accepted HTTP method, its handler, its Kind and who
// may call it.
struct RouteEntry {
    const char *name;
    const char *method;
    Handler handler; // none for the routes the Endpoints run themselves
    Kind kind;
    Access access;
};

// Every endpoint, and who may call it. A therapist reaches their own records only: the actor
// keys must name them and a session they start or complete must be theirs. The boards of all
// therapists, planning, the lists of its forms, tomorrow's board, everyone's leave and a slot's
// history are for executives. Nobody acts as, or changes the password of, anyone else.
constexpr RouteEntry kRoutes[] = {
    {"ValidateUser", "POST", nullptr, Kind::PasswordCheck, allow(Callers::SigningIn)},
    {"RegisterUser", "POST", registerUser, Kind::CodeRequest, allow(Callers::SigningIn)},
    {"VerifyOTP", "POST", verifyOtp, Kind::SignIn, allow(Callers::SigningIn)},
    {"SignOut", "POST", nullptr, Kind::SignOut, withSession(Callers::Staff)},
    {"GetAllotedSlotDetails", "GET", allotedSlotDetails, Kind::Read, allow(Callers::Staff, inQuery("User_Id"))},
    {"SessionStart", "POST", sessionStart, Kind::Change,
     allow(Callers::Staff, inQuery("UserId", "Type"), TherapistReach::SlotById)},
    {"SessionCompleted", "POST", sessionCompleted, Kind::Change,
     allow(Callers::Staff, inQuery("UserId", "Type"), TherapistReach::SlotById)},
    {"GetSessionSummaryReport", "GET", sessionSummaryReport, Kind::Read,
     allow(Callers::Therapists, inQuery("User_Id"))},
    {"GetSessionDetailReport", "GET", sessionDetailReport, Kind::Read, allow(Callers::Therapists, inQuery("User_Id"))},
    {"ApplyLeave", "POST", applyLeave, Kind::Change, allow(Callers::Therapists, inBody("Staff_Code"))},
    {"GetAppliedLeaveDetails", "GET", appliedLeaveDetails, Kind::Read,
     allow(Callers::Staff, inQuery("User_Id"), TherapistReach::NamedOnlyByAll)},
    {"GetAllotedSlotDetailsForAllTherapist", "GET", allotedSlotsAllTherapists, Kind::Read, allow(Callers::Executives)},
    {"GetAllReasons", "GET", allReasons, Kind::Read, allow(Callers::Executives)},
    {"SessionCancelled", "POST", sessionCancelled, Kind::Change,
     allow(Callers::Executives, inBody("User_Id", "User_Type"))},
    {"GetAllTherapist", "GET", allTherapists, Kind::Read, allow(Callers::Executives)},
    {"ChangeTherapist", "POST", changeTherapist, Kind::Change,
     allow(Callers::Executives, inBody("User_Id", "User_Type"))},
    {"GetAllSlotTimes", "GET", allSlotTimes, Kind::Read, allow(Callers::Executives)},
    {"SessionReschedule", "POST", sessionReschedule, Kind::Change,
     allow(Callers::Executives, inBody("User_Id", "User_Type"))},
    {"ResumeCancelledSession", "POST", resumeCancelledSession, Kind::Change,
     allow(Callers::Executives, inBody("User_Id", "User_Type"))},
    {"GetNextDayAllotedSlots", "GET", nextDaySlots, Kind::Read, allow(Callers::Executives)},
    {"ApplyLeaveByExecutive", "POST", applyLeave, Kind::Change,
     allow(Callers::Executives, inBody("Staff_Code", "User_Type"))},
    {"ChangePassword", "POST", nullptr, Kind::PasswordChange, allow(Callers::Staff, inBody("Staff_Code", "Type"))},
    {"GetSlotHistory", "GET", slotHistory, Kind::Read, withSession(Callers::Executives)},
};

QByteArray messageBody(const QString &message)
{
    return jsonObject({{u"Message"_s, message}});
}

ApiReply replyTo(const Refusal &refusal)
{
    // A refusal keeps its status and bearer challenge, with its message wrapped as {"Message": …}.
    return {refusal.status, messageBody(refusal.message), refusal.bearerChallenge};
}

} // namespace

// Session hours are turned into seconds before the registry gets them: 8 hours gives 28800. The
// qint64 cast makes that multiplication 64-bit.
Endpoints::Endpoints(ServiceStore &store, DemoData &demo, OtpRegistry &otps, PasswordChecker &passwords,
                     SignInLimits limits, SessionSettings sessions, std::function<QDateTime()> now,
                     std::function<void(const QString &, const QString &)> onOtpIssued)
    : m_store(store),
      m_demo(demo),
      m_otps(otps),
      m_passwords(passwords),
      m_limits(limits),
      m_now(std::move(now)),
      m_onOtpIssued(std::move(onOtpIssued)),
      m_peerSignIns(store.connection(), u"sign-ins-per-address"_s, limits.requestsPerPeer, limits.peerWindowSeconds),
      m_userNameFailures(store.connection(), limits.userNameBackoff),
      m_sessions(store.connection(), qint64(sessions.hours) * 3600),
      m_audit(store.connection()),
      m_gate(store, m_sessions, m_audit, sessions.openProtocol)
{}

Context Endpoints::context(const ApiRequest &request, Caller caller)
{
    return Context{m_store, m_demo,        m_otps,       m_sessions,       m_audit,
                   m_now(), m_onOtpIssued, request.peer, std::move(caller)};
}

// Wraps work as a 200 reply. Refusals keep their own status; any other exception becomes a bare
// 500. Either way the store is rolled back first.
ApiReply Endpoints::guarded(const std::function<QByteArray()> &work)
{
    try {
        return {200, work()};
    } catch (const Refusal &refusal) {
        m_store.rollback();
        return replyTo(refusal);
    } catch (const std::exception &) {
        // Details stay in the service; the client only learns that it failed.
        m_store.rollback();
        return {500, messageBody(u"Internal service error"_s)};
    }
}

void Endpoints::handle(const ApiRequest &request, const Done &done)
{
    // Catches what escapes dispatch, such as a gate refusal or a failing Read or Change handler,
    // so done still gets an answer.
    try {
        dispatch(request, done);
    } catch (const Refusal &refusal) {
        m_store.rollback();
        done(replyTo(refusal));
    } catch (const std::exception &) {
        m_store.rollback();
        done({500, messageBody(u"Internal service error"_s)});
    }
}

void Endpoints::dispatch(const ApiRequest &request, const Done &done)
{
    QString path = request.path;
    // Only one trailing slash is removed: "/x/" and "/x" route alike, while "/x//" does not.
    if (path.endsWith(u'/'))
        path.chop(1);
    // For balancers: no data, no token.
    if (path == u"/health"_s) {
        // Answered before any prefix or gate check, so it needs neither a token nor the store.
        done(request.method == "GET" ? ApiReply{200, jsonText(u"OK"_s)} : ApiReply{405, messageBody(u"Use GET"_s)});
        return;
    }
    const QString prefix = QString::fromLatin1(kPrefix);
    if (!path.startsWith(prefix + u'/')) {
        done({404, messageBody(u"Not found"_s)});
        return;
    }
    // The route name is the rest of the path after the prefix and its slash.
    const QString name = path.mid(prefix.size() + 1);
    // A linear, case-sensitive search; each name appears once in kRoutes.
    for (const RouteEntry &route : kRoutes) {
        if (name != QLatin1String(route.name))
            continue;
        // A known name with the wrong method gets 405, naming the method to use.
        if (request.method != route.method) {
            done({405, messageBody(u"Use %1 for %2"_s.arg(QLatin1String(route.method), name))});
            return;
        }
        switch (route.kind) {
        case Kind::CodeRequest:
        case Kind::SignIn:
        case Kind::PasswordCheck: {
            // Every refused sign-in is recorded, whichever step refuses it.
            const SignInWay way = route.kind == Kind::PasswordCheck ? SignInWay::Password : SignInWay::Otp;
            // RegisterUser refusals are not recorded, as it only requests a code. ValidateUser and
            // VerifyOTP refusals are.
            const bool record = route.kind != Kind::CodeRequest;
            // Copies request and done by value, so the wrapper stays usable if checkPassword
            // answers after dispatch has returned.
            const Done recorded = [this, request, done, way, record](const ApiReply &reply) {
                if (record && reply.status != 200)
                    recordRefusedSignIn(request, reply, way);
                done(reply);
            };
            try {
                // The place is taken before any check, so failing attempts also count against the
                // address's budget.
                takeSignInPlace(request);
                if (route.kind == Kind::PasswordCheck) {
                    checkPassword(request, recorded);
                } else {
                    // Sign-in handlers run with no caller, so they must not call Context::actor.
                    Context c = context(request, {});
                    recorded({200, route.handler(c, request)});
                }
            } catch (const Refusal &refusal) {
                m_store.rollback();
                recorded(replyTo(refusal));
            } catch (const std::exception &) {
                m_store.rollback();
                recorded({500, messageBody(u"Internal service error"_s)});
            }
            return;
        }
        case Kind::SignOut:
            // No gate check: signOut works from the token itself.
            done({200, signOut(request)});
            return;
        case Kind::PasswordChange: {
            // The gate admits the caller before a sign-in place is taken, so a caller the gate
            // refuses never uses up that budget.
            Caller caller = m_gate.admit(name, route.access, request, m_now());
            takeSignInPlace(request);
            changePassword(request, caller, done);
            return;
        }
        case Kind::Read: {
            Context c = context(request, m_gate.admit(name, route.access, request, m_now()));
            done({200, route.handler(c, request)});
            return;
        }
        case Kind::Change: {
            Context c = context(request, m_gate.admit(name, route.access, request, m_now()));
            // The handler's change and the audit row written through recordChange commit together.
            // If the handler throws, the exception reaches handle, which rolls back.
            done({200, m_store.connection().inTransaction([&] { return route.handler(c, request); })});
            return;
        }
        }
    }
    // Reached when no route has this name.
    done({404, messageBody(u"Not found"_s)});
}

} // namespace solvanta::service

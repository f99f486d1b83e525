/*
 * Decides, for each API request, who the caller is and whether the endpoint's access row lets them
 * in. admit requires a bearer token unless --open-protocol is on and the endpoint belongs to the
 * first protocol. It resolves the caller from the session registry and the staff table, or,
 * without a token, from the staff code the request names. It then checks the caller kind and the
 * actor keys, and for therapists applies the reach rule. Every refusal leaves by an exception:
 * refuseToken audits and throws a 401, and deny audits the caller's attempt and refuses 403.
 */
#include "access_gate.h"

#include "access_token.h"
#include "audit_trail.h"
#include "endpoint_context.h"
#include "refusal.h"
#include "request_reader.h"
#include "session_registry.h"

using namespace Qt::StringLiterals;

namespace solvanta::service {

namespace {

const QString kSignInAgain = u"Please sign in again"_s;
const QString kNotAllowed = u"Not allowed"_s;

bool mayCall(Callers callers, const QString &userType)
{
    // SigningIn and Staff accept any staff row; Therapists and Executives need user type T or E
    // exactly.
    switch (callers) {
    case Callers::SigningIn:
    case Callers::Staff:
        return true;
    case Callers::Therapists:
        return userType == u"T"_s;
    case Callers::Executives:
        return userType == u"E"_s;
    }
    return false;
}

QString onlyFor(Callers callers)
{
    // Reached only for Therapists or Executives, since the other two kinds always pass mayCall.
    return callers == Callers::Therapists ? u"therapists only"_s : u"executives only"_s;
}

} // namespace

AccessGate::AccessGate(ServiceStore &store, SessionRegistry &sessions, AuditTrail &audit, bool openProtocol)
    : m_store(store),
      m_sessions(sessions),
      m_audit(audit),
      m_openProtocol(openProtocol)
{}

Caller AccessGate::admit(const QString &endpoint, const Access &access, const ApiRequest &request, const QDateTime &now)
{
    const bool presented = request.authorization.has_value();
    // A request without an Authorization header is refused here unless the open protocol serves
    // this endpoint. A header that is present but bad is refused in fromSession, even under
    // --open-protocol.
    if (!presented && !(m_openProtocol && access.firstProtocol))
        refuseToken(endpoint, u"no token"_s, request, now);
    Caller caller = presented ? fromSession(endpoint, request, now) : Caller{};
    const Named named = namedBy(access, request);
    // A tokenless caller is whoever the actor keys name, or anonymous when no staff code is named.
    if (!presented)
        caller = claimed(named);
    if (!caller.staff)
        return caller; // anonymous, as the first protocol served everyone
    if (!mayCall(access.callers, caller.staff->userType))
        deny(caller, endpoint, onlyFor(access.callers), request, now);
    // Only keys the request actually sends are compared. Example: a token for therapist A with a
    // request naming staff code B is denied as "names another staff member".
    if ((named.staffCode && *named.staffCode != caller.staff->staffCode) ||
        (named.userType && *named.userType != caller.staff->userType))
        deny(caller, endpoint, u"names another staff member"_s, request, now);
    // Only therapists are limited by reach; executives are let through once the kind and the actor
    // keys agree.
    if (caller.staff->userType == u"T"_s)
        applyReach(caller, endpoint, access, named, request, now);
    return caller;
}

AccessGate::Named AccessGate::namedBy(const Access &access, const ApiRequest &request)
{
    Named named;
    if (access.keys.in == ActorKeys::In::Query) {
        const QueryReader query(request.query);
        const QString key = QString::fromLatin1(access.keys.staffCode);
        // Only for NamedOnlyByAll may the query leave the staff code out. staffCode then stays
        // empty, which applyReach reads as a request for everyone's records.
        if (access.reach != TherapistReach::NamedOnlyByAll || query.has(key))
            named.staffCode = query.text(key);
        if (access.keys.userType)
            named.userType = query.text(QString::fromLatin1(access.keys.userType));
    } else if (access.keys.in == ActorKeys::In::Body) {
        const BodyReader body(request.body);
        named.staffCode = body.optionalText(QString::fromLatin1(access.keys.staffCode));
        if (access.keys.userType)
            named.userType = body.optionalText(QString::fromLatin1(access.keys.userType));
    }
    return named;
}

QByteArray AccessGate::presentedToken(const QString &endpoint, const ApiRequest &request, const QDateTime &now)
{
    // Returns only a well-formed bearer token; whether any session holds it is left to the caller.
    if (!request.authorization)
        refuseToken(endpoint, u"no token"_s, request, now);
    const std::optional<QByteArray> token = access_token::fromAuthorization(*request.authorization);
    if (!token)
        refuseToken(endpoint, u"not a bearer token"_s, request, now);
    return *token;
}

Caller AccessGate::fromSession(const QString &endpoint, const ApiRequest &request, const QDateTime &now)
{
    const QByteArray token = presentedToken(endpoint, request, now);
    SessionRegistry::Refused why = SessionRegistry::Refused::Unknown;
    // find sets why when it returns no session. Expired tokens get their own audit text, and
    // everything else reads "unknown or ended token".
    const std::optional<SessionRegistry::Session> session = m_sessions.find(token, now, &why);
    if (!session) {
        refuseToken(endpoint,
                    why == SessionRegistry::Refused::Expired ? u"expired token"_s : u"unknown or ended token"_s,
                    request, now);
    }
    // The staff row is looked up on every request. A removed staff member, or one whose user type
    // no longer matches the session, is refused even with a live token.
    std::optional<StaffRow> staff = m_store.staffByCode(session->staffCode);
    if (!staff || staff->userType != session->userType)
        refuseToken(endpoint, u"no such staff member"_s, request, now);
    return Caller{std::move(staff), session->digest};
}

Caller AccessGate::claimed(const Named &named)
{
    if (!named.staffCode)
        return {};
    // The first protocol's actor is whoever the request names, if that staff member exists.
    if (named.userType)
        endpoint::userType(*named.userType);
    // An unknown staff code, or one whose type disagrees with the named type, is refused here
    // without an audit record. The caller it returns has an empty session digest.
    std::optional<StaffRow> staff = m_store.staffByCode(*named.staffCode);
    if (!staff || (named.userType && *named.userType != staff->userType))
        refuse(u"User not found"_s);
    return Caller{std::move(staff), {}};
}

void AccessGate::applyReach(Caller &caller, const QString &endpoint, const Access &access, const Named &named,
                            const ApiRequest &request, const QDateTime &now)
{
    switch (access.reach) {
    case TherapistReach::Named:
        return;
    case TherapistReach::SlotById: {
        // An Id for a slot that does not exist passes here. A slot allotted to another therapist
        // is denied, with its id kept in the audit event.
        const qint64 id = QueryReader(request.query).integer(u"Id"_s);
        // An unknown slot is the handler's to refuse, as for anyone.
        const std::optional<SlotRow> slot = m_store.slotById(id);
        if (slot && slot->staffCode != caller.staff->staffCode)
            deny(caller, endpoint, u"another therapist's session"_s, request, now, id);
        return;
    }
    case TherapistReach::NamedOnlyByAll:
        if (!named.staffCode)
            deny(caller, endpoint, u"everyone's records"_s, request, now);
        return;
    }
}

void AccessGate::refuseToken(const QString &endpoint, const QString &why, const ApiRequest &request,
                             const QDateTime &now)
{
    // The event carries empty staff code and user type, because no caller is known yet. Then the
    // 401 "Please sign in again" is thrown.
    m_audit.record({{}, {}, audit_action::tokenRefused, 0, 0, endpoint + u": "_s + why, request.peer}, now);
    throw Refusal{401, kSignInAgain, true};
}

void AccessGate::deny(const Caller &caller, const QString &endpoint, const QString &why, const ApiRequest &request,
                      const QDateTime &now, qint64 slotId)
{
    // Dereferences caller.staff, so it is called only after admit has returned for anonymous
    // callers.
    m_audit.record({caller.staff->staffCode, caller.staff->userType, audit_action::notAllowed, slotId, 0,
                    endpoint + u": "_s + why, request.peer},
                   now);
    refuse(kNotAllowed, 403);
}

} // namespace solvanta::service

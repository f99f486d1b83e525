#pragma once

#include "api_request.h"
#include "service_store.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <optional>

namespace solvanta::service {

class AuditTrail;
class SessionRegistry;

// Who may call an endpoint.
enum class Callers : quint8 { SigningIn, Therapists, Executives, Staff };

// The request keys that name the caller: a staff code and, where the endpoint sends one, a
// user type. Other keys that hold a staff code (the therapist a session goes to) are data.
struct ActorKeys {
    enum class In : quint8 { Nowhere, Query, Body };
    In in = In::Nowhere;
    const char *staffCode = nullptr;
    const char *userType = nullptr;
};

// What a therapist reaches, beyond agreeing with the actor keys.
enum class TherapistReach : quint8 {
    Named,          // what the actor keys name: their own lists, figures, leave and password
    SlotById,       // and only a slot allotted to them, which the query's "Id" names
    NamedOnlyByAll, // leaving the actor key out asks for everyone's records: not theirs to ask
};

// One endpoint's row of the access table.
struct Access {
    Callers callers = Callers::Staff;
    ActorKeys keys;
    TherapistReach reach = TherapistReach::Named;
    // In the protocol as first specified: --open-protocol serves it to a caller without a token.
    bool firstProtocol = true;
};

// The caller of a request, as the gate found them.
struct Caller {
    std::optional<StaffRow> staff; // none: an anonymous caller of the first protocol
    QByteArray sessionDigest;      // empty: no session
};

// Finds the caller of a request from its token (or, under --open-protocol and without one,
// from the actor keys as the first protocol did) and applies an endpoint's access row.
class AccessGate
{
public:
    AccessGate(ServiceStore &store, SessionRegistry &sessions, AuditTrail &audit, bool openProtocol);

    // Refuses 401 (with the bearer challenge) without a live session, 403 "Not allowed" for what
    // the caller may not do and 400 for actor keys that are missing or unreadable. Every 401
    // and 403 is recorded in the audit trail.
    Caller admit(const QString &endpoint, const Access &access, const ApiRequest &request, const QDateTime &now);
    // The bearer token a request presents, whatever session it belongs to; refuses 401 without one.
    QByteArray presentedToken(const QString &endpoint, const ApiRequest &request, const QDateTime &now);

private:
    struct Named {
        std::optional<QString> staffCode;
        std::optional<QString> userType;
    };

    // The actor keys' values; refuses 400 when a key is missing or of the wrong kind.
    static Named namedBy(const Access &access, const ApiRequest &request);
    Caller fromSession(const QString &endpoint, const ApiRequest &request, const QDateTime &now);
    Caller claimed(const Named &named);
    void applyReach(Caller &caller, const QString &endpoint, const Access &access, const Named &named,
                    const ApiRequest &request, const QDateTime &now);
    [[noreturn]] void refuseToken(const QString &endpoint, const QString &why, const ApiRequest &request,
                                  const QDateTime &now);
    [[noreturn]] void deny(const Caller &caller, const QString &endpoint, const QString &why, const ApiRequest &request,
                           const QDateTime &now, qint64 slotId = 0);

    ServiceStore &m_store;
    SessionRegistry &m_sessions;
    AuditTrail &m_audit;
    bool m_openProtocol;
};

} // namespace solvanta::service

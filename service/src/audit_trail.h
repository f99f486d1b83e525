#pragma once

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

namespace solvanta::service {

class SqlConnection;

// The actions an audit row records, in the words a reviewer reads.
namespace audit_action {
inline const QString signedIn = QStringLiteral("Signed in");
inline const QString signInRefused = QStringLiteral("Sign-in refused");
inline const QString signedOut = QStringLiteral("Signed out");
inline const QString tokenRefused = QStringLiteral("Token refused");
inline const QString notAllowed = QStringLiteral("Not allowed");
inline const QString started = QStringLiteral("Started");
inline const QString completed = QStringLiteral("Completed");
inline const QString cancelled = QStringLiteral("Cancelled");
inline const QString therapistChanged = QStringLiteral("Therapist changed");
inline const QString rescheduled = QStringLiteral("Rescheduled");
inline const QString resumed = QStringLiteral("Resumed");
inline const QString leaveApplied = QStringLiteral("Leave applied");
inline const QString passwordChanged = QStringLiteral("Password changed");
} // namespace audit_action

struct AuditEvent {
    QString staffCode; // empty when nobody is known, as for a refused sign-in
    QString userType;
    QString action;
    qint64 slotId = 0; // 0: none
    qint64 leaveId = 0;
    QString detail;
    QString client;
};

struct AuditRow {
    QDateTime at;
    AuditEvent event;
    QString staffName; // the slot history's; empty elsewhere
};

// Who did what, one row per event, in the database beside the centre. Rows are only ever
// added: nothing here or anywhere else changes or deletes one.
class AuditTrail
{
public:
    explicit AuditTrail(SqlConnection &db);

    // Within the transaction of the change it records, when there is one.
    void record(const AuditEvent &event, const QDateTime &at);
    // What was done to a slot, oldest first: its starts, completions and planning actions.
    QList<AuditRow> slotHistory(qint64 slotId);
    // Every event of the days from `from` to `to`, both included, oldest first.
    QList<AuditRow> between(const QDate &from, const QDate &to);

private:
    SqlConnection &m_db;
};

} // namespace solvanta::service

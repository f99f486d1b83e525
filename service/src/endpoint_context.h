#pragma once

#include "access_gate.h"
#include "demo_data.h"
#include "endpoints.h"
#include "refusal.h"
#include "service_store.h"
#include "session_registry.h"

#include <QJsonObject>
#include <QJsonValue>

namespace solvanta::service {

class AuditTrail;
class OtpRegistry;

// What the contract's handlers share: the JSON and date forms of the contract,
// and the request's context with the checks every action makes.
namespace endpoint {

// The contract's dates: "MM/dd/yyyy".
extern const QString kRequestDateFormat;

QByteArray jsonText(const QString &text);
QByteArray jsonObject(const QJsonObject &object);
QJsonValue textOrNull(const QString &text);
// Refuses (400) what is not a date of the contract's form.
QDate parseDate(const QString &key, const QString &text);
QJsonObject userJson(const StaffRow &s);
// "T" or "E"; anything else is refused.
QString userType(const QString &value);
// "40 seconds", "3 minutes": how long a refused caller waits.
QString waitText(qint64 seconds);

// What a request's handler works with: the store, the demo data, the codes, sessions and audit
// trail, the moment the request came, who sent it; and the checks the handlers share.
struct Context {
    ServiceStore &store;
    DemoData &demo;
    OtpRegistry &otps;
    SessionRegistry &sessions;
    AuditTrail &audit;
    QDateTime now;
    const std::function<void(const QString &, const QString &)> &onOtpIssued;
    QString client;
    Caller caller;

    // The staff member the request acts for, whom the access gate found.
    const StaffRow &actor() const;
    // The audit row of an accepted change, written within the change's transaction.
    void recordChange(const QString &action, qint64 slotId, qint64 leaveId = 0, const QString &detail = {});
    // Opens a session for the staff member (with its audit row) and answers the user record
    // with its token appended as the last key.
    QByteArray signIn(const StaffRow &staff, SignInWay way);

    // Each refuses what it cannot find, in the contract's words.
    StaffRow therapist(const QString &staffCode);
    CodeName reason(const QString &code);
    SlotRow slot(qint64 id);

    // Executive planning actions apply to sessions that have not begun.
    SlotRow waitingSlot(qint64 id);

    // Another request may have acted on the slot between reading and writing it
    // (another service on the same database): then this one loses, unchanged.
    void save(const SlotRow &before, const SlotRow &after);
    // Lays the day down first when nobody asked for it yet.
    QList<SlotRow> slotsOfDay(const QDate &date, const QStringList &statuses, const QString &staff = {});
};

using Handler = QByteArray (*)(Context &, const ApiRequest &);

// Slot lists, session actions and the lists of the executive's forms.
QByteArray allotedSlotDetails(Context &c, const ApiRequest &r);
QByteArray allotedSlotsAllTherapists(Context &c, const ApiRequest &r);
QByteArray nextDaySlots(Context &c, const ApiRequest &r);
QByteArray sessionStart(Context &c, const ApiRequest &r);
QByteArray sessionCompleted(Context &c, const ApiRequest &r);
QByteArray sessionCancelled(Context &c, const ApiRequest &r);
QByteArray changeTherapist(Context &c, const ApiRequest &r);
QByteArray sessionReschedule(Context &c, const ApiRequest &r);
QByteArray resumeCancelledSession(Context &c, const ApiRequest &r);
QByteArray allReasons(Context &c, const ApiRequest &r);
QByteArray slotHistory(Context &c, const ApiRequest &r);
QByteArray allTherapists(Context &c, const ApiRequest &r);
QByteArray allSlotTimes(Context &c, const ApiRequest &r);

// Sign-in by one-time code.
QByteArray registerUser(Context &c, const ApiRequest &r);
QByteArray verifyOtp(Context &c, const ApiRequest &r);

// Monthly figures and leave.
QByteArray sessionSummaryReport(Context &c, const ApiRequest &r);
QByteArray sessionDetailReport(Context &c, const ApiRequest &r);
QByteArray appliedLeaveDetails(Context &c, const ApiRequest &r);
// Both leave forms: the applicant is the caller.
QByteArray applyLeave(Context &c, const ApiRequest &r);

} // namespace endpoint

} // namespace solvanta::service

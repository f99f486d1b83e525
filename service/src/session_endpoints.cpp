/*
 * Request handlers for the session screens: the slot lists of a day, the actions that move one
 * slot between states, a slot's audit history, and the code lists the executive's forms choose
 * from. Each action reads the slot, keeps that copy as `before`, edits a second copy, then hands
 * both to the context's save and records an audit entry with the slot id and a detail. Every check
 * calls refuse before save, so a request refused here writes nothing. The lists read the store
 * directly and wrap the rows in a named JSON array.
 */
#include "audit_trail.h"
#include "endpoint_context.h"
#include "request_reader.h"
#include "slot_list_json.h"
#include "slot_schedule.h"

#include <QJsonArray>

using namespace Qt::StringLiterals;

namespace solvanta::service::endpoint {

namespace {

// Maps the Session_Status code to slot states: A gives the open ones (yet to start and started), C
// completed, D cancelled; any other code, an empty one included, is refused.
QStringList statusesFor(const QString &code)
{
    if (code == u"A"_s)
        return {slot_status::yetToStart, slot_status::started};
    if (code == u"C"_s)
        return {slot_status::completed};
    if (code == u"D"_s)
        return {slot_status::cancelled};
    refuse(u"Session_Status must be A, C or D"_s);
}

} // namespace

// --- slot lists --------------------------------------------------------------

QByteArray allotedSlotDetails(Context &c, const ApiRequest &r)
{
    // Limited to the signed-in actor's own staff code, unlike the list for all therapists below.
    const QueryReader query(r.query);
    const QStringList statuses = statusesFor(query.text(u"Session_Status"_s));
    const QDate date = parseDate(u"Session_Date"_s, query.text(u"Session_Date"_s));
    return slotListJson(c.slotsOfDay(date, statuses, c.actor().staffCode));
}

QByteArray allotedSlotsAllTherapists(Context &c, const ApiRequest &r)
{
    const QueryReader query(r.query);
    const QStringList statuses = statusesFor(query.text(u"Session_Status"_s));
    const QDate date = parseDate(u"Session_Date"_s, query.text(u"Session_Date"_s));
    return slotListJson(c.slotsOfDay(date, statuses));
}

QByteArray nextDaySlots(Context &c, const ApiRequest &r)
{
    const QueryReader query(r.query);
    const QDate date = parseDate(u"Session_Date"_s, query.text(u"Session_Date"_s));
    return slotListJson(c.slotsOfDay(date, {}));
}

// --- session actions -------------------------------------------------------------

QByteArray sessionStart(Context &c, const ApiRequest &r)
{
    const SlotRow before = c.slot(QueryReader(r.query).integer(u"Id"_s));
    SlotRow slot = before;
    // Already started is tested first so it gets its own message; the next test would refuse it
    // too.
    if (slot.status == slot_status::started)
        refuse(u"Session has already started"_s);
    if (slot.status != slot_status::yetToStart)
        refuse(u"Only a session that is yet to start can be started"_s);
    // Compared with the date of the request's clock, so a slot dated yesterday or tomorrow cannot
    // be started.
    if (slot.date != c.now.date())
        refuse(u"Only today's sessions can be started"_s);
    slot.status = slot_status::started;
    slot.therapistStart = c.now;
    // Both the slot as read and the edited copy go to save, the same pair of expected and new rows
    // that the store's updateSlotIf compares.
    c.save(before, slot);
    c.recordChange(audit_action::started, slot.id);
    return jsonText(u"Session started"_s);
}

QByteArray sessionCompleted(Context &c, const ApiRequest &r)
{
    const SlotRow before = c.slot(QueryReader(r.query).integer(u"Id"_s));
    SlotRow slot = before;
    if (slot.status != slot_status::started)
        refuse(u"Only a started session can be completed"_s);
    slot.status = slot_status::completed;
    // The end is never earlier than the recorded start: started at 10:05 with the clock now
    // reading 10:03, therapistEnd becomes 10:05.
    slot.therapistEnd = std::max(c.now, slot.therapistStart);
    c.save(before, slot);
    c.recordChange(audit_action::completed, slot.id);
    return jsonText(u"Session completed"_s);
}

QByteArray sessionCancelled(Context &c, const ApiRequest &r)
{
    const BodyReader body(r.body);
    const qint64 id = body.integer(u"Slot_Id"_s);
    const QString adjustable = body.text(u"Is_Adjustable"_s);
    if (adjustable != u"Yes"_s && adjustable != u"No"_s)
        refuse(u"Is_Adjustable must be Yes or No"_s);
    // The reason and the flag are checked before the slot is fetched, and the reason's name, not
    // its code, goes into the slot and the audit detail.
    const CodeName reason = c.reason(body.text(u"Reason_Id"_s));
    const SlotRow before = c.waitingSlot(id);
    SlotRow slot = before;
    slot.status = slot_status::cancelled;
    slot.reason = reason.name;
    slot.isAdjustable = adjustable;
    c.save(before, slot);
    c.recordChange(audit_action::cancelled, slot.id, 0, reason.name);
    return jsonText(u"Session cancelled"_s);
}

QByteArray changeTherapist(Context &c, const ApiRequest &r)
{
    const BodyReader body(r.body);
    const qint64 id = body.integer(u"Slot_Id"_s);
    const StaffRow therapist = c.therapist(body.text(u"Staff_Code"_s));
    c.reason(body.text(u"Reason_Id"_s));
    const SlotRow before = c.waitingSlot(id);
    SlotRow slot = before;
    // Moving a slot to the therapist it already has is refused rather than recorded as a change.
    if (slot.staffCode == therapist.staffCode)
        refuse(u"The session is already allotted to this therapist"_s);
    slot.staffCode = therapist.staffCode;
    slot.actionStatus = kChangeTherapist;
    c.save(before, slot);
    c.recordChange(audit_action::therapistChanged, slot.id, 0, therapist.name);
    return jsonText(u"Therapist changed"_s);
}

QByteArray sessionReschedule(Context &c, const ApiRequest &r)
{
    const BodyReader body(r.body);
    const qint64 id = body.integer(u"Slot_Id"_s);
    // The new time comes from the slot-time table; an unknown code is refused before the therapist
    // or the reason is checked.
    const std::optional<SlotTimeRow> time = c.store.slotTimeByCode(body.text(u"Slot_Time_Code"_s));
    if (!time)
        refuse(u"Unknown slot time"_s);
    const StaffRow therapist = c.therapist(body.text(u"Staff_Code"_s));
    c.reason(body.text(u"Reason_Id"_s));
    const SlotRow before = c.waitingSlot(id);
    SlotRow slot = before;
    // Only the minutes and the therapist change: the slot keeps its date, so a reschedule stays on
    // the same day.
    slot.startMinute = time->startMinute;
    slot.endMinute = time->endMinute;
    slot.staffCode = therapist.staffCode;
    slot.actionStatus = kRescheduled;
    c.save(before, slot);
    // The detail is the slot time's name, a comma and a space, then the therapist's name.
    c.recordChange(audit_action::rescheduled, slot.id, 0, time->name + u", "_s + therapist.name);
    return jsonText(u"Session rescheduled"_s);
}

QByteArray resumeCancelledSession(Context &c, const ApiRequest &r)
{
    const BodyReader body(r.body);
    const SlotRow before = c.slot(body.integer(u"Slot_Id"_s));
    SlotRow slot = before;
    if (slot.status != slot_status::cancelled)
        refuse(u"Only a cancelled session can be resumed"_s);
    slot.status = slot_status::yetToStart;
    // Reason and flag are emptied, which the row types read as none, so only the audit entry still
    // shows the cancellation.
    slot.reason.clear();
    slot.isAdjustable.clear();
    c.save(before, slot);
    c.recordChange(audit_action::resumed, slot.id);
    return jsonText(u"Session resumed"_s);
}

// What was done to a slot and by whom, for the executive's review.
QByteArray slotHistory(Context &c, const ApiRequest &r)
{
    const SlotRow slot = c.slot(QueryReader(r.query).integer(u"Slot_Id"_s));
    QJsonArray array;
    // Each audit row becomes one object; At uses the request date format followed by a 24-hour
    // time to the second.
    for (const AuditRow &row : c.audit.slotHistory(slot.id)) {
        array.append(QJsonObject{
            {u"At"_s, row.at.toString(kRequestDateFormat + u" HH:mm:ss"_s)},
            {u"Staff_Code"_s, row.event.staffCode},
            {u"Staff_Name"_s, row.staffName},
            {u"User_Type"_s, row.event.userType},
            {u"Action"_s, row.event.action},
            {u"Detail"_s, row.event.detail},
        });
    }
    return jsonObject({{u"SlotHistory"_s, array}});
}

// --- lists for the executive's forms -----------------------------------------------

QByteArray allReasons(Context &c, const ApiRequest &)
{
    QJsonArray array;
    for (const CodeName &reason : c.store.reasons())
        array.append(QJsonObject{{u"Reason_Code"_s, reason.code}, {u"Reason_Name"_s, reason.name}});
    return jsonObject({{u"Reasons"_s, array}});
}

QByteArray allTherapists(Context &c, const ApiRequest &)
{
    QJsonArray array;
    for (const StaffRow &staff : c.store.staffOfType(u"T"_s))
        array.append(QJsonObject{{u"Staff_Code"_s, staff.staffCode}, {u"Staff_Name"_s, staff.name}});
    return jsonObject({{u"AllStaffs"_s, array}});
}

QByteArray allSlotTimes(Context &c, const ApiRequest &)
{
    QJsonArray array;
    // Only code and name are sent; the start and end minutes stay on the server.
    for (const SlotTimeRow &time : c.store.slotTimes())
        array.append(QJsonObject{{u"Slot_Code"_s, time.code}, {u"Slot_Name"_s, time.name}});
    return jsonObject({{u"AllSlotTime"_s, array}});
}

} // namespace solvanta::service::endpoint

/*
 * Holds the helpers every request handler uses: compact JSON output, lenient parsing of the
 * contract's dates, the user record, user-type checks and wait texts. Context methods look up
 * staff, reasons and slots and call refuse with the contract's message when nothing is found.
 * recordChange and signIn write audit rows stamped with the request's moment and client. save
 * writes a slot only if it still matches what was read. slotsOfDay lays the day down through
 * DemoData before listing it.
 */
#include "endpoint_context.h"

#include "audit_trail.h"
#include "session_registry.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace solvanta::service::endpoint {

const QString kRequestDateFormat = u"MM/dd/yyyy"_s;

QByteArray jsonText(const QString &text)
{
    // QJsonDocument cannot hold a bare string; write it inside an array and unwrap.
    const QByteArray wrapped = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    // The text `a"b` becomes `["a\"b"]`, and dropping the first and last byte leaves `"a\"b"`, a
    // valid JSON string.
    return wrapped.mid(1, wrapped.size() - 2);
}

QByteArray jsonObject(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

QJsonValue textOrNull(const QString &text)
{
    return text.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(text);
}

QDate parseDate(const QString &key, const QString &text)
{
    QDate date = QDate::fromString(text.trimmed(), kRequestDateFormat);
    if (!date.isValid())
        date = QDate::fromString(text.trimmed(), u"M/d/yyyy"_s);
    if (!date.isValid())
        refuse(u"%1 must be a date written MM/dd/yyyy"_s.arg(key));
    return date;
}

// Fields the store does not hold are fixed values. Staff_Type is "1" for type T and "2" otherwise.
// Modified_By names the staff member only once a modified date exists. Id is written as a double
// because that is how JSON numbers are held.
QJsonObject userJson(const StaffRow &s)
{
    const bool therapist = s.userType == u"T"_s;
    return {
        {u"isLogin"_s, false},
        {u"userType"_s, s.userType},
        {u"Id"_s, double(s.id)},
        {u"Staff_Code"_s, s.staffCode},
        {u"Org_Code"_s, u"SOLV01"_s},
        {u"Staff_Name"_s, s.name},
        {u"Staff_Short_Name"_s, s.shortName},
        {u"Emp_Code"_s, s.empCode},
        {u"Designation"_s, s.designation},
        {u"Email_Id"_s, s.email},
        {u"Mob_No"_s, s.mobile},
        {u"Alt_Mob_No"_s, u""_s},
        {u"Staff_Type"_s, therapist ? u"1"_s : u"2"_s},
        {u"Employment_Type"_s, u"FT"_s},
        {u"Status"_s, u"Active"_s},
        {u"Staff_Type_Name"_s, therapist ? u"Therapist"_s : u"Executive"_s},
        {u"Employment_Type_Name"_s, u"Full Time"_s},
        {u"Created_By"_s, u"admin"_s},
        {u"Created_Date"_s, s.createdDate},
        {u"Modified_By"_s, s.modifiedDate.isEmpty() ? u""_s : s.staffCode},
        {u"Modified_Date"_s, s.modifiedDate},
        {u"Dflag"_s, u"N"_s},
        {u"Mapp_Status_msg"_s, u"Success"_s},
    };
}

QString userType(const QString &value)
{
    if (value != u"T"_s && value != u"E"_s)
        refuse(u"User type must be T or E"_s);
    return value;
}

QString waitText(qint64 seconds)
{
    if (seconds < 120)
        return u"%1 seconds"_s.arg(seconds);
    // Rounds up to whole minutes: 120 seconds gives "2 minutes" and 121 gives "3 minutes".
    return u"%1 minutes"_s.arg((seconds + 59) / 60);
}

const StaffRow &Context::actor() const
{
    // Every endpoint whose handler acts for someone has actor keys or needs a session.
    if (!caller.staff)
        throw std::logic_error("an endpoint acting for someone was reached without a caller");
    return *caller.staff;
}

void Context::recordChange(const QString &action, qint64 slotId, qint64 leaveId, const QString &detail)
{
    const StaffRow &staff = actor();
    audit.record({staff.staffCode, staff.userType, action, slotId, leaveId, detail, client}, now);
}

QByteArray Context::signIn(const StaffRow &staff, SignInWay way)
{
    // Opening the session and writing its audit row share one transaction, so the two are kept
    // together.
    const QByteArray token = store.connection().inTransaction([&] {
        QByteArray opened = sessions.open(staff.staffCode, staff.userType, way, client, now);
        audit.record({staff.staffCode, staff.userType, audit_action::signedIn, 0, 0,
                      way == SignInWay::Password ? u"password"_s : u"one-time code"_s, client},
                     now);
        return opened;
    });
    // The token goes last, after the record's own keys.
    QByteArray body = jsonObject(userJson(staff));
    // The compact object ends in '}'. Removing it lets the token be appended as the last key, with
    // the brace closed again after it.
    body.chop(1);
    return body + R"(,"Access_Token":")" + token + R"("})";
}

StaffRow Context::therapist(const QString &staffCode)
{
    const std::optional<StaffRow> staff = store.staffByCode(staffCode);
    if (!staff || staff->userType != u"T"_s)
        refuse(u"Unknown therapist"_s);
    return *staff;
}

CodeName Context::reason(const QString &code)
{
    const std::optional<CodeName> found = store.reasonByCode(code);
    if (!found)
        refuse(u"Unknown reason"_s);
    return *found;
}

SlotRow Context::slot(qint64 id)
{
    const std::optional<SlotRow> found = store.slotById(id);
    if (!found)
        refuse(u"Session not found"_s);
    return *found;
}

SlotRow Context::waitingSlot(qint64 id)
{
    SlotRow s = slot(id);
    // Any status other than these three passes as waiting.
    if (s.status == slot_status::started)
        refuse(u"Session has already started"_s);
    if (s.status == slot_status::completed)
        refuse(u"Session is already completed"_s);
    if (s.status == slot_status::cancelled)
        refuse(u"Session is already cancelled"_s);
    return s;
}

void Context::save(const SlotRow &before, const SlotRow &after)
{
    // updateSlotIf is given the row as read, so a change made in between makes it report failure
    // and this request is refused.
    if (!store.updateSlotIf(before, after))
        refuse(u"The session was changed by someone else meanwhile; reload and try again"_s);
}

QList<SlotRow> Context::slotsOfDay(const QDate &date, const QStringList &statuses, const QString &staff)
{
    // The day is laid down first, so a date inside the window never lists empty just because
    // nobody has asked for it yet.
    demo.ensureDay(date, now);
    return store.slotsOfDay(date, statuses, staff);
}

} // namespace solvanta::service::endpoint

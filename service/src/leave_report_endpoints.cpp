/*
 * Serves monthly session figures and leave applications for the acting staff member through
 * Context. monthCounts builds a gap-free day list for the current or last month, and both session
 * reports reduce it; appliedLeaveDetails lists leaves overlapping a date range; applyLeave
 * validates a form and inserts a pending leave with an audit record. Invalid input is answered
 * through refuse with a message.
 */
#include "audit_trail.h"
#include "endpoint_context.h"
#include "request_reader.h"

#include <QJsonArray>

#include <cmath>

using namespace Qt::StringLiterals;

namespace solvanta::service::endpoint {

namespace {

// Leave_Type must match one of these exactly, case included.
const QStringList kLeaveTypes = {u"Medical Leave"_s, u"Emergency Leave"_s, u"Casual Leave"_s, u"Other"_s};
// Upper bound for No_Of_Days; fractional values are accepted.
constexpr double kMaxLeaveDays = 365;

} // namespace

// --- monthly figures ---------------------------------------------------------

namespace {

struct MonthRange {
    QDate from;
    QDate to;
};

// CM runs from the 1st of this month to today; LM covers the whole previous month, ending the day
// before this month's 1st. On the 10th, CM is the 1st to the 10th.
MonthRange monthRange(Context &c, const QString &code)
{
    const QDate today = c.now.date();
    const QDate firstOfMonth(today.year(), today.month(), 1);
    if (code == u"CM"_s)
        return {firstOfMonth, today};
    if (code == u"LM"_s)
        return {firstOfMonth.addMonths(-1), firstOfMonth.addDays(-1)};
    refuse(u"Month must be CM or LM"_s);
}

QList<DayCounts> monthCounts(Context &c, const ApiRequest &r)
{
    const QueryReader query(r.query);
    const MonthRange range = monthRange(c, query.text(u"Month"_s));
    const StaffRow &staff = c.actor();
    // Every day of the range goes through c.demo.ensureDay before any counts are read.
    for (QDate day = range.from; day <= range.to; day = day.addDays(1))
        c.demo.ensureDay(day, c.now);
    const QList<DayCounts> stored = c.store.dayCounts(staff.staffCode, range.from, range.to);
    QList<DayCounts> days;
    // One pass merges stored rows with the calendar, so it relies on dayCounts returning rows in
    // ascending date order, at most one per day; days without a row get zeros.
    qsizetype next = 0;
    for (QDate day = range.from; day <= range.to; day = day.addDays(1)) {
        if (next < stored.size() && stored.at(next).date == day)
            days.append(stored.at(next++));
        else
            days.append(DayCounts{day, 0, 0, 0, 0});
    }
    return days;
}

} // namespace

QByteArray sessionSummaryReport(Context &c, const ApiRequest &r)
{
    DayCounts total;
    // Sums over every day of the range; zero days add nothing.
    for (const DayCounts &day : monthCounts(c, r)) {
        total.allotted += day.allotted;
        total.taken += day.taken;
        total.cancelled += day.cancelled;
        total.assessment += day.assessment;
    }
    const QJsonObject summary{
        {u"Total_Allotted"_s, total.allotted},
        {u"Total_Taken"_s, total.taken},
        {u"Total_Cancelled"_s, total.cancelled},
        {u"Total_Assessment"_s, total.assessment},
    };
    // A single summary object, wrapped in a one-element array.
    return jsonObject({{u"SessionSummary"_s, QJsonArray{summary}}});
}

QByteArray sessionDetailReport(Context &c, const ApiRequest &r)
{
    QJsonArray array;
    // One entry per calendar day in the range, including days with no stored row.
    for (const DayCounts &day : monthCounts(c, r)) {
        array.append(QJsonObject{
            {u"Allot_Day"_s, day.date.toString(kRequestDateFormat)},
            {u"Is_Sunday"_s, day.date.dayOfWeek() == Qt::Sunday ? u"Y"_s : u"N"_s},
            {u"Allotted"_s, day.allotted},
            {u"Taken"_s, day.taken},
            {u"Cancelled"_s, day.cancelled},
            {u"Assessment"_s, day.assessment},
        });
    }
    return jsonObject({{u"SessionDtl"_s, array}});
}

// --- leave -----------------------------------------------------------------

QByteArray appliedLeaveDetails(Context &c, const ApiRequest &r)
{
    const QueryReader query(r.query);
    // Without a user id: everyone's applications, the executive's view.
    const QString staffCode = query.has(u"User_Id"_s) ? c.actor().staffCode : QString();
    const QDate from = parseDate(u"From_Date"_s, query.text(u"From_Date"_s));
    const QDate to = parseDate(u"To_Date"_s, query.text(u"To_Date"_s));
    QJsonArray array;
    // Leaves whose dates overlap the range, not only those lying inside it.
    for (const LeaveRow &l : c.store.leavesOverlapping(from, to, staffCode)) {
        array.append(QJsonObject{
            {u"L_Id"_s, double(l.id)},
            {u"Staff_Code"_s, l.staffCode},
            {u"Staff_Name"_s, l.staffName},
            {u"Leave_Type"_s, l.leaveType},
            {u"Leave_Applied_On"_s, l.appliedOn.toString(kRequestDateFormat)},
            {u"Leave_From"_s, l.from.toString(kRequestDateFormat)},
            {u"Leave_To"_s, l.to.toString(kRequestDateFormat)},
            {u"No_Of_Days"_s, l.days},
            {u"Reason"_s, l.reason},
            {u"Leave_Status"_s, l.status},
            {u"Remarks"_s, textOrNull(l.remarks)},
        });
    }
    return jsonObject({{u"LeaveDtls"_s, array}});
}

// The applicant is whoever applies: a therapist on their form, an executive on theirs.
QByteArray applyLeave(Context &c, const ApiRequest &r)
{
    const BodyReader body(r.body);
    const StaffRow &applicant = c.actor();
    const double days = body.number(u"No_Of_Days"_s);
    // Fractions pass, so 0.5 is accepted, while 0 and 366 are refused.
    if (days <= 0 || days > kMaxLeaveDays)
        refuse(u"Number of days must be more than 0 and at most 365"_s);
    const QDate from = parseDate(u"Leave_from"_s, body.text(u"Leave_from"_s));
    // A single day's form leaves the To date as it was, so it is not read then.
    const QString toText = body.optionalText(u"Leave_To"_s);
    // With days at most 1, To equals From, so 0.5 days covers the From day alone.
    const QDate to = days <= 1 ? from : parseDate(u"Leave_To"_s, toText);
    // Catches a multi-day form whose To precedes From; days is not compared with the length of the
    // span.
    if (to < from)
        refuse(u"Leave To date is before the Leave From date"_s);
    const QString leaveType = body.text(u"Leave_Type"_s);
    if (!kLeaveTypes.contains(leaveType))
        refuse(u"Unknown leave type"_s);
    LeaveRow leave;
    leave.staffCode = applicant.staffCode;
    leave.leaveType = leaveType;
    leave.appliedOn = c.now.date();
    leave.from = from;
    leave.to = to;
    leave.days = days;
    leave.reason = body.optionalText(u"Reason"_s);
    // Every new application starts as Pending.
    leave.status = u"Pending"_s;
    const qint64 id = c.store.insertLeave(leave);
    // The audit text records the type, the days and both dates in request format.
    c.recordChange(audit_action::leaveApplied, 0, id,
                   u"%1, %2 days, %3 to %4"_s.arg(leaveType, QString::number(days), from.toString(kRequestDateFormat),
                                                  to.toString(kRequestDateFormat)));
    return jsonText(u"Leave applied successfully"_s);
}

} // namespace solvanta::service::endpoint

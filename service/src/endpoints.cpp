#include "endpoints.h"

#include "demo_data.h"
#include "otp_registry.h"
#include "password_checker.h"
#include "refusal.h"
#include "request_reader.h"
#include "service_store.h"
#include "slot_list_json.h"
#include "slot_schedule.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <cmath>
#include <exception>

using namespace Qt::StringLiterals;

namespace solvanta::service {

namespace {

const QString kRequestDateFormat = u"MM/dd/yyyy"_s;
const QStringList kLeaveTypes = {u"Medical Leave"_s, u"Emergency Leave"_s, u"Casual Leave"_s, u"Other"_s};
constexpr double kMaxLeaveDays = 365;

QByteArray jsonText(const QString &text)
{
    // QJsonDocument cannot hold a bare string; write it inside an array and unwrap.
    const QByteArray wrapped = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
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

// The app's own password rules, in its order and words.
QString passwordRuleBroken(const QString &password)
{
    static const QRegularExpression special(u"[#?!@$%^&*-]"_s);
    if (password.isEmpty())
        return u"Password is required"_s;
    if (password.size() < 6)
        return u"Password must be at least 6 digits long"_s;
    if (!special.match(password).hasMatch())
        return u"Passwords must have at least one special character"_s;
    return {};
}

QString waitText(qint64 seconds)
{
    if (seconds < 120)
        return u"%1 seconds"_s.arg(seconds);
    return u"%1 minutes"_s.arg((seconds + 59) / 60);
}

struct Context {
    ServiceStore &store;
    DemoData &demo;
    OtpRegistry &otps;
    QDateTime now;
    const std::function<void(const QString &, const QString &)> &onOtpIssued;

    StaffRow actor(const QString &type, const QString &staffCode)
    {
        const QString checkedType = userType(type);
        const std::optional<StaffRow> staff = store.staffByCode(staffCode);
        if (!staff || staff->userType != checkedType)
            refuse(u"User not found"_s);
        return *staff;
    }

    StaffRow executive(const QString &type, const QString &staffCode)
    {
        StaffRow staff = actor(type, staffCode);
        if (staff.userType != u"E"_s)
            refuse(u"Only an executive can do this"_s);
        return staff;
    }

    StaffRow knownStaff(const QString &staffCode)
    {
        const std::optional<StaffRow> staff = store.staffByCode(staffCode);
        if (!staff)
            refuse(u"Unknown staff code"_s);
        return *staff;
    }

    StaffRow therapist(const QString &staffCode)
    {
        const std::optional<StaffRow> staff = store.staffByCode(staffCode);
        if (!staff || staff->userType != u"T"_s)
            refuse(u"Unknown therapist"_s);
        return *staff;
    }

    CodeName reason(const QString &code)
    {
        const std::optional<CodeName> found = store.reasonByCode(code);
        if (!found)
            refuse(u"Unknown reason"_s);
        return *found;
    }

    SlotRow slot(qint64 id)
    {
        const std::optional<SlotRow> found = store.slotById(id);
        if (!found)
            refuse(u"Session not found"_s);
        return *found;
    }

    // Executive planning actions apply to sessions that have not begun.
    SlotRow waitingSlot(qint64 id)
    {
        SlotRow s = slot(id);
        if (s.status == slot_status::started)
            refuse(u"Session has already started"_s);
        if (s.status == slot_status::completed)
            refuse(u"Session is already completed"_s);
        if (s.status == slot_status::cancelled)
            refuse(u"Session is already cancelled"_s);
        return s;
    }

    // Another request may have acted on the slot between reading and writing it
    // (another service on the same database): then this one loses, unchanged.
    void save(const SlotRow &before, const SlotRow &after)
    {
        if (!store.updateSlotIf(before, after))
            refuse(u"The session was changed by someone else meanwhile; reload and try again"_s);
    }

    QList<SlotRow> slotsOfDay(const QDate &date, const QStringList &statuses, const QString &staff = {})
    {
        demo.ensureDay(date, now);
        return store.slotsOfDay(date, statuses, staff);
    }
};

using Handler = QByteArray (*)(Context &, const ApiRequest &);

// --- sign-in -----------------------------------------------------------------

QString checkedMobile(const QueryReader &query)
{
    static const QRegularExpression tenDigits(u"^[0-9]{10}$"_s);
    QString mobile = query.text(u"Mobile_No"_s).trimmed();
    if (!tenDigits.match(mobile).hasMatch())
        refuse(u"Mobile number must be 10 digits"_s);
    return mobile;
}

QByteArray registerUser(Context &c, const ApiRequest &r)
{
    const QueryReader query(r.query);
    const QString mobile = checkedMobile(query);
    const QString type = userType(query.text(u"Type"_s));
    const std::optional<StaffRow> staff = c.store.staffByMobile(mobile);
    if (!staff || staff->userType != type)
        refuse(u"User does not exist"_s);
    const OtpRegistry::Issued issued = c.otps.issue(mobile, type, c.now);
    if (issued.lockedFor > 0)
        refuse(u"Too many wrong OTP attempts for this number; try again in %1"_s.arg(waitText(issued.lockedFor)), 429);
    if (issued.waitFor > 0)
        refuse(u"Too many OTP requests for this number; try again in %1"_s.arg(waitText(issued.waitFor)), 429);
    const QString &code = issued.code;
    if (c.onOtpIssued)
        c.onOtpIssued(mobile, code);
    return jsonText(u"OTP sent successfully"_s);
}

QByteArray verifyOtp(Context &c, const ApiRequest &r)
{
    const QueryReader query(r.query);
    const QString mobile = checkedMobile(query);
    const QString type = userType(query.text(u"Type"_s));
    const QString code = query.text(u"Otp"_s).trimmed();
    qint64 locked = 0;
    switch (c.otps.check(mobile, type, code, c.now, &locked)) {
    case OtpRegistry::Check::Accepted:
        break;
    case OtpRegistry::Check::NumberLocked:
        refuse(u"Too many wrong OTP attempts for this number; try again in %1"_s.arg(waitText(locked)), 429);
    case OtpRegistry::Check::Wrong:
        refuse(u"Your OTP is wrong !"_s, 401);
    case OtpRegistry::Check::Expired:
        refuse(u"OTP has expired, please request a new one"_s, 401);
    case OtpRegistry::Check::Missing:
        refuse(u"No OTP was requested for this number"_s, 401);
    case OtpRegistry::Check::Locked:
        refuse(u"Too many wrong attempts, please request a new OTP"_s, 401);
    }
    const std::optional<StaffRow> staff = c.store.staffByMobile(mobile);
    if (!staff || staff->userType != type)
        refuse(u"User does not exist"_s);
    return jsonObject(userJson(*staff));
}

// --- slot lists --------------------------------------------------------------

QByteArray allotedSlotDetails(Context &c, const ApiRequest &r)
{
    const QueryReader query(r.query);
    const StaffRow staff = c.knownStaff(query.text(u"User_Id"_s));
    const QStringList statuses = statusesFor(query.text(u"Session_Status"_s));
    const QDate date = parseDate(u"Session_Date"_s, query.text(u"Session_Date"_s));
    return slotListJson(c.slotsOfDay(date, statuses, staff.staffCode));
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

struct SessionQuery {
    StaffRow actor;
    SlotRow slot;
};

SessionQuery sessionQuery(Context &c, const ApiRequest &r)
{
    const QueryReader query(r.query);
    const qint64 id = query.integer(u"Id"_s);
    const StaffRow actor = c.actor(query.text(u"Type"_s), query.text(u"UserId"_s));
    SlotRow slot = c.slot(id);
    if (actor.userType == u"T"_s && slot.staffCode != actor.staffCode)
        refuse(u"This session is allotted to another therapist"_s);
    return {actor, slot};
}

QByteArray sessionStart(Context &c, const ApiRequest &r)
{
    const SlotRow before = sessionQuery(c, r).slot;
    SlotRow slot = before;
    if (slot.status == slot_status::started)
        refuse(u"Session has already started"_s);
    if (slot.status != slot_status::yetToStart)
        refuse(u"Only a session that is yet to start can be started"_s);
    if (slot.date != c.now.date())
        refuse(u"Only today's sessions can be started"_s);
    slot.status = slot_status::started;
    slot.therapistStart = c.now;
    c.save(before, slot);
    return jsonText(u"Session started"_s);
}

QByteArray sessionCompleted(Context &c, const ApiRequest &r)
{
    const SlotRow before = sessionQuery(c, r).slot;
    SlotRow slot = before;
    if (slot.status != slot_status::started)
        refuse(u"Only a started session can be completed"_s);
    slot.status = slot_status::completed;
    slot.therapistEnd = std::max(c.now, slot.therapistStart);
    c.save(before, slot);
    return jsonText(u"Session completed"_s);
}

QByteArray sessionCancelled(Context &c, const ApiRequest &r)
{
    const BodyReader body(r.body);
    c.executive(body.optionalText(u"User_Type"_s), body.optionalText(u"User_Id"_s));
    const qint64 id = body.integer(u"Slot_Id"_s);
    const QString adjustable = body.text(u"Is_Adjustable"_s);
    if (adjustable != u"Yes"_s && adjustable != u"No"_s)
        refuse(u"Is_Adjustable must be Yes or No"_s);
    const CodeName reason = c.reason(body.text(u"Reason_Id"_s));
    const SlotRow before = c.waitingSlot(id);
    SlotRow slot = before;
    slot.status = slot_status::cancelled;
    slot.reason = reason.name;
    slot.isAdjustable = adjustable;
    c.save(before, slot);
    return jsonText(u"Session cancelled"_s);
}

QByteArray changeTherapist(Context &c, const ApiRequest &r)
{
    const BodyReader body(r.body);
    c.executive(body.optionalText(u"User_Type"_s), body.optionalText(u"User_Id"_s));
    const qint64 id = body.integer(u"Slot_Id"_s);
    const StaffRow therapist = c.therapist(body.text(u"Staff_Code"_s));
    c.reason(body.text(u"Reason_Id"_s));
    const SlotRow before = c.waitingSlot(id);
    SlotRow slot = before;
    if (slot.staffCode == therapist.staffCode)
        refuse(u"The session is already allotted to this therapist"_s);
    slot.staffCode = therapist.staffCode;
    slot.actionStatus = kChangeTherapist;
    c.save(before, slot);
    return jsonText(u"Therapist changed"_s);
}

QByteArray sessionReschedule(Context &c, const ApiRequest &r)
{
    const BodyReader body(r.body);
    c.executive(body.optionalText(u"User_Type"_s), body.optionalText(u"User_Id"_s));
    const qint64 id = body.integer(u"Slot_Id"_s);
    const std::optional<SlotTimeRow> time = c.store.slotTimeByCode(body.text(u"Slot_Time_Code"_s));
    if (!time)
        refuse(u"Unknown slot time"_s);
    const StaffRow therapist = c.therapist(body.text(u"Staff_Code"_s));
    c.reason(body.text(u"Reason_Id"_s));
    const SlotRow before = c.waitingSlot(id);
    SlotRow slot = before;
    slot.startMinute = time->startMinute;
    slot.endMinute = time->endMinute;
    slot.staffCode = therapist.staffCode;
    slot.actionStatus = kRescheduled;
    c.save(before, slot);
    return jsonText(u"Session rescheduled"_s);
}

QByteArray resumeCancelledSession(Context &c, const ApiRequest &r)
{
    const BodyReader body(r.body);
    c.executive(body.optionalText(u"User_Type"_s), body.optionalText(u"User_Id"_s));
    const SlotRow before = c.slot(body.integer(u"Slot_Id"_s));
    SlotRow slot = before;
    if (slot.status != slot_status::cancelled)
        refuse(u"Only a cancelled session can be resumed"_s);
    slot.status = slot_status::yetToStart;
    slot.reason.clear();
    slot.isAdjustable.clear();
    c.save(before, slot);
    return jsonText(u"Session resumed"_s);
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
    for (const SlotTimeRow &time : c.store.slotTimes())
        array.append(QJsonObject{{u"Slot_Code"_s, time.code}, {u"Slot_Name"_s, time.name}});
    return jsonObject({{u"AllSlotTime"_s, array}});
}

// --- monthly figures ---------------------------------------------------------

struct MonthRange {
    QDate from;
    QDate to;
};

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
    const StaffRow staff = c.knownStaff(query.text(u"User_Id"_s));
    for (QDate day = range.from; day <= range.to; day = day.addDays(1))
        c.demo.ensureDay(day, c.now);
    const QList<DayCounts> stored = c.store.dayCounts(staff.staffCode, range.from, range.to);
    QList<DayCounts> days;
    qsizetype next = 0;
    for (QDate day = range.from; day <= range.to; day = day.addDays(1)) {
        if (next < stored.size() && stored.at(next).date == day)
            days.append(stored.at(next++));
        else
            days.append(DayCounts{day, 0, 0, 0, 0});
    }
    return days;
}

QByteArray sessionSummaryReport(Context &c, const ApiRequest &r)
{
    DayCounts total;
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
    return jsonObject({{u"SessionSummary"_s, QJsonArray{summary}}});
}

QByteArray sessionDetailReport(Context &c, const ApiRequest &r)
{
    QJsonArray array;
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
    QString staffCode;
    if (query.has(u"User_Id"_s))
        staffCode = c.knownStaff(query.text(u"User_Id"_s)).staffCode;
    const QDate from = parseDate(u"From_Date"_s, query.text(u"From_Date"_s));
    const QDate to = parseDate(u"To_Date"_s, query.text(u"To_Date"_s));
    QJsonArray array;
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

QByteArray storeLeave(Context &c, const BodyReader &body, const StaffRow &applicant)
{
    const double days = body.number(u"No_Of_Days"_s);
    if (days <= 0 || days > kMaxLeaveDays)
        refuse(u"Number of days must be more than 0 and at most 365"_s);
    const QDate from = parseDate(u"Leave_from"_s, body.text(u"Leave_from"_s));
    // A single day's form leaves the To date as it was, so it is not read then.
    const QString toText = body.optionalText(u"Leave_To"_s);
    const QDate to = days <= 1 ? from : parseDate(u"Leave_To"_s, toText);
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
    leave.status = u"Pending"_s;
    c.store.insertLeave(leave);
    return jsonText(u"Leave applied successfully"_s);
}

QByteArray applyLeave(Context &c, const ApiRequest &r)
{
    const BodyReader body(r.body);
    const StaffRow applicant = c.knownStaff(body.text(u"Staff_Code"_s));
    return storeLeave(c, body, applicant);
}

QByteArray applyLeaveByExecutive(Context &c, const ApiRequest &r)
{
    const BodyReader body(r.body);
    const StaffRow applicant = c.executive(body.optionalText(u"User_Type"_s), body.optionalText(u"Staff_Code"_s));
    return storeLeave(c, body, applicant);
}

enum class Kind { Plain, SignIn, PasswordCheck, PasswordChange };

struct RouteEntry {
    const char *name;
    const char *method;
    Handler handler; // none for the password routes, which the Endpoints run themselves
    Kind kind = Kind::Plain;
};

constexpr RouteEntry kRoutes[] = {
    {"ValidateUser", "POST", nullptr, Kind::PasswordCheck},
    {"RegisterUser", "POST", registerUser, Kind::SignIn},
    {"VerifyOTP", "POST", verifyOtp, Kind::SignIn},
    {"GetAllotedSlotDetails", "GET", allotedSlotDetails},
    {"SessionStart", "POST", sessionStart},
    {"SessionCompleted", "POST", sessionCompleted},
    {"GetSessionSummaryReport", "GET", sessionSummaryReport},
    {"GetSessionDetailReport", "GET", sessionDetailReport},
    {"ApplyLeave", "POST", applyLeave},
    {"GetAppliedLeaveDetails", "GET", appliedLeaveDetails},
    {"GetAllotedSlotDetailsForAllTherapist", "GET", allotedSlotsAllTherapists},
    {"GetAllReasons", "GET", allReasons},
    {"SessionCancelled", "POST", sessionCancelled},
    {"GetAllTherapist", "GET", allTherapists},
    {"ChangeTherapist", "POST", changeTherapist},
    {"GetAllSlotTimes", "GET", allSlotTimes},
    {"SessionReschedule", "POST", sessionReschedule},
    {"ResumeCancelledSession", "POST", resumeCancelledSession},
    {"GetNextDayAllotedSlots", "GET", nextDaySlots},
    {"ApplyLeaveByExecutive", "POST", applyLeaveByExecutive},
    {"ChangePassword", "POST", nullptr, Kind::PasswordChange},
};

QByteArray messageBody(const QString &message)
{
    return jsonObject({{u"Message"_s, message}});
}

} // namespace

Endpoints::Endpoints(ServiceStore &store, DemoData &demo, OtpRegistry &otps, PasswordChecker &passwords,
                     SignInLimits limits, std::function<QDateTime()> now,
                     std::function<void(const QString &, const QString &)> onOtpIssued)
    : m_store(store),
      m_demo(demo),
      m_otps(otps),
      m_passwords(passwords),
      m_limits(limits),
      m_now(std::move(now)),
      m_onOtpIssued(std::move(onOtpIssued)),
      m_peerSignIns(store.connection(), u"sign-ins-per-address"_s, limits.requestsPerPeer, limits.peerWindowSeconds),
      m_userNameFailures(store.connection(), limits.userNameBackoff)
{}

ApiReply Endpoints::guarded(const std::function<QByteArray()> &work)
{
    try {
        return {200, work()};
    } catch (const Refusal &refusal) {
        m_store.rollback();
        return {refusal.status, messageBody(refusal.message)};
    } catch (const std::exception &) {
        // Details stay in the service; the client only learns that it failed.
        m_store.rollback();
        return {500, messageBody(u"Internal service error"_s)};
    }
}

void Endpoints::handle(const ApiRequest &request, const Done &done)
{
    try {
        dispatch(request, done);
    } catch (const Refusal &refusal) {
        m_store.rollback();
        done({refusal.status, messageBody(refusal.message)});
    } catch (const std::exception &) {
        m_store.rollback();
        done({500, messageBody(u"Internal service error"_s)});
    }
}

void Endpoints::dispatch(const ApiRequest &request, const Done &done)
{
    const QString prefix = QString::fromLatin1(kPrefix);
    QString path = request.path;
    if (path.endsWith(u'/'))
        path.chop(1);
    if (!path.startsWith(prefix + u'/')) {
        done({404, messageBody(u"Not found"_s)});
        return;
    }
    const QString name = path.mid(prefix.size() + 1);
    for (const RouteEntry &route : kRoutes) {
        if (name != QLatin1String(route.name))
            continue;
        if (request.method != route.method) {
            done({405, messageBody(u"Use %1 for %2"_s.arg(QLatin1String(route.method), name))});
            return;
        }
        if (route.kind != Kind::Plain) {
            if (const qint64 wait = m_peerSignIns.take(request.peer, m_now()); wait > 0)
                refuse(u"Too many sign-in requests from this address; try again in %1"_s.arg(waitText(wait)), 429);
        }
        switch (route.kind) {
        case Kind::PasswordCheck:
            checkPassword(request, done);
            return;
        case Kind::PasswordChange:
            changePassword(request, done);
            return;
        case Kind::Plain:
        case Kind::SignIn:
            break;
        }
        Context context{m_store, m_demo, m_otps, m_now(), m_onOtpIssued};
        done({200, route.handler(context, request)});
        return;
    }
    done({404, messageBody(u"Not found"_s)});
}

void Endpoints::admitPasswordCheck(const QString &userName)
{
    if (const qint64 wait = m_userNameFailures.waitSeconds(userName, m_now()); wait > 0)
        refuse(u"Too many failed attempts for this user; try again in %1"_s.arg(waitText(wait)), 429);
    if (m_checksInFlight.value(userName) >= m_limits.checksPerUserName)
        refuse(u"A password check for this user is already running; try again in a moment"_s, 429);
    ++m_checksInFlight[userName];
}

void Endpoints::releasePasswordCheck(const QString &userName)
{
    if (--m_checksInFlight[userName] <= 0)
        m_checksInFlight.remove(userName);
}

void Endpoints::checkPassword(const ApiRequest &request, const Done &done)
{
    const BodyReader body(request.body);
    const QString type = userType(body.text(u"Type"_s));
    const QString uid = body.text(u"Uid"_s).trimmed();
    const QString password = body.text(u"Pwd"_s);
    const QString key = uid.toLower();
    admitPasswordCheck(key);
    const std::optional<StaffRow> staff = m_store.staffByUserName(uid);
    // An unknown name is checked against the dummy digest: one derivation either way.
    PasswordChecker::Job job{password, staff ? std::optional(staff->password) : std::nullopt, std::nullopt};
    const bool queued = m_passwords.submit(std::move(job), [this, key, staff, type, done](const auto &outcome) {
        releasePasswordCheck(key);
        done(guarded([&] {
            if (!staff || staff->userType != type || !outcome.matches) {
                m_userNameFailures.recordFailure(key, m_now());
                refuse(u"Invalid user name or password"_s, 401);
            }
            m_userNameFailures.recordSuccess(key);
            return jsonObject(userJson(*staff));
        }));
    });
    if (!queued) {
        releasePasswordCheck(key);
        refuse(u"The service is busy checking passwords; try again in a moment"_s, 429);
    }
}

void Endpoints::changePassword(const ApiRequest &request, const Done &done)
{
    const BodyReader body(request.body);
    Context context{m_store, m_demo, m_otps, m_now(), m_onOtpIssued};
    const StaffRow staff = context.actor(body.optionalText(u"Type"_s), body.optionalText(u"Staff_Code"_s));
    const QString oldPassword = body.text(u"Old_Password"_s);
    const QString newPassword = body.optionalText(u"New_Password"_s);
    if (const QString broken = passwordRuleBroken(newPassword); !broken.isEmpty())
        refuse(broken);
    // The same back-off as signing in: this endpoint also tells whether a password is right.
    const QString key = staff.userName.toLower();
    admitPasswordCheck(key);
    PasswordChecker::Job job{oldPassword, staff.password, newPassword};
    const bool queued = m_passwords.submit(std::move(job), [this, key, staff, done](const auto &outcome) {
        releasePasswordCheck(key);
        done(guarded([&] {
            if (!outcome.matches || !outcome.newDigest) {
                m_userNameFailures.recordFailure(key, m_now());
                refuse(u"Old password is wrong"_s);
            }
            m_userNameFailures.recordSuccess(key);
            if (!m_store.updatePasswordIf(staff.staffCode, staff.password, *outcome.newDigest,
                                          m_now().toString(u"yyyy-MM-dd HH:mm"_s)))
                refuse(u"The password was changed meanwhile; sign in again"_s);
            return jsonText(u"Password changed successfully"_s);
        }));
    });
    if (!queued) {
        releasePasswordCheck(key);
        refuse(u"The service is busy checking passwords; try again in a moment"_s, 429);
    }
}

} // namespace solvanta::service

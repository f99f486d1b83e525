/*
 * Stores and reads the service's rows through one SqlConnection. open can wipe the data first and
 * then migrates the schema under the setup lock. The other methods bind values into fixed SQL
 * statements and map result rows into the row structs by column position, using the column lists
 * defined here. Dates are kept as yyyy-MM-dd text and times as ISO text, and empty texts and
 * invalid times are written as NULL. updatePasswordIf, updateSlotIf and claimDay change a row only
 * when it still matches what the caller expects, so a concurrent change makes them return false.
 */
#include "service_store.h"

#include "schema_migrations.h"

#include <QFile>
#include <QSqlQuery>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace solvanta::service {

namespace {

// Fixed-width ISO dates sort and compare correctly as text, which the range queries below rely on.
const QString kDateFormat = u"yyyy-MM-dd"_s;

QString isoDate(const QDate &date)
{
    return date.toString(kDateFormat);
}

QVariant textOrNull(const QString &text)
{
    // Empty text becomes NULL, and a NULL read back with toString gives an empty string again.
    return text.isEmpty() ? QVariant() : QVariant(text);
}

QVariant timeOrNull(const QDateTime &time)
{
    // An invalid time is stored as NULL, and slotFrom leaves it as a default-constructed
    // QDateTime.
    return time.isValid() ? QVariant(time.toString(Qt::ISODate)) : QVariant();
}

QString kindName(DayKind kind)
{
    switch (kind) {
    case DayKind::Past:
        return u"past"_s;
    case DayKind::Today:
        return u"today"_s;
    case DayKind::Future:
        return u"future"_s;
    }
    // Reached only for a value outside the enum's three; generatedDay likewise reads any unknown
    // kind back as Future.
    return u"future"_s;
}

// The column order must match the indices slotFrom reads, 0 to 15. The list ends with FROM, the
// inner joins and a trailing space, so callers append a WHERE clause directly. A slot whose
// patient or staff row is missing is not returned.
const QString kSlotColumns = u"s.id, s.slot_date, s.start_minute, s.end_minute, s.patient_code, p.name, s.staff_code, "
                             "st.name, s.slot_type, s.session_type, s.status, s.action_status, s.reason, "
                             "s.is_adjustable, s.therapist_start, s.therapist_end "
                             "FROM slots s JOIN patients p ON p.code = s.patient_code "
                             "JOIN staff st ON st.staff_code = s.staff_code "_s;

// Fifteen columns, in the order staffFrom reads them, 0 to 14.
const QString kStaffColumns = u"id, staff_code, user_name, user_type, name, short_name, emp_code, designation, email, "
                              "mobile, created_date, modified_date, pwd_salt, pwd_hash, pwd_iterations FROM staff "_s;

// Eleven columns, read by position in leavesOverlapping.
const QString kLeaveColumns = u"l.id, l.staff_code, st.name, l.leave_type, l.applied_on, l.leave_from, l.leave_to, "
                              "l.days, l.reason, l.status, l.remarks FROM leaves l "
                              "JOIN staff st ON st.staff_code = l.staff_code "_s;

} // namespace

ServiceStore::ServiceStore() = default;
ServiceStore::~ServiceStore() = default;

bool ServiceStore::open(const DatabaseTarget &target, const QString &password, bool reset)
{
    // Only a SQLite file is wiped this way: an in-memory database starts empty, and PostgreSQL is
    // cleared below by dropping its tables.
    if (reset && target.engine == DatabaseTarget::Engine::SQLite && !target.inMemory()) {
        // Removes the main file and its WAL, shared-memory and journal side files, so none of the
        // old data survives.
        for (const QString &suffix : {u""_s, u"-wal"_s, u"-shm"_s, u"-journal"_s}) {
            if (QFile::exists(target.path + suffix) && !QFile::remove(target.path + suffix)) {
                m_lastError = u"cannot remove %1"_s.arg(target.path + suffix);
                return false;
            }
        }
    }
    // On failure, the connection's own error text is kept for lastError.
    if (!m_db.open(target, password)) {
        m_lastError = m_db.lastError();
        return false;
    }
    try {
        // Held through the drop and the migration, so instances opening the same database together
        // take turns.
        const SetupLock lock(m_db);
        if (reset && m_db.isPostgres())
            schema::dropAll(m_db);
        schema::migrate(m_db);
    } catch (const std::exception &error) {
        // Migration errors arrive as exceptions and are reported with the target's description in
        // front.
        m_lastError = u"%1: %2"_s.arg(target.describe(), QString::fromUtf8(error.what()));
        return false;
    }
    return true;
}

bool ServiceStore::isEmpty()
{
    QSqlQuery query = run(u"SELECT COUNT(*) FROM staff"_s);
    // A query that returns no row also counts as empty.
    return !query.next() || query.value(0).toInt() == 0;
}

QSqlQuery ServiceStore::run(const QString &sql, const QVariantList &values)
{
    return m_db.run(sql, values);
}

void ServiceStore::begin()
{
    m_db.begin();
}

void ServiceStore::commit()
{
    m_db.commit();
}

void ServiceStore::rollback()
{
    m_db.rollback();
}

void ServiceStore::insertStaff(const StaffRow &s)
{
    // The user name is stored lower-cased and staffByUserName lower-cases its argument, so names
    // match whatever their case.
    run(u"INSERT INTO staff (id, staff_code, user_name, user_type, name, short_name, emp_code, "
        "designation, email, mobile, created_date, modified_date, pwd_salt, pwd_hash, "
        "pwd_iterations) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)"_s,
        {s.id, s.staffCode, s.userName.toLower(), s.userType, s.name, s.shortName, s.empCode, s.designation, s.email,
         s.mobile, s.createdDate, s.modifiedDate, s.password.salt, s.password.hash, s.password.iterations});
}

StaffRow ServiceStore::staffFrom(const QSqlQuery &q) const
{
    StaffRow s;
    s.id = q.value(0).toLongLong();
    s.staffCode = q.value(1).toString();
    s.userName = q.value(2).toString();
    s.userType = q.value(3).toString();
    s.name = q.value(4).toString();
    s.shortName = q.value(5).toString();
    s.empCode = q.value(6).toString();
    s.designation = q.value(7).toString();
    s.email = q.value(8).toString();
    s.mobile = q.value(9).toString();
    s.createdDate = q.value(10).toString();
    s.modifiedDate = q.value(11).toString();
    // A NULL iterations column reads as 0, and verify refuses any digest with a count of 0 or
    // less.
    s.password = {q.value(12).toByteArray(), q.value(13).toByteArray(), q.value(14).toInt()};
    return s;
}

std::optional<StaffRow> ServiceStore::staffWhere(const QString &whereClause, const QString &value)
{
    // whereClause is added as SQL text and only value is bound, so the callers here pass fixed
    // clauses; the first matching row is returned.
    QSqlQuery query = run(u"SELECT "_s + kStaffColumns + whereClause, {value});
    if (!query.next())
        return std::nullopt;
    return staffFrom(query);
}

std::optional<StaffRow> ServiceStore::staffByUserName(const QString &userName)
{
    return staffWhere(u"WHERE user_name = ?"_s, userName.toLower());
}

std::optional<StaffRow> ServiceStore::staffByCode(const QString &staffCode)
{
    return staffWhere(u"WHERE staff_code = ?"_s, staffCode);
}

std::optional<StaffRow> ServiceStore::staffByMobile(const QString &mobile)
{
    // If several staff share a mobile number, whichever row the database returns first is used.
    return staffWhere(u"WHERE mobile = ?"_s, mobile);
}

QList<StaffRow> ServiceStore::staffOfType(const QString &userType)
{
    QSqlQuery query = run(u"SELECT "_s + kStaffColumns + u"WHERE user_type = ? ORDER BY id"_s, {userType});
    QList<StaffRow> rows;
    while (query.next())
        rows.append(staffFrom(query));
    return rows;
}

bool ServiceStore::updatePasswordIf(const QString &staffCode, const PasswordDigest &expected,
                                    const PasswordDigest &digest, const QString &modifiedDate)
{
    // Changes the password only while the stored salt and hash still equal expected. Of two
    // changes made from the same old password, the second finds a different salt and updates
    // nothing.
    const QSqlQuery query =
        run(u"UPDATE staff SET pwd_salt = ?, pwd_hash = ?, pwd_iterations = ?, modified_date = ? "
            "WHERE staff_code = ? AND pwd_salt = ? AND pwd_hash = ?"_s,
            {digest.salt, digest.hash, digest.iterations, modifiedDate, staffCode, expected.salt, expected.hash});
    // Also false when the staff code is unknown.
    return query.numRowsAffected() == 1;
}

void ServiceStore::insertPatient(const CodeName &patient)
{
    run(u"INSERT INTO patients (code, name) VALUES (?, ?)"_s, {patient.code, patient.name});
}

QList<CodeName> ServiceStore::patients()
{
    QSqlQuery query = run(u"SELECT code, name FROM patients ORDER BY code"_s);
    QList<CodeName> rows;
    while (query.next())
        rows.append({query.value(0).toString(), query.value(1).toString()});
    return rows;
}

void ServiceStore::insertReason(const CodeName &reason)
{
    run(u"INSERT INTO reasons (code, name) VALUES (?, ?)"_s, {reason.code, reason.name});
}

QList<CodeName> ServiceStore::reasons()
{
    // Reasons, like slot times, are listed by their position column rather than by code.
    QSqlQuery query = run(u"SELECT code, name FROM reasons ORDER BY position"_s);
    QList<CodeName> rows;
    while (query.next())
        rows.append({query.value(0).toString(), query.value(1).toString()});
    return rows;
}

std::optional<CodeName> ServiceStore::reasonByCode(const QString &code)
{
    QSqlQuery query = run(u"SELECT code, name FROM reasons WHERE code = ?"_s, {code});
    if (!query.next())
        return std::nullopt;
    return CodeName{query.value(0).toString(), query.value(1).toString()};
}

void ServiceStore::insertSlotTime(const SlotTimeRow &slotTime)
{
    run(u"INSERT INTO slot_times (code, name, start_minute, end_minute) VALUES (?, ?, ?, ?)"_s,
        {slotTime.code, slotTime.name, slotTime.startMinute, slotTime.endMinute});
}

QList<SlotTimeRow> ServiceStore::slotTimes()
{
    QSqlQuery query = run(u"SELECT code, name, start_minute, end_minute FROM slot_times ORDER BY position"_s);
    QList<SlotTimeRow> rows;
    while (query.next())
        rows.append(
            {query.value(0).toString(), query.value(1).toString(), query.value(2).toInt(), query.value(3).toInt()});
    return rows;
}

std::optional<SlotTimeRow> ServiceStore::slotTimeByCode(const QString &code)
{
    QSqlQuery query = run(u"SELECT code, name, start_minute, end_minute FROM slot_times WHERE code = ?"_s, {code});
    if (!query.next())
        return std::nullopt;
    return SlotTimeRow{query.value(0).toString(), query.value(1).toString(), query.value(2).toInt(),
                       query.value(3).toInt()};
}

std::optional<DayKind> ServiceStore::generatedDay(const QDate &date)
{
    QSqlQuery query = run(u"SELECT kind FROM generated_days WHERE slot_date = ?"_s, {isoDate(date)});
    if (!query.next())
        return std::nullopt;
    const QString kind = query.value(0).toString();
    // Any stored kind other than past or today reads as Future.
    if (kind == u"past"_s)
        return DayKind::Past;
    if (kind == u"today"_s)
        return DayKind::Today;
    return DayKind::Future;
}

void ServiceStore::markDayGenerated(const QDate &date, DayKind kind)
{
    // Overwrites the kind of a day that is already recorded.
    run(u"INSERT INTO generated_days (slot_date, kind) VALUES (?, ?) "
        "ON CONFLICT (slot_date) DO UPDATE SET kind = excluded.kind"_s,
        {isoDate(date), kindName(kind)});
}

bool ServiceStore::claimDay(const QDate &date, DayKind kind)
{
    // Unlike markDayGenerated, this never overwrites. The insert affects one row only for the
    // caller that records the day first, so one claimant wins and the others get false.
    const QSqlQuery query = run(u"INSERT INTO generated_days (slot_date, kind) VALUES (?, ?) "
                                "ON CONFLICT (slot_date) DO NOTHING"_s,
                                {isoDate(date), kindName(kind)});
    return query.numRowsAffected() == 1;
}

qint64 ServiceStore::insertSlot(const SlotRow &s)
{
    QSqlQuery query = run(u"INSERT INTO slots (slot_date, start_minute, end_minute, patient_code, staff_code, "
                          "slot_type, session_type, status, action_status, reason, is_adjustable, therapist_start, "
                          "therapist_end) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?) RETURNING id"_s,
                          {isoDate(s.date), s.startMinute, s.endMinute, s.patientCode, s.staffCode, s.slotType,
                           s.sessionType, s.status, textOrNull(s.actionStatus), textOrNull(s.reason),
                           textOrNull(s.isAdjustable), timeOrNull(s.therapistStart), timeOrNull(s.therapistEnd)});
    // 0 when no id comes back.
    return query.next() ? query.value(0).toLongLong() : 0;
}

SlotRow ServiceStore::slotFrom(const QSqlQuery &q) const
{
    SlotRow s;
    s.id = q.value(0).toLongLong();
    // Dates are parsed as ISO; an unreadable one leaves an invalid QDate.
    s.date = QDate::fromString(q.value(1).toString(), Qt::ISODate);
    s.startMinute = q.value(2).toInt();
    s.endMinute = q.value(3).toInt();
    s.patientCode = q.value(4).toString();
    s.patientName = q.value(5).toString();
    s.staffCode = q.value(6).toString();
    s.staffName = q.value(7).toString();
    s.slotType = q.value(8).toString();
    s.sessionType = q.value(9).toString();
    s.status = q.value(10).toString();
    s.actionStatus = q.value(11).toString();
    s.reason = q.value(12).toString();
    s.isAdjustable = q.value(13).toString();
    // NULL times are skipped, leaving the default invalid QDateTime, which timeOrNull writes back
    // as NULL.
    if (!q.value(14).isNull())
        s.therapistStart = QDateTime::fromString(q.value(14).toString(), Qt::ISODate);
    if (!q.value(15).isNull())
        s.therapistEnd = QDateTime::fromString(q.value(15).toString(), Qt::ISODate);
    return s;
}

std::optional<SlotRow> ServiceStore::slotById(qint64 id)
{
    QSqlQuery query = run(u"SELECT "_s + kSlotColumns + u"WHERE s.id = ?"_s, {id});
    if (!query.next())
        return std::nullopt;
    return slotFrom(query);
}

QList<SlotRow> ServiceStore::slotsOfDay(const QDate &date, const QStringList &statuses, const QString &staffCode)
{
    // The state filter is applied here rather than in SQL so the statement stays fixed.
    QSqlQuery query = staffCode.isEmpty()
        ? run(u"SELECT "_s + kSlotColumns + u"WHERE s.slot_date = ? ORDER BY s.start_minute, s.id"_s, {isoDate(date)})
        : run(u"SELECT "_s + kSlotColumns +
                  u"WHERE s.slot_date = ? AND s.staff_code = ? ORDER BY s.start_minute, s.id"_s,
              {isoDate(date), staffCode});
    QList<SlotRow> rows;
    while (query.next()) {
        SlotRow slot = slotFrom(query);
        // An empty statuses list keeps every slot, just as an empty staffCode selects all staff.
        if (statuses.isEmpty() || statuses.contains(slot.status))
            rows.append(std::move(slot));
    }
    return rows;
}

bool ServiceStore::updateSlotIf(const SlotRow &expected, const SlotRow &s)
{
    // Matches on the id plus the status, staff and start minute read earlier. If another writer
    // changed any of these, no row matches and the update returns false.
    const QSqlQuery query =
        run(u"UPDATE slots SET start_minute = ?, end_minute = ?, staff_code = ?, status = ?, "
            "action_status = ?, reason = ?, is_adjustable = ?, therapist_start = ?, therapist_end = ? "
            "WHERE id = ? AND status = ? AND staff_code = ? AND start_minute = ?"_s,
            {s.startMinute, s.endMinute, s.staffCode, s.status, textOrNull(s.actionStatus), textOrNull(s.reason),
             textOrNull(s.isAdjustable), timeOrNull(s.therapistStart), timeOrNull(s.therapistEnd), s.id,
             expected.status, expected.staffCode, expected.startMinute});
    return query.numRowsAffected() == 1;
}

std::optional<SlotRow> ServiceStore::openSlotStartingBetween(const QDate &date, int fromMinute, int toMinute)
{
    // BETWEEN includes both ends, so fromMinute 540 and toMinute 600 take slots starting at 540 or
    // at 600; the earliest yet-to-start slot wins.
    QSqlQuery query = run(u"SELECT "_s + kSlotColumns +
                              u"WHERE s.slot_date = ? AND s.start_minute BETWEEN ? AND ? "
                              "AND s.status = ? ORDER BY s.start_minute LIMIT 1"_s,
                          {isoDate(date), fromMinute, toMinute, slot_status::yetToStart});
    if (!query.next())
        return std::nullopt;
    return slotFrom(query);
}

qint64 ServiceStore::insertLeave(const LeaveRow &l)
{
    // Returns the new id through RETURNING, or 0 when none comes back.
    QSqlQuery query = run(u"INSERT INTO leaves (staff_code, leave_type, applied_on, leave_from, leave_to, days, "
                          "reason, status, remarks) VALUES (?,?,?,?,?,?,?,?,?) RETURNING id"_s,
                          {l.staffCode, l.leaveType, isoDate(l.appliedOn), isoDate(l.from), isoDate(l.to), l.days,
                           l.reason, l.status, textOrNull(l.remarks)});
    return query.next() ? query.value(0).toLongLong() : 0;
}

// A leave overlaps the range when it starts on or before to and ends on or after from: a leave
// from day 3 to day 5 overlaps the range day 5 to day 9.
QList<LeaveRow> ServiceStore::leavesOverlapping(const QDate &from, const QDate &to, const QString &staffCode)
{
    // ISO dates compare correctly as text.
    QSqlQuery query = staffCode.isEmpty()
        ? run(u"SELECT "_s + kLeaveColumns +
                  u"WHERE l.leave_from <= ? AND l.leave_to >= ? ORDER BY l.leave_from, l.id"_s,
              {isoDate(to), isoDate(from)})
        : run(u"SELECT "_s + kLeaveColumns +
                  u"WHERE l.leave_from <= ? AND l.leave_to >= ? AND l.staff_code = ? "
                  "ORDER BY l.leave_from, l.id"_s,
              {isoDate(to), isoDate(from), staffCode});
    QList<LeaveRow> rows;
    while (query.next()) {
        LeaveRow l;
        l.id = query.value(0).toLongLong();
        l.staffCode = query.value(1).toString();
        l.staffName = query.value(2).toString();
        l.leaveType = query.value(3).toString();
        // Leave dates are read back with the same fixed format they were written in.
        l.appliedOn = QDate::fromString(query.value(4).toString(), kDateFormat);
        l.from = QDate::fromString(query.value(5).toString(), kDateFormat);
        l.to = QDate::fromString(query.value(6).toString(), kDateFormat);
        // Read as a double, so fractional day counts are kept.
        l.days = query.value(7).toDouble();
        l.reason = query.value(8).toString();
        l.status = query.value(9).toString();
        l.remarks = query.value(10).toString();
        rows.append(std::move(l));
    }
    return rows;
}

QList<DayCounts> ServiceStore::dayCounts(const QString &staffCode, const QDate &from, const QDate &to)
{
    // Gives one row per date that has slots: the total, then the completed, cancelled and
    // Assessment-type counts. BETWEEN includes both end dates, and dates with no slots are left
    // out of the list.
    QSqlQuery query =
        run(u"SELECT slot_date, COUNT(*), "
            "SUM(CASE WHEN status = ? THEN 1 ELSE 0 END), "
            "SUM(CASE WHEN status = ? THEN 1 ELSE 0 END), "
            "SUM(CASE WHEN slot_type = ? THEN 1 ELSE 0 END) "
            "FROM slots WHERE staff_code = ? AND slot_date BETWEEN ? AND ? "
            "GROUP BY slot_date ORDER BY slot_date"_s,
            {slot_status::completed, slot_status::cancelled, u"Assessment"_s, staffCode, isoDate(from), isoDate(to)});
    QList<DayCounts> rows;
    while (query.next()) {
        rows.append({QDate::fromString(query.value(0).toString(), kDateFormat), query.value(1).toInt(),
                     query.value(2).toInt(), query.value(3).toInt(), query.value(4).toInt()});
    }
    return rows;
}

} // namespace solvanta::service

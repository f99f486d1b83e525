/*
 * Writes audit events into audit_events and reads them back in two ways: one slot's history of
 * session changes with the acting staff member's name, or every event in a range of days for
 * export. Times are stored as text in kStoredFormat, whose text order is time order, so day bounds
 * can be compared as strings.
 */
#include "audit_trail.h"

#include "sql_connection.h"

using namespace Qt::StringLiterals;

namespace solvanta::service {

namespace {

// The service clock's local time, to the second; written so that text order is time order.
const QString kStoredFormat = u"yyyy-MM-dd HH:mm:ss"_s;

QVariant idOrNull(qint64 id)
{
    // Ids of 0 or less are stored as NULL, so they read back as 0.
    return id > 0 ? QVariant(id) : QVariant();
}

} // namespace

AuditTrail::AuditTrail(SqlConnection &db) : m_db(db) {}

void AuditTrail::record(const AuditEvent &event, const QDateTime &at)
{
    // A text left out is bound as NULL: stored as empty.
    m_db.run(u"INSERT INTO audit_events (at, staff_code, user_type, action, slot_id, leave_id, detail, "
             "client_address) VALUES (?, COALESCE(?, ''), COALESCE(?, ''), ?, ?, ?, COALESCE(?, ''), "
             "COALESCE(?, ''))"_s,
             {at.toString(kStoredFormat), event.staffCode, event.userType, event.action, idOrNull(event.slotId),
              idOrNull(event.leaveId), event.detail, event.client});
}

QList<AuditRow> AuditTrail::slotHistory(qint64 slotId)
{
    // Only these six session actions make up a slot's history; refusals and other events with a
    // slot id are left out. The IN list's six placeholders must match this list's length.
    const QStringList actions{audit_action::started,          audit_action::completed,   audit_action::cancelled,
                              audit_action::therapistChanged, audit_action::rescheduled, audit_action::resumed};
    QVariantList values{slotId};
    for (const QString &action : actions)
        values.append(action);
    // The LEFT JOIN keeps events whose staff code has no staff row, with an empty name. Ordering
    // by id gives insertion order.
    QSqlQuery query = m_db.run(u"SELECT a.at, a.staff_code, a.user_type, a.action, a.detail, st.name "
                               "FROM audit_events a LEFT JOIN staff st ON st.staff_code = a.staff_code "
                               "WHERE a.slot_id = ? AND a.action IN (?, ?, ?, ?, ?, ?) ORDER BY a.id"_s,
                               values);
    QList<AuditRow> rows;
    while (query.next()) {
        AuditRow row;
        row.at = QDateTime::fromString(query.value(0).toString(), kStoredFormat);
        row.event.staffCode = query.value(1).toString();
        row.event.userType = query.value(2).toString();
        row.event.action = query.value(3).toString();
        row.event.detail = query.value(4).toString();
        row.event.slotId = slotId;
        row.staffName = query.value(5).toString();
        rows.append(std::move(row));
    }
    return rows;
}

QList<AuditRow> AuditTrail::between(const QDate &from, const QDate &to)
{
    // The upper bound is the day after to, and it is exclusive, so the whole last day is included.
    // Equal from and to return every event of that day.
    QSqlQuery query = m_db.run(u"SELECT at, staff_code, user_type, action, slot_id, leave_id, detail, client_address "
                               "FROM audit_events WHERE at >= ? AND at < ? ORDER BY id"_s,
                               {from.toString(u"yyyy-MM-dd"_s), to.addDays(1).toString(u"yyyy-MM-dd"_s)});
    QList<AuditRow> rows;
    while (query.next()) {
        AuditRow row;
        row.at = QDateTime::fromString(query.value(0).toString(), kStoredFormat);
        // NULL slot and leave ids read back as 0.
        row.event = {query.value(1).toString(),   query.value(2).toString(),   query.value(3).toString(),
                     query.value(4).toLongLong(), query.value(5).toLongLong(), query.value(6).toString(),
                     query.value(7).toString()};
        rows.append(std::move(row));
    }
    return rows;
}

} // namespace solvanta::service

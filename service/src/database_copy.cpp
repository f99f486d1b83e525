/*
 * Copies a centre's rows from one database connection into another. copyDatabase first checks that
 * both sides report the same highest schema_migrations version and that the target has no staff.
 * It then runs copyTable for each entry of kTables, in order, inside one transaction on the
 * target. copyTable reads every row of the source table and replays it through a single
 * parameterised INSERT built from the source's own column names. On PostgreSQL targets it also
 * moves each serial column's sequence past the copied rows. The result is the total number of rows
 * inserted.
 */
#include "database_copy.h"

#include "sql_connection.h"

#include <QRegularExpression>
#include <QSqlRecord>
#include <QStringList>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace solvanta::service {

namespace {

// One table to copy, and the column whose PostgreSQL sequence must be moved past the copied
// values.
struct CopiedTable {
    QString name;
    QString serialColumn; // empty: none; else the identity whose counter must follow the rows
};

// Referenced tables first.
const QList<CopiedTable> kTables = {
    {u"staff"_s, {}},          {u"patients"_s, {}},   {u"reasons"_s, u"position"_s}, {u"slot_times"_s, u"position"_s},
    {u"generated_days"_s, {}}, {u"slots"_s, u"id"_s}, {u"leaves"_s, u"id"_s},        {u"audit_events"_s, u"id"_s},
};

qint64 copyTable(SqlConnection &from, SqlConnection &to, const CopiedTable &table)
{
    QSqlQuery rows = from.run(u"SELECT * FROM "_s + table.name);
    const QSqlRecord record = rows.record();
    QStringList columns;
    QStringList marks;
    // Only lower-case letters and underscores pass, so "slot_id" is accepted while "Slot2" stops
    // the whole copy.
    static const QRegularExpression plainName(u"^[a-z_]+$"_s);
    for (int i = 0; i < record.count(); ++i) {
        // The names come from the source file: only plain ones go into the statement.
        if (!plainName.match(record.fieldName(i)).hasMatch())
            throw std::runtime_error("the source database has an unexpected column in " + table.name.toStdString());
        columns.append(record.fieldName(i));
        marks.append(u"?"_s);
    }
    const QString insert =
        u"INSERT INTO %1 (%2) VALUES (%3)"_s.arg(table.name, columns.join(u", "_s), marks.join(u", "_s));
    qint64 count = 0;
    // Each source row becomes one INSERT on the target, with its values bound in the source's
    // column order.
    while (rows.next()) {
        QVariantList values;
        for (int i = 0; i < record.count(); ++i)
            values.append(rows.value(i));
        to.run(insert, values);
        ++count;
    }
    // With false as the third argument, the next value handed out is exactly MAX+1. For ids up to
    // 57 the next insert gets 58, and an empty table starts again at 1.
    if (!table.serialColumn.isEmpty() && to.isPostgres()) {
        to.run(u"SELECT setval(pg_get_serial_sequence('%1', '%2'), COALESCE(MAX(%2), 0) + 1, false) FROM %1"_s.arg(
            table.name, table.serialColumn));
    }
    return count;
}

} // namespace

qint64 copyDatabase(SqlConnection &from, SqlConnection &to)
{
    QSqlQuery versions = from.run(u"SELECT MAX(version) FROM schema_migrations"_s);
    QSqlQuery targetVersions = to.run(u"SELECT MAX(version) FROM schema_migrations"_s);
    // A NULL maximum reads as 0, so two databases with no recorded migrations count as the same
    // version.
    if (!versions.next() || !targetVersions.next() || versions.value(0).toInt() != targetVersions.value(0).toInt())
        throw std::runtime_error("the two databases are not at the same schema version");
    QSqlQuery staff = to.run(u"SELECT COUNT(*) FROM staff"_s);
    if (!staff.next() || staff.value(0).toInt() != 0)
        throw std::runtime_error("the target database already holds a centre; copy into an empty one");
    // Ends the count query on the target before the copying transaction opens on the same
    // connection.
    staff.finish();
    return to.inTransaction([&] {
        qint64 copied = 0;
        for (const CopiedTable &table : kTables)
            copied += copyTable(from, to, table);
        return copied;
    });
}

} // namespace solvanta::service

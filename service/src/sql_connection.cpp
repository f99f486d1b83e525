#include "sql_connection.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QUuid>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace solvanta::service {

namespace {

// Any fixed number; only instances of this service take it.
constexpr qint64 kSetupLockKey = 0x536f6c76616e7461; // "Solvanta"

// FNV-1a: the same on every instance and every run, unlike qHash.
qint64 stableHash(const QString &text)
{
    quint64 hash = 14695981039346656037ULL;
    for (const char byte : text.toUtf8()) {
        hash ^= quint8(byte);
        hash *= 1099511628211ULL;
    }
    return qint64(hash);
}

} // namespace

SqlConnection::SqlConnection()
    : m_connectionName(u"solvanta-service-"_s + QUuid::createUuid().toString(QUuid::WithoutBraces))
{}

SqlConnection::~SqlConnection()
{
    {
        QSqlDatabase db = QSqlDatabase::database(m_connectionName, false);
        if (db.isValid())
            db.close();
    }
    QSqlDatabase::removeDatabase(m_connectionName);
}

bool SqlConnection::open(const DatabaseTarget &target, const QString &password)
{
    m_target = target;
    if (isPostgres()) {
        if (!QSqlDatabase::isDriverAvailable(u"QPSQL"_s)) {
            m_lastError = u"Qt's PostgreSQL driver is not installed (Debian: libqt6sql6-psql)"_s;
            return false;
        }
        QSqlDatabase db = QSqlDatabase::addDatabase(u"QPSQL"_s, m_connectionName);
        db.setHostName(target.host);
        db.setPort(target.port);
        db.setUserName(target.user);
        db.setDatabaseName(target.name);
        // Empty: libpq looks in ~/.pgpass (or PGPASSFILE) itself.
        db.setPassword(password);
        db.setConnectOptions(u"connect_timeout=5;application_name=solvanta-service"_s);
        if (!db.open()) {
            m_lastError = u"cannot connect to %1: %2"_s.arg(target.describe(), db.lastError().text().trimmed());
            return false;
        }
        // "table does not exist, skipping" and the like would only clutter the service's console.
        QSqlQuery(db).exec(u"SET client_min_messages TO warning"_s);
        return true;
    }
    QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, m_connectionName);
    db.setDatabaseName(target.inMemory() ? u":memory:"_s : target.path);
    db.setConnectOptions(u"QSQLITE_BUSY_TIMEOUT=5000"_s);
    if (!db.open()) {
        m_lastError = db.lastError().text();
        return false;
    }
    try {
        if (!target.inMemory()) {
            run(u"PRAGMA journal_mode=WAL"_s);
            run(u"PRAGMA synchronous=NORMAL"_s);
        }
        run(u"PRAGMA foreign_keys=ON"_s);
    } catch (const std::exception &error) {
        m_lastError = QString::fromUtf8(error.what());
        return false;
    }
    return true;
}

bool SqlConnection::execute(QSqlQuery &query, const QString &sql, const QVariantList &values)
{
    query.setForwardOnly(true);
    // Statements without values are not prepared: PostgreSQL cannot prepare BEGIN or a lock.
    if (values.isEmpty())
        return query.exec(sql);
    if (!query.prepare(sql))
        return false;
    for (const QVariant &value : values)
        query.addBindValue(value);
    return query.exec();
}

bool SqlConnection::reconnect()
{
    QSqlDatabase db = QSqlDatabase::database(m_connectionName, false);
    if (QSqlQuery probe(db); db.isOpen() && probe.exec(u"SELECT 1"_s))
        return false; // the connection is fine: the statement itself failed
    db.close();
    if (!db.open())
        return false;
    QSqlQuery(db).exec(u"SET client_min_messages TO warning"_s);
    return true;
}

QSqlQuery SqlConnection::run(const QString &sql, const QVariantList &values)
{
    QSqlQuery query(QSqlDatabase::database(m_connectionName, false));
    if (execute(query, sql, values))
        return query;
    // A server restart or fail-over ends the connection. Outside a transaction nothing is
    // lost with it, so connect again and send the statement once more.
    if (isPostgres() && !m_inTransaction && reconnect()) {
        QSqlQuery again(QSqlDatabase::database(m_connectionName, false));
        if (execute(again, sql, values))
            return again;
        query = std::move(again);
    }
    throw std::runtime_error("query failed: " + query.lastError().text().toStdString());
}

void SqlConnection::begin()
{
    run(isPostgres() ? u"BEGIN"_s : u"BEGIN IMMEDIATE"_s);
    m_inTransaction = true;
}

void SqlConnection::commit()
{
    run(u"COMMIT"_s);
    m_inTransaction = false;
}

void SqlConnection::rollback()
{
    if (!m_inTransaction)
        return;
    m_inTransaction = false;
    QSqlQuery query(QSqlDatabase::database(m_connectionName, false));
    query.exec(u"ROLLBACK"_s); // a lost connection has ended the transaction already
}

void SqlConnection::lockKey(const QString &key)
{
    if (isPostgres())
        run(u"SELECT pg_advisory_xact_lock(?)"_s, {stableHash(key)});
}

void SqlConnection::lockSetup()
{
    if (isPostgres())
        run(u"SELECT pg_advisory_lock(?)"_s, {kSetupLockKey});
}

void SqlConnection::unlockSetup()
{
    if (isPostgres()) {
        QSqlQuery query(QSqlDatabase::database(m_connectionName, false));
        query.prepare(u"SELECT pg_advisory_unlock(?)"_s);
        query.addBindValue(kSetupLockKey);
        query.exec(); // a lost connection has let the lock go already
    }
}

} // namespace solvanta::service

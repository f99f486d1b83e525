#pragma once

#include "database_target.h"

#include <QSqlQuery>
#include <QString>
#include <QVariant>

#include <type_traits>

namespace solvanta::service {

// One connection to SQLite or PostgreSQL. Every statement is prepared with bound
// values; no SQL text is ever assembled from request data. Failures throw.
class SqlConnection
{
public:
    SqlConnection();
    ~SqlConnection();
    SqlConnection(const SqlConnection &) = delete;
    SqlConnection &operator=(const SqlConnection &) = delete;

    // False with a reason in lastError() when the database cannot be reached.
    bool open(const DatabaseTarget &target, const QString &password);
    [[nodiscard]] QString lastError() const { return m_lastError; }
    [[nodiscard]] bool isPostgres() const { return m_target.engine == DatabaseTarget::Engine::PostgreSQL; }
    [[nodiscard]] const DatabaseTarget &target() const { return m_target; }

    QSqlQuery run(const QString &sql, const QVariantList &values = {});

    // A write transaction: on SQLite it takes the write lock at once, so two writers never
    // deadlock upgrading; on PostgreSQL rows are locked as they are written.
    void begin();
    void commit();
    void rollback();
    template<typename Work>
    auto inTransaction(Work work)
    {
        begin();
        try {
            if constexpr (std::is_void_v<decltype(work())>) {
                work();
                commit();
            } else {
                auto result = work();
                commit();
                return result;
            }
        } catch (...) {
            rollback();
            throw;
        }
    }

    // Inside a transaction: writers of the same key, on any instance, wait for each
    // other until the transaction ends. SQLite's write lock already serialises them.
    void lockKey(const QString &key);
    // Start-up work two instances must not do at once (migrations, the seed).
    void lockSetup();
    void unlockSetup();

private:
    bool execute(QSqlQuery &query, const QString &sql, const QVariantList &values);
    bool reconnect();

    QString m_connectionName;
    DatabaseTarget m_target;
    QString m_lastError;
    bool m_inTransaction = false;
};

// Holds the set-up lock for a scope.
class SetupLock
{
public:
    explicit SetupLock(SqlConnection &db) : m_db(db) { m_db.lockSetup(); }
    ~SetupLock() { m_db.unlockSetup(); }
    SetupLock(const SetupLock &) = delete;
    SetupLock &operator=(const SetupLock &) = delete;

private:
    SqlConnection &m_db;
};

} // namespace solvanta::service

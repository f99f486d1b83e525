#pragma once

#include <QDateTime>
#include <QString>

namespace solvanta::service {

class SqlConnection;

// At most `limit` events per key within a sliding window, timed on the service's
// clock. The events are kept in the database, so every instance of the service
// counts against the same budget; expired ones are deleted as new ones come.
class SlidingWindowBudget
{
public:
    SlidingWindowBudget(SqlConnection &db, QString name, int limit, qint64 windowSeconds);

    // Seconds until one more event fits (at least 1 when it does not fit now); 0 when it fits.
    [[nodiscard]] qint64 waitSeconds(const QString &key, const QDateTime &now);
    // Within a transaction holding the key's lock, when other instances may count too.
    void record(const QString &key, const QDateTime &now);
    // Records the event when it fits; otherwise returns the wait without recording.
    // One transaction, so two instances never both take the last place.
    qint64 take(const QString &key, const QDateTime &now);

    [[nodiscard]] int limit() const { return m_limit; }
    [[nodiscard]] qint64 windowSeconds() const { return m_windowSeconds; }

private:
    SqlConnection &m_db;
    QString m_name;
    int m_limit;
    qint64 m_windowSeconds;
};

// Exponential back-off per key after repeated failures: the first
// `freeFailures` cost nothing, each further one locks the key for twice as
// long as the one before (up to `maxLockSeconds`). A success, or a quiet
// spell of `forgetAfterSeconds`, starts the count again. Kept in the database.
class FailureBackoff
{
public:
    struct Settings {
        int freeFailures = 5;
        qint64 firstLockSeconds = 2;
        qint64 maxLockSeconds = 300;
        qint64 forgetAfterSeconds = 15 * 60;
    };

    FailureBackoff(SqlConnection &db, Settings settings);

    // Seconds the key stays locked; 0 when it may try now.
    [[nodiscard]] qint64 waitSeconds(const QString &key, const QDateTime &now);
    void recordFailure(const QString &key, const QDateTime &now);
    void recordSuccess(const QString &key);

private:
    SqlConnection &m_db;
    Settings m_settings;
};

} // namespace solvanta::service

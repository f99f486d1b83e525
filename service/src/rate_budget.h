#pragma once

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>

namespace solvanta::service {

// At most `limit` events per key within a sliding window, timed on the
// service's clock. Keys whose events have all expired are forgotten, and the
// table never holds more than `maxKeys` keys, so a flood of new keys cannot
// grow it without bound.
class SlidingWindowBudget
{
public:
    SlidingWindowBudget(int limit, qint64 windowSeconds, qsizetype maxKeys = 10000);

    // Seconds until one more event fits (at least 1 when it does not fit now); 0 when it fits.
    [[nodiscard]] qint64 waitSeconds(const QString &key, const QDateTime &now);
    void record(const QString &key, const QDateTime &now);
    // Records the event when it fits; otherwise returns the wait without recording.
    qint64 take(const QString &key, const QDateTime &now);
    void forget(const QString &key) { m_events.remove(key); }

    [[nodiscard]] int limit() const { return m_limit; }
    [[nodiscard]] qint64 windowSeconds() const { return m_windowSeconds; }
    [[nodiscard]] qsizetype keyCount() const { return m_events.size(); }

private:
    void dropExpired(QList<QDateTime> &events, const QDateTime &now) const;
    void makeRoom(const QDateTime &now);

    int m_limit;
    qint64 m_windowSeconds;
    qsizetype m_maxKeys;
    QHash<QString, QList<QDateTime>> m_events;
};

// Exponential back-off per key after repeated failures: the first
// `freeFailures` cost nothing, each further one locks the key for twice as
// long as the one before (up to `maxLockSeconds`). A success, or a quiet
// spell of `forgetAfterSeconds`, starts the count again.
class FailureBackoff
{
public:
    struct Settings {
        int freeFailures = 5;
        qint64 firstLockSeconds = 2;
        qint64 maxLockSeconds = 300;
        qint64 forgetAfterSeconds = 15 * 60;
        qsizetype maxKeys = 10000;
    };

    explicit FailureBackoff(Settings settings);

    // Seconds the key stays locked; 0 when it may try now.
    [[nodiscard]] qint64 waitSeconds(const QString &key, const QDateTime &now);
    void recordFailure(const QString &key, const QDateTime &now);
    void recordSuccess(const QString &key) { m_entries.remove(key); }

    [[nodiscard]] qsizetype keyCount() const { return m_entries.size(); }

private:
    struct Entry {
        int failures = 0;
        QDateTime lastFailure;
        QDateTime lockedUntil;
    };

    void makeRoom(const QDateTime &now);

    Settings m_settings;
    QHash<QString, Entry> m_entries;
};

} // namespace solvanta::service

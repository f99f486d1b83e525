/*
 * Rate limits kept in database tables, so every instance of the service sees the same counts.
 * SlidingWindowBudget stores one row per event, and take checks and records under a per-key lock
 * in one transaction. FailureBackoff keeps one row per key with its failure count and lock expiry;
 * recordFailure updates that row and recordSuccess clears it.
 */
#include "rate_budget.h"

#include "sql_connection.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace solvanta::service {

namespace {

// Round up, so a caller told to wait N seconds is not refused again after N.
qint64 secondsUntil(qint64 nowMs, qint64 untilMs)
{
    const qint64 ms = untilMs - nowMs;
    // A remaining 1500 ms gives 2 seconds, 1000 ms gives 1, and an instant already past gives 0.
    return ms <= 0 ? 0 : (ms + 999) / 1000;
}

} // namespace

SlidingWindowBudget::SlidingWindowBudget(SqlConnection &db, QString name, int limit, qint64 windowSeconds)
    : m_db(db),
      m_name(std::move(name)),
      m_limit(std::max(1, limit)),
      m_windowSeconds(std::max<qint64>(1, windowSeconds))
{}

qint64 SlidingWindowBudget::waitSeconds(const QString &key, const QDateTime &now)
{
    const qint64 nowMs = now.toMSecsSinceEpoch();
    const qint64 windowMs = m_windowSeconds * 1000;
    // The newest `limit` events decide: the oldest of them has to leave the window first.
    QSqlQuery query = m_db.run(u"SELECT at_ms FROM budget_events WHERE budget = ? AND event_key = ? AND at_ms > ? "
                               "ORDER BY at_ms DESC LIMIT ?"_s,
                               {m_name, key, nowMs - windowMs, m_limit});
    int live = 0;
    qint64 oldest = 0;
    while (query.next()) {
        ++live;
        oldest = query.value(0).toLongLong();
    }
    if (live < m_limit)
        return 0;
    // With a limit of 3 over 60 s and events 50, 30 and 10 s ago, oldest is 50 s ago, so the wait
    // is 10 s.
    return std::max<qint64>(1, secondsUntil(nowMs, oldest + windowMs));
}

void SlidingWindowBudget::record(const QString &key, const QDateTime &now)
{
    const qint64 nowMs = now.toMSecsSinceEpoch();
    // Clears this budget's expired events for all keys, not just this one, which keeps the table
    // small.
    m_db.run(u"DELETE FROM budget_events WHERE budget = ? AND at_ms <= ?"_s, {m_name, nowMs - m_windowSeconds * 1000});
    m_db.run(u"INSERT INTO budget_events (budget, event_key, at_ms) VALUES (?, ?, ?)"_s, {m_name, key, nowMs});
}

qint64 SlidingWindowBudget::take(const QString &key, const QDateTime &now)
{
    return m_db.inTransaction([&] {
        // The lock serialises takers of the same key across instances, so the count waitSeconds
        // reads still holds when record inserts.
        m_db.lockKey(m_name + u'|' + key);
        const qint64 wait = waitSeconds(key, now);
        if (wait == 0)
            record(key, now);
        return wait;
    });
}

FailureBackoff::FailureBackoff(SqlConnection &db, Settings settings) : m_db(db), m_settings(settings) {}

qint64 FailureBackoff::waitSeconds(const QString &key, const QDateTime &now)
{
    const qint64 nowMs = now.toMSecsSinceEpoch();
    QSqlQuery query =
        m_db.run(u"SELECT locked_until_ms FROM failure_backoff WHERE failure_key = ? AND last_failure_ms > ?"_s,
                 {key, nowMs - m_settings.forgetAfterSeconds * 1000});
    // A row whose last failure is older than the forget period counts as absent, even before
    // recordFailure deletes it.
    return query.next() ? secondsUntil(nowMs, query.value(0).toLongLong()) : 0;
}

void FailureBackoff::recordFailure(const QString &key, const QDateTime &now)
{
    const qint64 nowMs = now.toMSecsSinceEpoch();
    m_db.inTransaction([&] {
        m_db.lockKey(u"backoff|"_s + key);
        // Quiet keys are forgotten: the table holds only the keys failing lately.
        m_db.run(u"DELETE FROM failure_backoff WHERE last_failure_ms <= ?"_s,
                 {nowMs - m_settings.forgetAfterSeconds * 1000});
        QSqlQuery query =
            m_db.run(u"SELECT failures, locked_until_ms FROM failure_backoff WHERE failure_key = ?"_s, {key});
        const bool known = query.next();
        const int failures = (known ? query.value(0).toInt() : 0) + 1;
        // While the failures stay within the free count, an earlier lock expiry is carried over
        // unchanged.
        qint64 lockedUntil = known ? query.value(1).toLongLong() : 0;
        const int over = failures - m_settings.freeFailures;
        if (over > 0) {
            // With the default settings, the sixth failure locks for 2 s and the seventh for 4 s;
            // the fourteenth would reach 512 s but is capped at 300. Capping the doublings at 30
            // keeps the shift in range.
            const int doublings = std::min(over - 1, 30);
            lockedUntil = nowMs + std::min(m_settings.firstLockSeconds << doublings, m_settings.maxLockSeconds) * 1000;
        }
        // Closes the read before the upsert runs on the same connection.
        query.finish();
        m_db.run(u"INSERT INTO failure_backoff (failure_key, failures, last_failure_ms, locked_until_ms) "
                 "VALUES (?, ?, ?, ?) ON CONFLICT (failure_key) DO UPDATE SET failures = excluded.failures, "
                 "last_failure_ms = excluded.last_failure_ms, locked_until_ms = excluded.locked_until_ms"_s,
                 {key, failures, nowMs, lockedUntil});
    });
}

void FailureBackoff::recordSuccess(const QString &key)
{
    m_db.run(u"DELETE FROM failure_backoff WHERE failure_key = ?"_s, {key});
}

} // namespace solvanta::service

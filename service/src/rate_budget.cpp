#include "rate_budget.h"

#include <algorithm>

namespace solvanta::service {

namespace {

qint64 secondsUntil(const QDateTime &now, const QDateTime &until)
{
    // Round up, so a caller told to wait N seconds is not refused again after N.
    const qint64 ms = now.msecsTo(until);
    return ms <= 0 ? 0 : (ms + 999) / 1000;
}

} // namespace

SlidingWindowBudget::SlidingWindowBudget(int limit, qint64 windowSeconds, qsizetype maxKeys)
    : m_limit(std::max(1, limit)),
      m_windowSeconds(std::max<qint64>(1, windowSeconds)),
      m_maxKeys(std::max<qsizetype>(1, maxKeys))
{}

void SlidingWindowBudget::dropExpired(QList<QDateTime> &events, const QDateTime &now) const
{
    const QDateTime horizon = now.addSecs(-m_windowSeconds);
    const auto firstLive =
        std::find_if(events.begin(), events.end(), [&](const QDateTime &at) { return at > horizon; });
    events.erase(events.begin(), firstLive);
}

qint64 SlidingWindowBudget::waitSeconds(const QString &key, const QDateTime &now)
{
    const auto it = m_events.find(key);
    if (it == m_events.end())
        return 0;
    dropExpired(*it, now);
    if (it->isEmpty()) {
        m_events.erase(it);
        return 0;
    }
    if (it->size() < m_limit)
        return 0;
    // The oldest event that keeps the window full has to leave it first.
    const QDateTime &oldest = it->at(it->size() - m_limit);
    return std::max<qint64>(1, secondsUntil(now, oldest.addSecs(m_windowSeconds)));
}

void SlidingWindowBudget::record(const QString &key, const QDateTime &now)
{
    if (!m_events.contains(key) && m_events.size() >= m_maxKeys)
        makeRoom(now);
    QList<QDateTime> &events = m_events[key];
    dropExpired(events, now);
    events.append(now);
    // Only the newest `limit` events decide anything.
    if (events.size() > m_limit)
        events.remove(0, events.size() - m_limit);
}

qint64 SlidingWindowBudget::take(const QString &key, const QDateTime &now)
{
    const qint64 wait = waitSeconds(key, now);
    if (wait == 0)
        record(key, now);
    return wait;
}

void SlidingWindowBudget::makeRoom(const QDateTime &now)
{
    for (auto it = m_events.begin(); it != m_events.end();) {
        dropExpired(*it, now);
        it = it->isEmpty() ? m_events.erase(it) : std::next(it);
    }
    if (m_events.size() < m_maxKeys)
        return;
    // Still full of live keys: the one that has been quiet longest goes.
    auto quietest = m_events.begin();
    for (auto it = m_events.begin(); it != m_events.end(); ++it) {
        if (it->last() < quietest->last())
            quietest = it;
    }
    m_events.erase(quietest);
}

FailureBackoff::FailureBackoff(Settings settings) : m_settings(settings) {}

qint64 FailureBackoff::waitSeconds(const QString &key, const QDateTime &now)
{
    const auto it = m_entries.find(key);
    if (it == m_entries.end())
        return 0;
    if (it->lastFailure.secsTo(now) >= m_settings.forgetAfterSeconds) {
        m_entries.erase(it);
        return 0;
    }
    return it->lockedUntil.isValid() ? secondsUntil(now, it->lockedUntil) : 0;
}

void FailureBackoff::recordFailure(const QString &key, const QDateTime &now)
{
    if (!m_entries.contains(key) && m_entries.size() >= m_settings.maxKeys)
        makeRoom(now);
    Entry &entry = m_entries[key];
    if (entry.lastFailure.isValid() && entry.lastFailure.secsTo(now) >= m_settings.forgetAfterSeconds)
        entry = Entry{};
    ++entry.failures;
    entry.lastFailure = now;
    const int over = entry.failures - m_settings.freeFailures;
    if (over > 0) {
        const int doublings = std::min(over - 1, 30);
        const qint64 lock = std::min(m_settings.firstLockSeconds << doublings, m_settings.maxLockSeconds);
        entry.lockedUntil = now.addSecs(lock);
    }
}

void FailureBackoff::makeRoom(const QDateTime &now)
{
    for (auto it = m_entries.begin(); it != m_entries.end();) {
        const bool stale = it->lastFailure.secsTo(now) >= m_settings.forgetAfterSeconds;
        it = stale ? m_entries.erase(it) : std::next(it);
    }
    if (m_entries.size() < m_settings.maxKeys)
        return;
    auto quietest = m_entries.begin();
    for (auto it = m_entries.begin(); it != m_entries.end(); ++it) {
        if (it->lastFailure < quietest->lastFailure)
            quietest = it;
    }
    m_entries.erase(quietest);
}

} // namespace solvanta::service

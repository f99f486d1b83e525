/*
 * Implements timers in two ways: SystemTimeSource fires callbacks with real QTimers, while
 * ManualTimeSource keeps a list of due times that advance() fires in order. In both, a heap bool
 * is shared between the timer and its TimerHandle. Clearing that bool is how cancellation and
 * one-shot completion become visible to either side.
 */
#include "core/time/time_source.h"

#include <QPointer>
#include <QTimer>

#include <algorithm>

namespace solvanta {

void TimerHandle::cancel()
{
    // A default handle has no flag, and a fired or cancelled timer has it false, so the cancel
    // callback runs at most once.
    if (!m_active || !*m_active)
        return;
    *m_active = false;
    if (m_onCancel && *m_onCancel)
        (*m_onCancel)();
}

QDateTime SystemTimeSource::now() const
{
    return QDateTime::currentDateTime();
}

TimerHandle SystemTimeSource::schedule(Duration interval, bool repeat, std::function<void()> fn)
{
    auto active = std::make_shared<bool>(true);
    auto *timer = new QTimer(this);
    timer->setSingleShot(!repeat);
    timer->setTimerType(Qt::CoarseTimer);
    QPointer<QTimer> guard(timer);
    QObject::connect(timer, &QTimer::timeout, this, [timer, active, repeat, fn = std::move(fn)] {
        if (!*active)
            return;
        // The flag is cleared before fn runs, so a cancel made from inside fn is a no-op.
        if (!repeat) {
            *active = false;
            timer->deleteLater();
        }
        fn();
    });
    timer->start(interval);
    return TimerHandle(active, [guard] {
        if (guard) {
            guard->stop();
            guard->deleteLater();
        }
    });
}

ManualTimeSource::ManualTimeSource(QDateTime start, QObject *parent) : TimeSource(parent), m_now(std::move(start)) {}

TimerHandle ManualTimeSource::schedule(Duration interval, bool repeat, std::function<void()> fn)
{
    auto active = std::make_shared<bool>(true);
    // seq breaks ties, so timers due at the same instant fire in the order they were scheduled.
    m_entries.push_back({m_now.addMSecs(interval.count()), m_seq++, interval, repeat, active, std::move(fn)});
    return TimerHandle(active);
}

int ManualTimeSource::pendingTimers() const
{
    return int(std::count_if(m_entries.begin(), m_entries.end(), [](const Entry &e) { return *e.active; }));
}

void ManualTimeSource::advance(Duration by)
{
    const QDateTime target = m_now.addMSecs(by.count());
    for (;;) {
        std::erase_if(m_entries, [](const Entry &e) { return !*e.active; });
        auto next = std::min_element(m_entries.begin(), m_entries.end(), [](const Entry &a, const Entry &b) {
            return a.due < b.due || (a.due == b.due && a.seq < b.seq);
        });
        // Example: from now=0, advance(1000) with a periodic 300 ms timer fires at 300, 600 and
        // 900, then stops because 1200 > 1000.
        if (next == m_entries.end() || next->due > target)
            break;
        m_now = next->due;
        // fn is copied first because fn() may call schedule, whose push_back can reallocate
        // m_entries and invalidate next.
        auto fn = next->fn;
        if (next->repeat) {
            // The interval is at least 1 ms, so a zero interval cannot loop forever inside one
            // advance.
            next->due = next->due.addMSecs(std::max<qint64>(1, next->interval.count()));
            next->seq = m_seq++;
        } else {
            *next->active = false;
        }
        fn();
    }
    m_now = target;
}

} // namespace solvanta

#pragma once

#include <QDateTime>
#include <QObject>

#include <QCoroTask>

#include <chrono>
#include <coroutine>
#include <functional>
#include <memory>

namespace solvanta {

// A cancellable handle to a timer of a TimeSource. Copies share the same timer.
class TimerHandle
{
public:
    TimerHandle() = default;
    explicit TimerHandle(std::shared_ptr<bool> active, std::function<void()> onCancel = {})
        : m_active(std::move(active)),
          m_onCancel(std::make_shared<std::function<void()>>(std::move(onCancel)))
    {}

    void cancel();
    [[nodiscard]] bool isActive() const { return m_active && *m_active; }

private:
    std::shared_ptr<bool> m_active;
    std::shared_ptr<std::function<void()>> m_onCancel;
};

// The one clock of the app: local "now", one-shot and periodic timers and an awaitable sleep.
class TimeSource : public QObject
{
    Q_OBJECT
public:
    using Duration = std::chrono::milliseconds;

    using QObject::QObject;

    [[nodiscard]] virtual QDateTime now() const = 0;
    TimerHandle singleShot(Duration delay, std::function<void()> fn) { return schedule(delay, false, std::move(fn)); }
    TimerHandle periodic(Duration interval, std::function<void()> fn)
    {
        return schedule(interval, true, std::move(fn));
    }

    struct SleepAwaiter {
        TimeSource *source;
        Duration delay;
        bool await_ready() const noexcept { return delay.count() <= 0; }
        void await_suspend(std::coroutine_handle<> h) const
        {
            source->singleShot(delay, [h] { h.resume(); });
        }
        void await_resume() const noexcept {}
    };

    [[nodiscard]] SleepAwaiter sleep(Duration delay) { return SleepAwaiter{this, delay}; }

protected:
    // Runs `fn` after `interval`, and every `interval` after that when `repeat`.
    virtual TimerHandle schedule(Duration interval, bool repeat, std::function<void()> fn) = 0;
};

class SystemTimeSource : public TimeSource
{
    Q_OBJECT
public:
    using TimeSource::TimeSource;

    [[nodiscard]] QDateTime now() const override;

protected:
    TimerHandle schedule(Duration interval, bool repeat, std::function<void()> fn) override;
};

// Virtual time for tests: nothing happens until advance() moves the clock.
class ManualTimeSource : public TimeSource
{
    Q_OBJECT
public:
    explicit ManualTimeSource(QDateTime start, QObject *parent = nullptr);

    [[nodiscard]] QDateTime now() const override { return m_now; }

    // Moves the clock forward, firing every timer that falls due on the way, in order.
    void advance(Duration by);
    void setNow(const QDateTime &now) { m_now = now; }
    [[nodiscard]] int pendingTimers() const;

private:
    struct Entry {
        QDateTime due;
        quint64 seq;
        Duration interval;
        bool repeat;
        std::shared_ptr<bool> active;
        std::function<void()> fn;
    };
    TimerHandle schedule(Duration interval, bool repeat, std::function<void()> fn) override;

    QDateTime m_now;
    quint64 m_seq = 0;
    std::vector<Entry> m_entries;
};

} // namespace solvanta

/*
 * Runs a first-in-first-out queue of texts with at most one current. show appends and starts the
 * text at once when nothing is showing; dismiss ends the current one and promotes the next.
 * showNext arms a one-shot timer on the time source that calls dismiss.
 */
#include "utils/extensions/message_queue.h"

namespace solvanta {

MessageQueue::MessageQueue(TimeSource &time, std::chrono::milliseconds duration, QObject *parent)
    : QObject(parent),
      m_time(time),
      m_duration(duration)
{}

MessageQueue::~MessageQueue()
{
    // The timer's callback captures this, so it is cancelled before the queue goes away.
    m_timer.cancel();
}

void MessageQueue::show(const QString &message)
{
    m_pending.append(message);
    if (m_showing) {
        Q_EMIT pendingCountChanged();
        return;
    }
    showNext();
}

void MessageQueue::dismiss()
{
    if (!m_showing)
        return;
    m_timer.cancel();
    m_showing = false;
    m_current.clear();
    if (m_pending.isEmpty()) {
        Q_EMIT currentChanged();
        return;
    }
    showNext();
}

void MessageQueue::clear()
{
    const bool hadPending = !m_pending.isEmpty();
    m_pending.clear();
    if (hadPending)
        Q_EMIT pendingCountChanged();
    dismiss();
}

void MessageQueue::showNext()
{
    m_current = m_pending.takeFirst();
    m_showing = true;
    ++m_serial;
    // A zero or negative duration arms no timer, so the text stays until dismiss or clear.
    if (m_duration.count() > 0)
        m_timer = m_time.singleShot(m_duration, [this] { dismiss(); });
    Q_EMIT pendingCountChanged();
    Q_EMIT currentChanged();
}

} // namespace solvanta

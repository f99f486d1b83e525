#include "global/helper/polling_gate.h"

namespace solvanta {

const state::Provider<std::shared_ptr<PollingGate>> pollingGateProvider{
    QStringLiteral("pollingGateProvider"), [](const state::Ref &) { return std::make_shared<PollingGate>(); }, false};

void PollingGate::setShown(bool shown)
{
    m_shown = shown;
    update();
}

void PollingGate::setLocked(bool locked)
{
    m_locked = locked;
    update();
}

void PollingGate::update()
{
    const bool open = m_shown && !m_locked;
    if (open == m_open)
        return;
    m_open = open;
    if (!open)
        return;
    // A refresh may end a poll and add its next one: call a copy.
    const auto polls = m_polls;
    for (const auto &[id, refresh] : polls)
        refresh();
}

void PollingGate::follow(QWindow *window)
{
    if (m_window)
        disconnect(m_window, nullptr, this, nullptr);
    m_window = window;
    if (!window)
        return;
    const auto update = [this](QWindow::Visibility visibility) {
        setShown(visibility != QWindow::Hidden && visibility != QWindow::Minimized);
    };
    // Only changes count: a window that is still being shown has not been hidden by anyone.
    connect(window, &QWindow::visibilityChanged, this, update);
}

quint64 PollingGate::addPoll(std::function<void()> refresh)
{
    const quint64 id = m_nextId++;
    m_polls.emplace(id, std::move(refresh));
    return id;
}

void PollingGate::removePoll(quint64 id)
{
    m_polls.erase(id);
}

} // namespace solvanta

#pragma once

#include "core/state/providers.h"

#include <QObject>
#include <QPointer>
#include <QWindow>

#include <functional>
#include <map>

namespace solvanta {

// Whether lists poll: not while nobody can see them, that is while the window is hidden or
// minimised or the app is locked. On opening, every polling list fetches at once.
class PollingGate : public QObject
{
    Q_OBJECT

public:
    [[nodiscard]] bool isOpen() const { return m_open; }
    // Whether the window can be seen; it follows the window once follow() was called.
    void setShown(bool shown);
    void setLocked(bool locked);
    // From now on shown while the window is shown and not minimised.
    void follow(QWindow *window);

    // A list that polls, with how to fetch it again; the id takes it off.
    quint64 addPoll(std::function<void()> refresh);
    void removePoll(quint64 id);

private:
    void update();

    bool m_open = true;
    bool m_shown = true;
    bool m_locked = false;
    QPointer<QWindow> m_window;
    std::map<quint64, std::function<void()>> m_polls;
    quint64 m_nextId = 1;
};

extern const state::Provider<std::shared_ptr<PollingGate>> pollingGateProvider;

} // namespace solvanta

#pragma once

#include "core/state/providers.h"

#include <QObject>
#include <QPointer>
#include <QWindow>

#include <functional>
#include <map>

namespace solvanta {

// Whether lists poll: not while nobody can see them. The window's visibility opens and closes it;
// on opening, every polling list fetches at once.
class PollingGate : public QObject
{
    Q_OBJECT

public:
    [[nodiscard]] bool isOpen() const { return m_open; }
    void setOpen(bool open);
    // From now on open while the window is shown and not minimised.
    void follow(QWindow *window);

    // A list that polls, with how to fetch it again; the id takes it off.
    quint64 addPoll(std::function<void()> refresh);
    void removePoll(quint64 id);

private:
    bool m_open = true;
    QPointer<QWindow> m_window;
    std::map<quint64, std::function<void()>> m_polls;
    quint64 m_nextId = 1;
};

extern const state::Provider<std::shared_ptr<PollingGate>> pollingGateProvider;

} // namespace solvanta

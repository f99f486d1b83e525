#pragma once

#include "core/state/providers.h"
#include "core/time/time_source.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QWindow>

namespace solvanta {

class PrivacySettings;
class PollingGate;
class UserSession;

// Locks the app over a signed-in user's screens: at once (Ctrl+L) or after the chosen time
// without keyboard or pointer input in the window. While locked, lists do not poll. It lifts only
// once the user is signed out (the stored user cleared) or has answered for themselves.
class AppLock : public QObject
{
    Q_OBJECT

public:
    // Wrong answers on the lock before the user is signed out.
    static constexpr int allowedTries = 5;

    explicit AppLock(state::ProviderContainer &container);
    ~AppLock() override;
    AppLock(const AppLock &) = delete;
    AppLock &operator=(const AppLock &) = delete;

    // From now on the window's input keeps the app open and Ctrl+L locks it.
    void watch(QWindow *window);

    [[nodiscard]] bool isLocked() const { return m_locked; }
    // Only a signed-in user's screens are locked.
    void lock();
    void unlock();
    // A wrong answer on the lock. True for the last allowed one: the user is to be signed out.
    bool wrongTry();

Q_SIGNALS:
    void lockedChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void noteInput();
    // The idle timer, due when the chosen time has passed since the last input.
    void arm();
    void idleTimeout();
    [[nodiscard]] TimeSource::Duration limit() const;

    state::ProviderContainer &m_container;
    std::shared_ptr<PrivacySettings> m_settings;
    std::shared_ptr<PollingGate> m_gate;
    std::shared_ptr<UserSession> m_session;
    QPointer<QWindow> m_window;
    QDateTime m_lastInput;
    TimerHandle m_idle;
    bool m_locked = false;
    int m_tries = 0;
};

extern const state::Provider<std::shared_ptr<AppLock>> appLockProvider;

} // namespace solvanta

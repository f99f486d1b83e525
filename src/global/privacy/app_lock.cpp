/*
 * Locks the app after idle time or on Ctrl+L. An event filter on the watched window records input,
 * and a single timer detects idleness. arm schedules that timer from the last input, and
 * idleTimeout re-arms when input came meanwhile. lock and unlock also close and open the polling
 * gate. A change of lock time re-arms, and a sign-out unlocks.
 */
#include "global/privacy/app_lock.h"

#include "global/helper/polling_gate.h"
#include "global/privacy/privacy_settings.h"
#include "global/user/user_notifier.h"
#include "global/user/user_session.h"

#include <QKeyEvent>

namespace solvanta {

const state::Provider<std::shared_ptr<AppLock>> appLockProvider{
    QStringLiteral("appLockProvider"), [](const state::Ref &ref) { return std::make_shared<AppLock>(ref.container()); },
    false};

AppLock::AppLock(state::ProviderContainer &container)
    : m_container(container),
      m_settings(container.read(privacySettingsProvider)),
      m_gate(container.read(pollingGateProvider)),
      m_session(container.read(userSessionProvider)),
      m_lastInput(container.time().now())
{
    // A new lock time re-arms at once, counting from the last input rather than from the change.
    connect(m_settings.get(), &PrivacySettings::lockAfterMinutesChanged, this, &AppLock::arm);
    // Signed out, by the lock or by the service, nobody is left to lock out.
    connect(m_session.get(), &UserSession::signedOut, this, &AppLock::unlock);
}

AppLock::~AppLock()
{
    m_idle.cancel();
}

void AppLock::watch(QWindow *window)
{
    if (m_window)
        m_window->removeEventFilter(this);
    m_window = window;
    if (window)
        window->installEventFilter(this);
    noteInput();
    arm();
}

void AppLock::lock()
{
    const auto user = m_container.read(userProvider);
    // Without a signed-in user, or when already locked, nothing happens. Locking resets the
    // wrong-answer count.
    if (m_locked || !user || !user->isLogin)
        return;
    m_idle.cancel();
    m_locked = true;
    m_tries = 0;
    m_gate->setLocked(true);
    Q_EMIT lockedChanged();
}

void AppLock::unlock()
{
    if (!m_locked)
        return;
    m_locked = false;
    // The idle count restarts from now. Otherwise the old mark would make the timer fire straight
    // after unlocking.
    noteInput();
    arm();
    m_gate->setLocked(false);
    Q_EMIT lockedChanged();
}

bool AppLock::wrongTry()
{
    // With five allowed tries, the fifth wrong answer returns true. The count resets only on the
    // next lock.
    return ++m_tries >= allowedTries;
}

bool AppLock::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto *key = static_cast<QKeyEvent *>(event);
        // Exactly Ctrl alone: Ctrl+Shift+L does not lock. The key is swallowed only if the lock
        // took effect; otherwise it counts as input.
        if (key->key() == Qt::Key_L && key->modifiers() == Qt::ControlModifier && !m_locked) {
            lock();
            if (m_locked)
                return true;
        }
        noteInput();
        break;
    }
    case QEvent::KeyRelease:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TabletPress:
        noteInput();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void AppLock::noteInput()
{
    m_lastInput = m_container.time().now();
}

TimeSource::Duration AppLock::limit() const
{
    return std::chrono::minutes(m_settings->lockAfterMinutes());
}

void AppLock::arm()
{
    m_idle.cancel();
    // A limit of 0 minutes is Off, and then no timer runs.
    if (m_locked || !m_window || limit().count() == 0)
        return;
    // One timer for the whole idle time: input only moves the mark, and the timer, when it fires
    // early, waits for what is left.
    const TimeSource::Duration left = limit() - TimeSource::Duration(m_lastInput.msecsTo(m_container.time().now()));
    // With a 10-minute limit and input 4 minutes ago, the timer fires in 6 minutes. An overdue
    // mark clamps to 0, so it fires at once.
    m_idle = m_container.time().singleShot(std::max(left, TimeSource::Duration(0)), [this] { idleTimeout(); });
}

void AppLock::idleTimeout()
{
    // Input after arming moved the mark, so the timer only waits again for what is left.
    if (TimeSource::Duration(m_lastInput.msecsTo(m_container.time().now())) < limit()) {
        arm();
        return;
    }
    lock();
    if (!m_locked) {
        // Nobody to lock out yet: count again from now.
        noteInput();
        arm();
    }
}

} // namespace solvanta

/*
 * Gives QML one singleton per engine over the state container that install() tied to that engine.
 * create() looks the container up, the constructor reads the router and toaster once, and
 * clearUser, userLogout and confirmExit pass QML's calls on.
 */
#include "global/helper/app_scope.h"

#include "core/state/engine_container.h"
#include "global/action/exit_confirmation.h"
#include "global/user/user_logout.h"
#include "global/user/user_notifier.h"

#include <QQmlEngine>

namespace solvanta {

void AppScope::install(QQmlEngine *engine, state::ProviderContainer *container)
{
    state::installContainer(engine, container);
}

AppScope *AppScope::create(QQmlEngine *qmlEngine, QJSEngine *)
{
    auto *container = state::containerOf(qmlEngine);
    // Checked only in debug builds, where a missing install() stops here.
    Q_ASSERT_X(container, "AppScope", "AppScope::install() must run before the QML is loaded");
    return new AppScope(container);
}

AppScope::AppScope(state::ProviderContainer *container) : m_container(container)
{
    // The root watches the router for the whole run, so one router serves it.
    m_routerWatch = m_container->listen(appRouterProvider, [] {});
    m_router = m_container->read(appRouterProvider);
    m_toaster = m_container->read(toasterProvider);
}

bool AppScope::clearUser()
{
    return m_container->notifier(userProvider)->clearUser();
}

void AppScope::userLogout(QQuickItem *screen)
{
    solvanta::userLogout(screen);
}

void AppScope::confirmExit(QQuickItem *screen)
{
    // Held weakly, so the dialog's callback calls leave() only while the router still exists.
    std::weak_ptr<AppRouter> router = m_router;
    solvanta::confirmExit(screen, [router] {
        if (auto alive = router.lock())
            alive->leave();
    });
}

} // namespace solvanta

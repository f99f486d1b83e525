#include "app_scope.h"

#include "../../features/authentication/application/user_notifier.h"
#include "../../features/splash/splash_services.h"

#include <QHash>
#include <QQmlEngine>

namespace solvanta {

namespace {
QHash<QQmlEngine *, QPointer<state::ProviderContainer>> &registry()
{
    static QHash<QQmlEngine *, QPointer<state::ProviderContainer>> engines;
    return engines;
}
} // namespace

void AppScope::install(QQmlEngine *engine, state::ProviderContainer *container)
{
    registry().insert(engine, container);
    QObject::connect(engine, &QObject::destroyed, [engine] { registry().remove(engine); });
}

state::ProviderContainer *AppScope::containerOf(QQmlEngine *engine)
{
    return registry().value(engine);
}

state::ProviderContainer *AppScope::containerOf(const QObject *qmlObject)
{
    return containerOf(qmlEngine(qmlObject));
}

AppScope *AppScope::create(QQmlEngine *qmlEngine, QJSEngine *)
{
    auto *container = containerOf(qmlEngine);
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

void AppScope::startRouting()
{
    SplashServices::isLogin(*m_container, m_router);
}

bool AppScope::clearUser()
{
    return m_container->notifier(userProvider)->clearUser();
}

} // namespace solvanta

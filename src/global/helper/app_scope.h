#pragma once

#include "core/routes/app_router.h"
#include "core/state/provider_container.h"
#include "global/helper/toaster.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QQuickItem;
class QJSEngine;

namespace solvanta {

// What QML reaches of the state container: one per QML engine, made when the engine loads the app.
class AppScope : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(solvanta::AppRouter *router READ router CONSTANT)
    Q_PROPERTY(solvanta::Toaster *toaster READ toaster CONSTANT)

public:
    static AppScope *create(QQmlEngine *qmlEngine, QJSEngine *jsEngine);
    // Ties a container to an engine; call before loading any QML into it.
    static void install(QQmlEngine *engine, state::ProviderContainer *container);

    [[nodiscard]] AppRouter *router() const { return m_router.get(); }
    [[nodiscard]] Toaster *toaster() const { return m_toaster.get(); }

    // Clears the stored user; true when it is gone.
    Q_INVOKABLE bool clearUser();
    // The sign-out, confirmed in a dialog over `screen`.
    Q_INVOKABLE void userLogout(QQuickItem *screen);
    // Leaving the app from any screen, confirmed in a dialog over `screen`.
    Q_INVOKABLE void confirmExit(QQuickItem *screen);

private:
    explicit AppScope(state::ProviderContainer *container);

    state::ProviderContainer *m_container;
    state::ProviderSubscription m_routerWatch;
    std::shared_ptr<AppRouter> m_router;
    std::shared_ptr<Toaster> m_toaster;
};

} // namespace solvanta

#include "core/routes/app_router.h"

#include <QLoggingCategory>

namespace solvanta {

Q_LOGGING_CATEGORY(lcRouter, "solvanta.router")

const state::Provider<std::shared_ptr<AppRouter>> appRouterProvider{
    QStringLiteral("appRouterProvider"), [](state::Ref) { return std::make_shared<AppRouter>(); }};

AppRouter::AppRouter(QObject *parent) : QObject(parent)
{
    m_stack.push_back({m_nextId++, QStringLiteral("SplashRoute"), {}});
}

const RouteDefinition *AppRouter::checkedRoute(const QString &name, const QVariantMap &args) const
{
    const RouteDefinition *definition = findRoute(name);
    if (!definition) {
        qCCritical(lcRouter) << "no route named" << name;
        return nullptr;
    }
    const QStringList missing = missingRouteArgs(*definition, args);
    if (!missing.isEmpty()) {
        // A programming error: refuse the navigation instead of building a broken page.
        qCCritical(lcRouter) << "route" << name << "opened without its required arguments" << missing;
        return nullptr;
    }
    return definition;
}

void AppRouter::navigate(const QString &name, const QVariantMap &args)
{
    const RouteDefinition *definition = checkedRoute(name, args);
    if (!definition)
        return;
    for (size_t i = 0; i < m_stack.size(); ++i) {
        if (m_stack[i].name == name) {
            const int above = int(m_stack.size() - i - 1);
            if (above > 0) {
                const int transition = topTransition();
                m_stack.resize(i + 1);
                Q_EMIT popped(above, transition);
                Q_EMIT depthChanged();
            }
            return;
        }
    }
    m_stack.push_back({m_nextId++, name, args});
    Q_EMIT pushed(m_stack.back().id, name, definition->pageUrl(), pageProperties(*definition, args),
                  int(definition->transition));
    Q_EMIT depthChanged();
}

void AppRouter::replaceAll(const QString &name, const QVariantMap &args)
{
    const RouteDefinition *definition = checkedRoute(name, args);
    if (!definition)
        return;
    m_stack.clear();
    m_stack.push_back({m_nextId++, name, args});
    Q_EMIT replacedAll(m_stack.back().id, name, definition->pageUrl(), pageProperties(*definition, args),
                       int(definition->transition));
    Q_EMIT depthChanged();
}

void AppRouter::back()
{
    if (m_stack.empty())
        return;
    const int transition = topTransition();
    m_stack.pop_back();
    Q_EMIT popped(1, transition);
    Q_EMIT depthChanged();
    if (m_stack.empty())
        Q_EMIT lastRouteLeft();
}

void AppRouter::leave()
{
    if (m_stack.empty())
        return;
    const auto count = int(m_stack.size());
    m_stack.clear();
    Q_EMIT popped(count, int(RouteTransition::None));
    Q_EMIT depthChanged();
    Q_EMIT lastRouteLeft();
}

int AppRouter::topTransition() const
{
    const RouteDefinition *definition = m_stack.empty() ? nullptr : findRoute(m_stack.back().name);
    return int(definition ? definition->transition : RouteTransition::Slide);
}

QUrl AppRouter::pageUrl(const QString &name) const
{
    const RouteDefinition *definition = findPage(name);
    return definition ? definition->pageUrl() : QUrl();
}

QVariantMap AppRouter::pageProperties(const RouteDefinition &route, const QVariantMap &args)
{
    QVariantMap properties{{QStringLiteral("routeName"), route.name}, {QStringLiteral("screenName"), route.screen}};
    for (const QString &field : route.fields)
        properties.insert(field, args.value(field));
    return properties;
}

QStringList AppRouter::stackNames() const
{
    QStringList names;
    for (const auto &entry : m_stack)
        names << entry.name;
    return names;
}

QString AppRouter::argsText(int index) const
{
    if (index < 0 || index >= depth())
        return {};
    const Entry &entry = m_stack[size_t(index)];
    const RouteDefinition *definition = findRoute(entry.name);
    return definition ? routeArgsText(*definition, entry.args) : QString();
}

} // namespace solvanta

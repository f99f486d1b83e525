/*
 * Keeps the navigation stack as a vector of entries, each with an increasing id, a route name and
 * its argument map, seeded with the splash entry. Every change edits the vector first and then
 * emits pushed, popped or replacedAll followed by depthChanged, which the view mirrors;
 * lastRouteLeft follows whenever the stack becomes empty. Route rows come from the route table
 * lookups.
 */
#include "core/routes/app_router.h"

#include <QLoggingCategory>

namespace solvanta {

Q_LOGGING_CATEGORY(lcRouter, "solvanta.router")

const state::Provider<std::shared_ptr<AppRouter>> appRouterProvider{
    QStringLiteral("appRouterProvider"), [](const state::Ref &) { return std::make_shared<AppRouter>(); }};

AppRouter::AppRouter(QObject *parent) : QObject(parent)
{
    // The seed entry emits nothing: the view starts from startPage itself. It takes id 1.
    m_stack.push_back({m_nextId++, QString::fromLatin1(SplashRouteArgs::route), {}});
}

const RouteDefinition *AppRouter::knownRoute(const RouteDefinition *row, const char *name)
{
    if (!row)
        qCCritical(lcRouter) << "no route named" << QString::fromLatin1(name);
    return row;
}

bool AppRouter::complete(const RouteDefinition &route, const QVariantMap &args)
{
    const QStringList missing = missingRouteArgs(route, args);
    if (missing.isEmpty())
        return true;
    // A programming error (a required field given a null): refuse the navigation instead of
    // building a broken page.
    qCCritical(lcRouter) << "route" << route.name << "opened without its required arguments" << missing;
    return false;
}

void AppRouter::navigateTo(const RouteDefinition &route, const QVariantMap &args)
{
    // A refused navigation changes nothing and emits nothing.
    if (!complete(route, args))
        return;
    // Searches from the bottom, so the lowest entry with that name is returned to; its stored
    // arguments are kept and the new ones dropped. Stack [Splash, Dashboard, Profile, LeaveStatus]
    // and a navigation to Dashboard give i 1, above 2, and popped(2) with LeaveStatus's None
    // transition.
    for (size_t i = 0; i < m_stack.size(); ++i) {
        if (m_stack[i].name == route.name) {
            const int above = int(m_stack.size() - i - 1);
            if (above > 0) {
                // Read before the resize, while the leaving page is still on top.
                const int transition = topTransition();
                m_stack.resize(i + 1);
                Q_EMIT popped(above, transition);
                Q_EMIT depthChanged();
            }
            // Already on top: nothing changes and nothing is emitted.
            return;
        }
    }
    m_stack.push_back({m_nextId++, route.name, args});
    Q_EMIT pushed(m_stack.back().id, route.name, route.pageUrl(), pageProperties(route, args), int(route.transition));
    Q_EMIT depthChanged();
}

void AppRouter::replaceAllWith(const RouteDefinition &route, const QVariantMap &args)
{
    if (!complete(route, args))
        return;
    // No popped is emitted for the cleared entries; replacedAll tells the view to drop everything
    // at once.
    m_stack.clear();
    m_stack.push_back({m_nextId++, route.name, args});
    Q_EMIT replacedAll(m_stack.back().id, route.name, route.pageUrl(), pageProperties(route, args),
                       int(route.transition));
    Q_EMIT depthChanged();
}

void AppRouter::goHome()
{
    replaceAll(DashboardRouteArgs{});
}

void AppRouter::back()
{
    if (m_stack.empty())
        return;
    const int transition = topTransition();
    m_stack.pop_back();
    Q_EMIT popped(1, transition);
    Q_EMIT depthChanged();
    // Popping the only page empties the stack, which leaves the app.
    if (m_stack.empty())
        Q_EMIT lastRouteLeft();
}

void AppRouter::leave()
{
    if (m_stack.empty())
        return;
    const auto count = int(m_stack.size());
    m_stack.clear();
    // All pages go at once without a transition.
    Q_EMIT popped(count, int(RouteTransition::None));
    Q_EMIT depthChanged();
    Q_EMIT lastRouteLeft();
}

int AppRouter::topTransition() const
{
    const RouteDefinition *definition = m_stack.empty() ? nullptr : findRoute(m_stack.back().name);
    // Slide when the stack is empty or the top name has no row.
    return int(definition ? definition->transition : RouteTransition::Slide);
}

QUrl AppRouter::startPage() const
{
    const RouteDefinition *route = routeOf<SplashRouteArgs>();
    return route ? route->pageUrl() : QUrl();
}

QUrl AppRouter::pageUrl(const QString &name) const
{
    // Uses findPage, so tab pages have a URL here although findRoute does not know them.
    const RouteDefinition *definition = findPage(name);
    return definition ? definition->pageUrl() : QUrl();
}

QVariantMap AppRouter::pageProperties(const RouteDefinition &route, const QVariantMap &args)
{
    QVariantMap properties{{QStringLiteral("routeName"), route.name}, {QStringLiteral("screenName"), route.screen}};
    // A field missing from args goes in as an invalid QVariant; a key that is not among the row's
    // fields is not handed on.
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
    // An index outside the stack gives an empty string.
    if (index < 0 || index >= depth())
        return {};
    const Entry &entry = m_stack[size_t(index)];
    const RouteDefinition *definition = findRoute(entry.name);
    return definition ? routeArgsText(*definition, entry.args) : QString();
}

} // namespace solvanta

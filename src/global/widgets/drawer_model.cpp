/*
 * Builds the side menu's rows from the signed-in user's type and marks the row whose route name
 * equals the current route. entries() and tap() each rebuild the list from entriesFor, so an index
 * from QML picks the same entry only while the user type is unchanged between them. attach watches
 * the user provider, and update caches the type and staff name, emitting userChanged only when
 * either differs; that one signal refreshes both staffName and entries.
 */
#include "global/widgets/drawer_model.h"

#include "core/routes/app_router.h"
#include "global/user/user_logout.h"
#include "global/user/user_notifier.h"
#include "utils/extensions/assign_changed.h"

namespace solvanta {

std::vector<DrawerModel::Entry> DrawerModel::entriesFor(const QString &userType)
{
    // Only the exact string "T" gets this list; any other type, the empty string included, falls
    // through to the second list.
    if (userType == QStringLiteral("T")) {
        return {
            {QStringLiteral("Dashboard"), QStringLiteral("dashboard"), linkTo<DashboardRouteArgs>()},
            {QStringLiteral("Profile"), QStringLiteral("person"), linkTo<ProfileRouteArgs>()},
            {QStringLiteral("Tomorrow Session"), QStringLiteral("calendar_month"), linkTo<TomorrowSessionRouteArgs>()},
            {QStringLiteral("Apply Leave"), QStringLiteral("holiday_village"), linkTo<ApplyLeaveRouteArgs>()},
            {QStringLiteral("Leave Status"), QStringLiteral("check_circle"), linkTo<LeaveStatusRouteArgs>()},
            {QStringLiteral("Session Report"), QStringLiteral("report"), linkTo<SessionReportRouteArgs>()},
            {QStringLiteral("Logout"), QStringLiteral("logout"), std::nullopt},
        };
    }
    return {
        {QStringLiteral("Dashboard"), QStringLiteral("dashboard"), linkTo<DashboardRouteArgs>()},
        {QStringLiteral("Profile"), QStringLiteral("person"), linkTo<ProfileRouteArgs>()},
        {QStringLiteral("Apply Leave"), QStringLiteral("holiday_village"), linkTo<ExeApplyLeaveRouteArgs>()},
        {QStringLiteral("Tomorrow Session"), QStringLiteral("calendar_month"), linkTo<ExeTomorrowSessionRouteArgs>()},
        {QStringLiteral("leave Status"), QStringLiteral("check_circle"), linkTo<ExeLeaveStatusRouteArgs>()},
        {QStringLiteral("Logout"), QStringLiteral("logout"), std::nullopt},
    };
}

void DrawerModel::setCurrentRoute(const QString &route)
{
    if (!assignChanged(m_currentRoute, route))
        return;
    Q_EMIT currentRouteChanged();
    // entries is notified through userChanged, so this is also emitted here; without it the
    // "selected" flags would not refresh when only the route changes.
    Q_EMIT userChanged();
}

QVariantList DrawerModel::entries() const
{
    QVariantList list;
    for (const Entry &entry : entriesFor(m_userType)) {
        // Logout has no route, so it is never marked.
        const bool marked = entry.route && QLatin1String(entry.route->name) == m_currentRoute;
        list << QVariantMap{{QStringLiteral("title"), entry.title},
                            {QStringLiteral("icon"), entry.icon},
                            {QStringLiteral("selected"), marked}};
    }
    return list;
}

bool DrawerModel::tap(int index, QQuickItem *menu)
{
    const auto all = entriesFor(m_userType);
    // An index outside the list does nothing and keeps the menu open.
    if (index < 0 || size_t(index) >= all.size())
        return false;
    const Entry &entry = all[size_t(index)];
    // The entry without a route is Logout: it asks over the open menu, so false keeps the menu up.
    if (!entry.route) {
        userLogout(menu);
        return false;
    }
    // Tapping the marked entry does nothing, and so does any tap before attach, when there is no
    // container to read the router from.
    if (QLatin1String(entry.route->name) == m_currentRoute || !isAttached())
        return false;
    entry.route->open(*container().read(appRouterProvider));
    return true;
}

void DrawerModel::attach(state::ProviderContainer &)
{
    watch(userProvider, [this] { update(); });
    // Reads the current user once at once, rather than waiting for the first change.
    update();
}

void DrawerModel::update()
{
    const auto stored = container().read(userProvider);
    const QString type = user::userType(stored);
    const QString name = user::staffName(stored);
    // Same type and name: no signal, so QML does not rebuild the entries.
    if (type == m_userType && name == m_staffName)
        return;
    m_userType = type;
    m_staffName = name;
    Q_EMIT userChanged();
}

} // namespace solvanta

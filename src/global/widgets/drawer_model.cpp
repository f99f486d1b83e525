#include "global/widgets/drawer_model.h"

#include "core/routes/app_router.h"
#include "global/user/user_logout.h"
#include "global/user/user_notifier.h"

namespace solvanta {

std::vector<DrawerModel::Entry> DrawerModel::entriesFor(const QString &userType)
{
    if (userType == QStringLiteral("T")) {
        return {
            {QStringLiteral("Dashboard"), QStringLiteral("dashboard"), QStringLiteral("DashboardRoute")},
            {QStringLiteral("Profile"), QStringLiteral("person"), QStringLiteral("ProfileRoute")},
            {QStringLiteral("Tomorrow Session"), QStringLiteral("calendar_month"),
             QStringLiteral("TomorrowSessionRoute")},
            {QStringLiteral("Apply Leave"), QStringLiteral("holiday_village"), QStringLiteral("ApplyLeaveRoute")},
            {QStringLiteral("Leave Status"), QStringLiteral("check_circle"), QStringLiteral("LeaveStatusRoute")},
            {QStringLiteral("Session Report"), QStringLiteral("report"), QStringLiteral("SessionReportRoute")},
            {QStringLiteral("Logout"), QStringLiteral("logout"), QString()},
        };
    }
    return {
        {QStringLiteral("Dashboard"), QStringLiteral("dashboard"), QStringLiteral("DashboardRoute")},
        {QStringLiteral("Profile"), QStringLiteral("person"), QStringLiteral("ProfileRoute")},
        {QStringLiteral("Apply Leave"), QStringLiteral("holiday_village"), QStringLiteral("ExeApplyLeaveRoute")},
        {QStringLiteral("Tomorrow Session"), QStringLiteral("calendar_month"),
         QStringLiteral("ExeTomorrowSessionRoute")},
        {QStringLiteral("leave Status"), QStringLiteral("check_circle"), QStringLiteral("ExeLeaveStatusRoute")},
        {QStringLiteral("Logout"), QStringLiteral("logout"), QString()},
    };
}

void DrawerModel::setCurrentRoute(const QString &route)
{
    if (route == m_currentRoute)
        return;
    m_currentRoute = route;
    Q_EMIT currentRouteChanged();
    Q_EMIT userChanged();
}

QVariantList DrawerModel::entries() const
{
    QVariantList list;
    for (const Entry &entry : entriesFor(m_userType)) {
        const bool marked = !entry.route.isEmpty() && entry.route == m_currentRoute;
        list << QVariantMap{{QStringLiteral("title"), entry.title},
                            {QStringLiteral("icon"), entry.icon},
                            {QStringLiteral("selected"), marked}};
    }
    return list;
}

bool DrawerModel::tap(int index, QQuickItem *menu)
{
    const auto all = entriesFor(m_userType);
    if (index < 0 || size_t(index) >= all.size())
        return false;
    const Entry &entry = all[size_t(index)];
    if (entry.route.isEmpty()) {
        userLogout(menu);
        return false;
    }
    if (entry.route == m_currentRoute || !isAttached())
        return false;
    container().read(appRouterProvider)->navigate(entry.route);
    return true;
}

void DrawerModel::attach(state::ProviderContainer &)
{
    watch(userProvider, [this] { update(); });
    update();
}

void DrawerModel::update()
{
    const auto stored = container().read(userProvider);
    const QString type = user::userType(stored);
    const QString name = user::staffName(stored);
    if (type == m_userType && name == m_staffName)
        return;
    m_userType = type;
    m_staffName = name;
    Q_EMIT userChanged();
}

} // namespace solvanta

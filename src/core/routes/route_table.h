#pragma once

#include "core/routes/route_args.h"

#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariantMap>

#include <vector>

namespace solvanta {

enum class RouteTransition { Platform = 0, Slide = 1, None = 2 };

// One named route: its path, its screen and the page file that builds it, its argument record and
// its page transition. The table is the one registry of pages: the route view, the dashboard's tabs
// and the test harnesses all find their pages here.
struct RouteDefinition {
    QString name;
    QString path;
    QString screen;
    // The QML file in the app's module, relative to its root.
    QString page;
    QString argsType;
    // Fields of the argument record besides "key"; a record with any is required. Pages receive
    // each as a required property of that name.
    QStringList fields;
    RouteTransition transition;

    [[nodiscard]] bool argsRequired() const { return !fields.isEmpty(); }
    [[nodiscard]] QUrl pageUrl() const;
};

// The routes in the order the router declares them.
const std::vector<RouteDefinition> &routeTable();
// Page names the router knows without a table entry (the dashboard's tab pages).
const std::vector<RouteDefinition> &tabPageRoutes();
// The executive's search pages: opened over the dashboard by its search action, not by name.
const std::vector<RouteDefinition> &searchPageRoutes();
// A route of the table or a search page: what navigation may open.
const RouteDefinition *findRoute(const QString &name);
// Any page the router knows, tab pages included.
const RouteDefinition *findPage(const QString &name);

// Text form of an argument record: "LoginRouteArgs{key: null, userType: E}".
QString routeArgsText(const RouteDefinition &route, const QVariantMap &args);
// The fields a required record lacks (empty when the arguments are complete).
QStringList missingRouteArgs(const RouteDefinition &route, const QVariantMap &args);

// The row of a record's route; null only for a record the table lacks.
template<RouteArgs A>
const RouteDefinition *routeOf()
{
    return findRoute(QString::fromLatin1(A::route));
}

template<RouteArgs A>
QString routeArgsText(const A &args)
{
    const RouteDefinition *route = routeOf<A>();
    return route ? routeArgsText(*route, routeArgsMap(args)) : QString();
}

} // namespace solvanta

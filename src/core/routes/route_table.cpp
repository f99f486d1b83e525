/*
 * Defines the route rows as function-local static lists: the main table of routes with a path,
 * plus tab pages and search pages that have a page file but no path. The lookups scan these lists
 * in a fixed order by name and return pointers into them, which stay valid for the rest of the
 * program. The same rows drive the text form of a route's arguments and the check that each
 * required field holds a value.
 */
#include "core/routes/route_table.h"

#include <QMetaMethod>
#include <QMetaType>

namespace solvanta {

namespace {
// Defaults cover most rows: no argument record type, no fields, and a Slide transition.
RouteDefinition route(const char *name, const char *path, const char *screen, const char *page,
                      const char *argsType = "", QStringList fields = {},
                      RouteTransition transition = RouteTransition::Slide)
{
    // The order follows RouteDefinition's members: name, path, screen, page, argsType, fields,
    // transition.
    return {QString::fromLatin1(name),
            QString::fromLatin1(path),
            QString::fromLatin1(screen),
            QString::fromLatin1(page),
            QString::fromLatin1(argsType),
            std::move(fields),
            transition};
}

// Field lists shared by several rows; each name is also the page property the value is handed to.
const QStringList slotArg{QStringLiteral("allotSlots")};
const QStringList slotListArg{QStringLiteral("slots")};
const QStringList userTypeArg{QStringLiteral("userType")};
} // namespace

QUrl RouteDefinition::pageUrl() const
{
    // Page paths are relative to the app's resource root: features/splash/SplashScreen.qml becomes
    // qrc:/Solvanta/features/splash/SplashScreen.qml.
    return {QStringLiteral("qrc:/Solvanta/") + page};
}

const std::vector<RouteDefinition> &routeTable()
{
    // Built once on the first call, so the row pointers the lookups return never move. Splash uses
    // the Platform transition and LeaveStatus none; every other row slides.
    static const std::vector<RouteDefinition> table{
        route("SplashRoute", "/", "SplashScreen", "features/splash/SplashScreen.qml", "", {},
              RouteTransition::Platform),
        route("UserTypeRoute", "/UserTypeRoute", "UserTypeScreen",
              "features/authentication/presentation/screen/UserTypeScreen.qml"),
        route("LoginRoute", "/LoginRoute", "LoginScreen", "features/authentication/presentation/screen/LoginScreen.qml",
              "LoginRouteArgs", userTypeArg),
        route("MobileNumberRoute", "/MobileNumberRoute", "MobileNumberScreen",
              "features/authentication/presentation/screen/MobileNumberScreen.qml", "MobileNumberRouteArgs",
              userTypeArg),
        route("VerifyOtpRoute", "/VerifyOtpRoute", "VerifyOtpScreen",
              "features/authentication/presentation/screen/VerifyOtpScreen.qml", "VerifyOtpRouteArgs",
              {QStringLiteral("mobileNoController"), QStringLiteral("userType")}),
        route("DashboardRoute", "/DashboardRoute", "DashboardScreen",
              "features/dashboard/presentation/DashboardScreen.qml", "DashboardRouteArgs"),
        route("ProfileRoute", "/UserProfileRoute", "ProfileScreen",
              "features/profile/presentation/screen/ProfileScreen.qml"),
        route("TomorrowSessionRoute", "/TomorrowSessionRoute", "TomorrowSessionScreen",
              "features/therapist/presentation/TomorrowSessionScreen.qml", "TomorrowSessionRouteArgs"),
        route("ApplyLeaveRoute", "/ApplyLeaveRoute", "ApplyLeaveScreen",
              "features/therapist/presentation/ApplyLeaveScreen.qml", "ApplyLeaveRouteArgs"),
        route("LeaveStatusRoute", "/LeaveStatusRoute", "LeaveStatusScreen",
              "features/therapist/presentation/LeaveStatusScreen.qml", "LeaveStatusRouteArgs", {},
              RouteTransition::None),
        route("ExecutiveOngoingSessionRoute", "/ExecutiveOngoingSessionRoute", "ExecutiveOngoingSessionScreen",
              "features/executive/presentation/ExecutiveOngoingSessionScreen.qml", "ExecutiveOngoingSessionRouteArgs"),
        route("ExecutiveCompletedSessionRoute", "/ExecutiveCompletedSessionRoute", "ExecutiveCompletedSessionScreen",
              "features/executive/presentation/ExecutiveCompletedSessionScreen.qml"),
        route("ExecutiveCancelledSessionRoute", "/ExecutiveCancelledSessionRoute", "ExecutiveCancelledSessionScreen",
              "features/executive/presentation/ExecutiveCancelledSessionScreen.qml",
              "ExecutiveCancelledSessionRouteArgs"),
        route("CancelSessionRoute", "/CancelSessionRoute", "CancelSessionScreen",
              "features/executive/presentation/CancelSessionScreen.qml", "CancelSessionRouteArgs", slotArg),
        route("ChangeTherapistRoute", "/ChangeTherapistRoute", "ChangeTherapistScreen",
              "features/executive/presentation/ChangeTherapistScreen.qml", "ChangeTherapistRouteArgs", slotArg),
        route("SessionRescheduleRoute", "/SessionRescheduleRoute", "SessionRescheduleScreen",
              "features/executive/presentation/SessionRescheduleScreen.qml", "SessionRescheduleRouteArgs", slotArg),
        route("ExeTomorrowSessionRoute", "/ExeTomorrowSessionRoute", "ExeTomorrowSessionScreen",
              "features/executive/presentation/ExeTomorrowSessionScreen.qml", "ExeTomorrowSessionRouteArgs"),
        route("ExeLeaveStatusRoute", "/ExeLeaveStatusRoute", "ExeLeaveStatusScreen",
              "features/executive/presentation/ExeLeaveStatusScreen.qml", "ExeLeaveStatusRouteArgs"),
        route("ExeApplyLeaveRoute", "/ExeApplyLeaveRoute", "ExeApplyLeave",
              "features/executive/presentation/ExeApplyLeave.qml", "ExeApplyLeaveRouteArgs"),
        route("SessionsToCoverRoute", "/SessionsToCoverRoute", "SessionsToCoverScreen",
              "features/executive/presentation/SessionsToCoverScreen.qml", "SessionsToCoverRouteArgs",
              {QStringLiteral("staffCode"), QStringLiteral("staffName"), QStringLiteral("leaveFrom"),
               QStringLiteral("leaveTo")}),
        route("SlotHistoryRoute", "/SlotHistoryRoute", "SlotHistoryScreen",
              "features/executive/presentation/SlotHistoryScreen.qml", "SlotHistoryRouteArgs", slotArg),
        route("SessionReportRoute", "/SessionReportRoute", "SessionReport",
              "features/therapist/presentation/SessionReport.qml", "SessionReportRouteArgs"),
        route("ChangePasswordRoute", "/ChangePasswordRoute", "ChangePasswordScreen",
              "features/profile/presentation/screen/ChangePasswordScreen.qml", "ChangePasswordRouteArgs"),
    };
    return table;
}

const std::vector<RouteDefinition> &tabPageRoutes()
{
    // Tab pages have an empty path and are found only by findPage, never by findRoute.
    static const std::vector<RouteDefinition> pages{
        route("OnGoingSessionRoute", "", "OnGoingSessionScreen",
              "features/therapist/presentation/OnGoingSessionScreen.qml", "OnGoingSessionRouteArgs"),
        route("CompletedSessionRoute", "", "CompletedSessionScreen",
              "features/therapist/presentation/CompletedSessionScreen.qml", "CompletedSessionRouteArgs"),
    };
    return pages;
}

const std::vector<RouteDefinition> &searchPageRoutes()
{
    // Search pages give no argument record type, so their text form starts directly with the
    // brace.
    static const std::vector<RouteDefinition> pages{
        route("CustomOngoingSearch", "", "CustomOngoingSearch",
              "features/executive/presentation/CustomOngoingSearch.qml", "", slotListArg),
        route("CustomCompletedSearch", "", "CustomCompletedSearch",
              "features/executive/presentation/CustomCompletedSearch.qml", "", slotListArg),
        route("CustomCancelledSearch", "", "CustomCancelledSearch",
              "features/executive/presentation/CustomCancelledSearch.qml", "", slotListArg),
    };
    return pages;
}

namespace {
const RouteDefinition *findIn(std::initializer_list<const std::vector<RouteDefinition> *> lists, const QString &name)
{
    // Lists are scanned in the order given and the first row with the name wins, so a name in two
    // lists resolves to the earlier list.
    for (const auto *list : lists) {
        for (const auto &definition : *list) {
            if (definition.name == name)
                return &definition;
        }
    }
    return nullptr;
}
} // namespace

const RouteDefinition *findRoute(const QString &name)
{
    // Tab pages are left out, so a tab page name finds no row here.
    return findIn({&routeTable(), &searchPageRoutes()}, name);
}

const RouteDefinition *findPage(const QString &name)
{
    // Adds the tab pages, for callers that need only a page file.
    return findIn({&routeTable(), &searchPageRoutes(), &tabPageRoutes()}, name);
}

namespace {
// A value's text form: its own toString() when it is an object or a value type that has one.
QString argText(const QVariant &value)
{
    // An absent field gives an invalid QVariant and a field given a null gives a null one; both
    // print as null.
    if (!value.isValid() || value.isNull())
        return QStringLiteral("null");
    // An object prints its textForm property when it has one, else its class name; a null object
    // pointer prints as null.
    if (value.canConvert<QObject *>()) {
        if (auto *object = value.value<QObject *>()) {
            const QVariant text = object->property("textForm");
            return text.isValid() ? text.toString() : QString::fromLatin1(object->metaObject()->className());
        }
        return QStringLiteral("null");
    }
    if (const QMetaObject *gadget = value.metaType().metaObject()) {
        const int index = gadget->indexOfMethod("toString()");
        QString text;
        // invokeOnGadget takes a non-const pointer, hence the const_cast on the variant's data; a
        // failed call falls through to the checks below.
        if (index >= 0 &&
            gadget->method(index).invokeOnGadget(const_cast<void *>(value.constData()), Q_RETURN_ARG(QString, text)))
            return text;
    }
    // A plain map may carry its own text under textForm.
    if (value.metaType().id() == QMetaType::QVariantMap) {
        const QVariant text = value.toMap().value(QStringLiteral("textForm"));
        if (text.isValid())
            return text.toString();
    }
    // Last resort: QVariant's own string conversion, which is empty for types it cannot convert.
    return value.toString();
}
} // namespace

QString routeArgsText(const RouteDefinition &route, const QVariantMap &args)
{
    // The key is always printed first, even for rows without one: LoginRoute with userType staff
    // and no key prints LoginRouteArgs{key: null, userType: staff}.
    QString text = route.argsType + QStringLiteral("{key: ") + argText(args.value(QStringLiteral("key")));
    for (const QString &field : route.fields)
        text += QStringLiteral(", %1: %2").arg(field, argText(args.value(field)));
    // Fields follow in the row's order, not in the map's key order.
    return text + u'}';
}

QStringList missingRouteArgs(const RouteDefinition &route, const QVariantMap &args)
{
    QStringList missing;
    // Only the row's fields are checked; the optional key never counts as missing.
    for (const QString &field : route.fields) {
        const QVariant value = args.value(field);
        // An absent field and one given a null are reported alike: with userType null, LoginRoute
        // yields the list with userType.
        if (!value.isValid() || value.isNull())
            missing << field;
    }
    return missing;
}

} // namespace solvanta

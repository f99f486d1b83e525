#include "route_table.h"

#include <QMetaType>

namespace solvanta {

namespace {
RouteDefinition route(const char *name, const char *path, const char *screen, const char *argsType, QStringList fields,
                RouteTransition transition = RouteTransition::Slide)
{
    return {QString::fromLatin1(name), QString::fromLatin1(path), QString::fromLatin1(screen),
            QString::fromLatin1(argsType), std::move(fields), transition};
}
} // namespace

const std::vector<RouteDefinition> &routeTable()
{
    static const std::vector<RouteDefinition> table{
        route("SplashRoute", "/", "SplashScreen", "", {}, RouteTransition::Platform),
        route("UserTypeRoute", "/UserTypeRoute", "UserTypeScreen", "", {}),
        route("LoginRoute", "/LoginRoute", "LoginScreen", "LoginRouteArgs", {QStringLiteral("userType")}),
        route("MobileNumberRoute", "/MobileNumberRoute", "MobileNumberScreen", "MobileNumberRouteArgs",
              {QStringLiteral("userType")}),
        route("VerifyOtpRoute", "/VerifyOtpRoute", "VerifyOtpScreen", "VerifyOtpRouteArgs",
              {QStringLiteral("mobileNoController"), QStringLiteral("userType")}),
        route("DashboardRoute", "/DashboardRoute", "DashboardScreen", "DashboardRouteArgs", {}),
        route("ProfileRoute", "/UserProfileRoute", "ProfileScreen", "", {}),
        route("TomorrowSessionRoute", "/TomorrowSessionRoute", "TomorrowSessionScreen", "TomorrowSessionRouteArgs", {}),
        route("ApplyLeaveRoute", "/ApplyLeaveRoute", "ApplyLeaveScreen", "ApplyLeaveRouteArgs", {}),
        route("LeaveStatusRoute", "/LeaveStatusRoute", "LeaveStatusScreen", "LeaveStatusRouteArgs", {},
              RouteTransition::None),
        route("ExecutiveOngoingSessionRoute", "/ExecutiveOngoingSessionRoute", "ExecutiveOngoingSessionScreen",
              "ExecutiveOngoingSessionRouteArgs", {}),
        route("ExecutiveCompletedSessionRoute", "/ExecutiveCompletedSessionRoute", "ExecutiveCompletedSessionScreen", "",
              {}),
        route("ExecutiveCancelledSessionRoute", "/ExecutiveCancelledSessionRoute", "ExecutiveCancelledSessionScreen",
              "ExecutiveCancelledSessionRouteArgs", {}),
        route("CancelSessionRoute", "/CancelSessionRoute", "CancelSessionScreen", "CancelSessionRouteArgs",
              {QStringLiteral("allotSlots")}),
        route("ChangeTherapistRoute", "/ChangeTherapistRoute", "ChangeTherapistScreen", "ChangeTherapistRouteArgs",
              {QStringLiteral("allotSlots")}),
        route("SessionRescheduleRoute", "/SessionRescheduleRoute", "SessionRescheduleScreen",
              "SessionRescheduleRouteArgs", {QStringLiteral("allotSlots")}),
        route("ExeTomorrowSessionRoute", "/ExeTomorrowSessionRoute", "ExeTomorrowSessionScreen",
              "ExeTomorrowSessionRouteArgs", {}),
        route("ExeLeaveStatusRoute", "/ExeLeaveStatusRoute", "ExeLeaveStatusScreen", "ExeLeaveStatusRouteArgs", {}),
        route("ExeApplyLeaveRoute", "/ExeApplyLeaveRoute", "ExeApplyLeave", "ExeApplyLeaveRouteArgs", {}),
        route("SessionReportRoute", "/SessionReportRoute", "SessionReport", "SessionReportRouteArgs", {}),
        route("ChangePasswordRoute", "/ChangePasswordRoute", "ChangePasswordScreen", "ChangePasswordRouteArgs", {}),
    };
    return table;
}

const std::vector<RouteDefinition> &tabPageRoutes()
{
    static const std::vector<RouteDefinition> pages{
        route("OnGoingSessionRoute", "", "OnGoingSessionScreen", "OnGoingSessionRouteArgs", {}),
        route("CompletedSessionRoute", "", "CompletedSessionScreen", "CompletedSessionRouteArgs", {}),
    };
    return pages;
}

const std::vector<RouteDefinition> &searchPageRoutes()
{
    static const std::vector<RouteDefinition> pages{
        route("CustomOngoingSearch", "", "CustomOngoingSearch", "", {QStringLiteral("slots")}),
        route("CustomCompletedSearch", "", "CustomCompletedSearch", "", {QStringLiteral("slots")}),
        route("CustomCancelledSearch", "", "CustomCancelledSearch", "", {QStringLiteral("slots")}),
    };
    return pages;
}

const RouteDefinition *findRoute(const QString &name)
{
    for (const auto *list : {&routeTable(), &searchPageRoutes()}) {
        for (const auto &definition : *list) {
            if (definition.name == name)
                return &definition;
        }
    }
    return nullptr;
}

namespace {
QString argText(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return QStringLiteral("null");
    if (value.canConvert<QObject *>()) {
        if (auto *object = value.value<QObject *>()) {
            const QVariant text = object->property("textForm");
            return text.isValid() ? text.toString() : QString::fromLatin1(object->metaObject()->className());
        }
        return QStringLiteral("null");
    }
    if (value.metaType().id() == QMetaType::QVariantMap) {
        const QVariant text = value.toMap().value(QStringLiteral("textForm"));
        if (text.isValid())
            return text.toString();
    }
    return value.toString();
}
} // namespace

QString routeArgsText(const RouteDefinition &route, const QVariantMap &args)
{
    QString text = route.argsType + QStringLiteral("{key: ") + argText(args.value(QStringLiteral("key")));
    for (const QString &field : route.fields)
        text += QStringLiteral(", %1: %2").arg(field, argText(args.value(field)));
    return text + u'}';
}

QStringList missingRouteArgs(const RouteDefinition &route, const QVariantMap &args)
{
    QStringList missing;
    for (const QString &field : route.fields) {
        const QVariant value = args.value(field);
        if (!value.isValid() || value.isNull())
            missing << field;
    }
    return missing;
}

} // namespace solvanta

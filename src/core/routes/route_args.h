#pragma once

#include <QString>
#include <QVariantMap>

#include <concepts>
#include <cstddef>
#include <optional>
#include <type_traits>
#include <utility>

namespace solvanta {

// A field a record cannot be made without: it has no default, so leaving it out of the braces
// does not compile. Implicit from its value, so records read as `LoginRouteArgs{.userType = type}`.
template<typename T>
class Required
{
public:
    // The formatter cannot lay out a requires clause yet. The clause keeps copies and moves of a
    // Required away from this constructor, which clang-tidy does not read.
    // clang-format off
    template<typename U>
        requires std::convertible_to<U &&, T> && (!std::same_as<std::remove_cvref_t<U>, Required>)
    // NOLINTNEXTLINE(bugprone-forwarding-reference-overload)
    Required(U &&value) : m_value(std::forward<U>(value))
    {}
    // clang-format on
    // A literal null is no value for a required field.
    Required(std::nullptr_t) = delete;

    [[nodiscard]] const T &get() const { return m_value; }

private:
    T m_value;
};

// The identity key every record may carry for the screen it builds.
using RouteKey = std::optional<QString>;

// An argument record: the typed way to open its route. `route` names its row in the route table;
// `fields()`, where the record has any, hands each field on by the name of the page's property.
// The formatter cannot lay out a requires expression yet.
// clang-format off
template<typename A>
concept RouteArgs = requires {
    { A::route } -> std::convertible_to<const char *>;
};
// clang-format on

// A record as the router keeps it and hands it to the page.
template<RouteArgs A>
QVariantMap routeArgsMap(const A &args)
{
    QVariantMap map;
    if constexpr (requires { args.fields(); })
        map = args.fields();
    if constexpr (requires { args.key; }) {
        if (args.key)
            map.insert(QStringLiteral("key"), *args.key);
    }
    return map;
}

// The records of the routes whose fields are plain values. The records carrying a session slot
// (global/routes) or the number field (the authentication feature) live beside those types.

struct SplashRouteArgs {
    static constexpr const char *route = "SplashRoute";
};

struct UserTypeRouteArgs {
    static constexpr const char *route = "UserTypeRoute";
};

struct LoginRouteArgs {
    static constexpr const char *route = "LoginRoute";
    RouteKey key = std::nullopt;
    Required<QString> userType;
    [[nodiscard]] QVariantMap fields() const { return {{QStringLiteral("userType"), userType.get()}}; }
};

struct MobileNumberRouteArgs {
    static constexpr const char *route = "MobileNumberRoute";
    RouteKey key = std::nullopt;
    Required<QString> userType;
    [[nodiscard]] QVariantMap fields() const { return {{QStringLiteral("userType"), userType.get()}}; }
};

struct DashboardRouteArgs {
    static constexpr const char *route = "DashboardRoute";
    RouteKey key = std::nullopt;
};

struct ProfileRouteArgs {
    static constexpr const char *route = "ProfileRoute";
};

struct TomorrowSessionRouteArgs {
    static constexpr const char *route = "TomorrowSessionRoute";
    RouteKey key = std::nullopt;
};

struct ApplyLeaveRouteArgs {
    static constexpr const char *route = "ApplyLeaveRoute";
    RouteKey key = std::nullopt;
};

struct LeaveStatusRouteArgs {
    static constexpr const char *route = "LeaveStatusRoute";
    RouteKey key = std::nullopt;
};

struct ExecutiveOngoingSessionRouteArgs {
    static constexpr const char *route = "ExecutiveOngoingSessionRoute";
    RouteKey key = std::nullopt;
};

struct ExecutiveCompletedSessionRouteArgs {
    static constexpr const char *route = "ExecutiveCompletedSessionRoute";
};

struct ExecutiveCancelledSessionRouteArgs {
    static constexpr const char *route = "ExecutiveCancelledSessionRoute";
    RouteKey key = std::nullopt;
};

struct ExeTomorrowSessionRouteArgs {
    static constexpr const char *route = "ExeTomorrowSessionRoute";
    RouteKey key = std::nullopt;
};

struct ExeLeaveStatusRouteArgs {
    static constexpr const char *route = "ExeLeaveStatusRoute";
    RouteKey key = std::nullopt;
};

struct ExeApplyLeaveRouteArgs {
    static constexpr const char *route = "ExeApplyLeaveRoute";
    RouteKey key = std::nullopt;
};

// The sessions to cover while a staff member is away: who, and the leave's first and last day as
// the leave list wrote them.
struct SessionsToCoverRouteArgs {
    static constexpr const char *route = "SessionsToCoverRoute";
    RouteKey key = std::nullopt;
    Required<QString> staffCode;
    Required<QString> staffName;
    Required<QString> leaveFrom;
    Required<QString> leaveTo;
    [[nodiscard]] QVariantMap fields() const
    {
        return {{QStringLiteral("staffCode"), staffCode.get()},
                {QStringLiteral("staffName"), staffName.get()},
                {QStringLiteral("leaveFrom"), leaveFrom.get()},
                {QStringLiteral("leaveTo"), leaveTo.get()}};
    }
};

struct SessionReportRouteArgs {
    static constexpr const char *route = "SessionReportRoute";
    RouteKey key = std::nullopt;
};

struct ChangePasswordRouteArgs {
    static constexpr const char *route = "ChangePasswordRoute";
    RouteKey key = std::nullopt;
};

} // namespace solvanta

#pragma once

// One argument record for every route and search page, filled with the given values: how the
// tests that walk every route open each one, and what ties the records to the route table.

#include "core/routes/app_router.h"
#include "features/authentication/presentation/screen/verify_otp_route_args.h"
#include "global/routes/slot_route_args.h"

#include <functional>
#include <vector>

namespace solvanta::testing {

struct RouteSample {
    QString name;
    // The record as the router keeps it.
    QVariantMap args;
    std::function<void(AppRouter &)> open;
};

template<RouteArgs A>
RouteSample routeSample(const A &args)
{
    return {QString::fromLatin1(A::route), routeArgsMap(args), [args](AppRouter &router) { router.navigate(args); }};
}

// In the order of the route table, then the search pages.
inline std::vector<RouteSample> routeSamples(const QString &userType, TextHolder *number, const AllotSlots &slot)
{
    return {
        routeSample(SplashRouteArgs{}),
        routeSample(UserTypeRouteArgs{}),
        routeSample(LoginRouteArgs{.userType = userType}),
        routeSample(MobileNumberRouteArgs{.userType = userType}),
        routeSample(VerifyOtpRouteArgs{.mobileNoController = number, .userType = userType}),
        routeSample(DashboardRouteArgs{}),
        routeSample(ProfileRouteArgs{}),
        routeSample(TomorrowSessionRouteArgs{}),
        routeSample(ApplyLeaveRouteArgs{}),
        routeSample(LeaveStatusRouteArgs{}),
        routeSample(ExecutiveOngoingSessionRouteArgs{}),
        routeSample(ExecutiveCompletedSessionRouteArgs{}),
        routeSample(ExecutiveCancelledSessionRouteArgs{}),
        routeSample(CancelSessionRouteArgs{.allotSlots = slot}),
        routeSample(ChangeTherapistRouteArgs{.allotSlots = slot}),
        routeSample(SessionRescheduleRouteArgs{.allotSlots = slot}),
        routeSample(ExeTomorrowSessionRouteArgs{}),
        routeSample(ExeLeaveStatusRouteArgs{}),
        routeSample(ExeApplyLeaveRouteArgs{}),
        routeSample(SessionsToCoverRouteArgs{.staffCode = QStringLiteral("S1"),
                                             .staffName = QStringLiteral("Anita Sharma"),
                                             .leaveFrom = QStringLiteral("01/05/2025"),
                                             .leaveTo = QStringLiteral("01/07/2025")}),
        routeSample(SlotHistoryRouteArgs{.allotSlots = slot}),
        routeSample(SessionReportRouteArgs{}),
        routeSample(ChangePasswordRouteArgs{}),
        routeSample(CustomOngoingSearchArgs{.slotList = std::vector{slot}}),
        routeSample(CustomCompletedSearchArgs{.slotList = std::vector{slot}}),
        routeSample(CustomCancelledSearchArgs{.slotList = std::vector{slot}}),
    };
}

} // namespace solvanta::testing

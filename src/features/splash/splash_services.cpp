/*
 * Picks the first screen after the splash delay: the dashboard for a stored signed-in user, the
 * user type screen otherwise, replacing the whole route stack.
 */
#include "features/splash/splash_services.h"

#include "core/routes/app_router.h"
#include "core/time/time_source.h"
#include "global/user/user_notifier.h"
#include "utils/constants/durations.h"

namespace solvanta {

void SplashServices::isLogin(state::ProviderContainer &container, const std::shared_ptr<AppRouter> &router)
{
    const auto stored = container.read(userProvider);
    // Decided now, before the delay, so sign-in changes during the splash do not change the
    // target.
    const bool signedIn = stored && stored->isLogin;
    // Held weakly so the timer does not keep the router alive; if the router is gone when the
    // timer fires, nothing happens.
    std::weak_ptr<AppRouter> weak = router;
    container.time().singleShot(Durations::splash, [weak, signedIn] {
        auto target = weak.lock();
        if (!target)
            return;
        if (signedIn)
            target->replaceAll(DashboardRouteArgs{});
        else
            target->replaceAll(UserTypeRouteArgs{});
    });
}

} // namespace solvanta

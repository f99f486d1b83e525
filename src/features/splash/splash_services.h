#pragma once

#include "core/state/provider_container.h"

#include <memory>

namespace solvanta {

class AppRouter;

struct SplashServices {
    // Reads the stored sign-in at once and, three seconds later, routes to the dashboard or the user type screen.
    static void isLogin(state::ProviderContainer &container, const std::shared_ptr<AppRouter> &router);
};

} // namespace solvanta

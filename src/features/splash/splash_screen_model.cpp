/*
 * Starts the start-up routing as soon as the splash screen's model is attached, handing the
 * container and the app router to SplashServices.
 */
#include "features/splash/splash_screen_model.h"

#include "core/routes/app_router.h"
#include "features/splash/splash_services.h"

namespace solvanta {

void SplashScreenModel::attach(state::ProviderContainer &container)
{
    SplashServices::isLogin(container, container.read(appRouterProvider));
}

} // namespace solvanta

/*
 * Follows the sign-in notifier and, each time it reports loaded, replaces the route stack with the
 * dashboard.
 */
#include "signin_button_model.h"

#include "../../../../core/routes/app_router.h"
#include "../../application/signin_notifier.h"

namespace solvanta {

void SigninButtonModel::attach(state::ProviderContainer &)
{
    watchAction(signinProvider);
}

void SigninButtonModel::onLoaded()
{
    container().read(appRouterProvider)->replaceAll(QStringLiteral("DashboardRoute"));
}

} // namespace solvanta

/*
 * Sends the executive ("E") or therapist ("T") choice to the login screen as its user type;
 * nothing happens before the screen is attached.
 */
#include "features/authentication/presentation/screen/user_type_screen_model.h"

#include "core/routes/app_router.h"

namespace solvanta {

void UserTypeScreenModel::chooseExecutive()
{
    openLogin(executive);
}

void UserTypeScreenModel::chooseTherapist()
{
    openLogin(therapist);
}

void UserTypeScreenModel::openLogin(const QString &userType)
{
    if (isAttached())
        container().read(appRouterProvider)->navigate(LoginRouteArgs{.userType = userType});
}

} // namespace solvanta

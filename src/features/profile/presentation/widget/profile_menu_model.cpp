#include "features/profile/presentation/widget/profile_menu_model.h"

#include "core/routes/app_router.h"
#include "global/user/user_logout.h"

namespace solvanta {

void ProfileMenuModel::changePassword()
{
    if (isAttached())
        container().read(appRouterProvider)->navigate(ChangePasswordRouteArgs{});
}

void ProfileMenuModel::logout(QQuickItem *menu)
{
    userLogout(menu, QStringLiteral("LOGOUT"));
}

} // namespace solvanta

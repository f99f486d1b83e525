#include "global/user/user_logout.h"

#include "core/routes/app_router.h"
#include "core/state/engine_container.h"
#include "global/action/confirmation_model.h"
#include "global/user/user_notifier.h"

namespace solvanta {

void userLogout(QQuickItem *screen, const QString &title)
{
    state::ProviderContainer *container = screen ? state::containerOf(screen) : nullptr;
    if (!container)
        return;
    ConfirmationModel::starting(screen, {title, QStringLiteral("Are you sure want to logout ")},
                                ConfirmationModel::instant([](state::ProviderContainer &c) {
                                    if (c.notifier(userProvider)->clearUser())
                                        c.read(appRouterProvider)->replaceAll(UserTypeRouteArgs{});
                                }));
}

} // namespace solvanta

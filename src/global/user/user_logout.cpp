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
    std::weak_ptr<bool> alive = container->aliveToken();
    ConfirmationModel::starting(screen, {title, QStringLiteral("Are you sure want to logout ")}, [container, alive] {
        if (!alive.expired() && container->notifier(userProvider)->clearUser())
            container->read(appRouterProvider)->replaceAll(UserTypeRouteArgs{});
    });
}

} // namespace solvanta

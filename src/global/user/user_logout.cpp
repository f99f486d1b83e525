#include "global/user/user_logout.h"

#include "core/state/engine_container.h"
#include "global/action/confirmation_model.h"
#include "global/user/user_session.h"

namespace solvanta {

void userLogout(QQuickItem *screen, const QString &title)
{
    state::ProviderContainer *container = screen ? state::containerOf(screen) : nullptr;
    if (!container)
        return;
    // The dialog stays while the service is told; it leaves with the screens once the user is
    // signed out, and closes when the stored user could not be cleared (the snack bar says why).
    ConfirmationModel::awaiting(screen, screen, {title, QStringLiteral("Are you sure want to logout ")},
                                [](state::ProviderContainer &c) { return c.read(userSessionProvider)->logout(); }, {});
}

} // namespace solvanta

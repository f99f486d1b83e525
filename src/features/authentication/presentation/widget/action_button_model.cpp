/*
 * Copies each notifier snapshot into the button's state; only when react is set does a loaded
 * state run onLoaded, or an error show the snack bar.
 */
#include "action_button_model.h"

#include "../../../../utils/extensions/app_snack_bar.h"

namespace solvanta {

void ActionButtonModel::changed(const Snapshot &now, bool react)
{
    m_loading = now.loading;
    m_loaded = now.loaded;
    Q_EMIT stateChanged();
    if (!react)
        return;
    if (now.loaded)
        onLoaded();
    else if (now.error)
        container().read(snackBarProvider)->show(*now.error);
}

} // namespace solvanta

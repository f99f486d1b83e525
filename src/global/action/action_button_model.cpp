/*
 * Applies one snapshot of the followed action. The flags update the button first; then, for live
 * changes only, success runs the follow-up and an error opens a dialog or a snack bar.
 */
#include "global/action/action_button_model.h"

#include "global/action/confirmation_model.h"
#include "utils/extensions/app_snack_bar.h"

namespace solvanta {

void ActionButtonModel::changed(const Snapshot &now, bool react)
{
    m_loading = now.loading;
    m_loaded = now.loaded;
    Q_EMIT stateChanged();
    // The snapshot read when watching starts only sets the flags, so an outcome already present
    // does not repeat its follow-up or warning.
    if (!react)
        return;
    if (now.loaded) {
        if (m_reactions.onLoaded)
            m_reactions.onLoaded();
    } else if (now.error) {
        if (m_reactions.onError == OnError::WarningDialog)
            ConfirmationModel::alert(m_host, {QStringLiteral("Warning "), *now.error, {QStringLiteral("Ok")}});
        else
            m_container->read(snackBarProvider)->show(*now.error);
    }
}

} // namespace solvanta

/*
 * Opens the exit confirmation over `screen` with its title and question; the instant action
 * ignores the provider container and only calls `leave`.
 */
#include "global/action/exit_confirmation.h"

#include "global/action/confirmation_model.h"

namespace solvanta {

ConfirmationModel *confirmExit(QQuickItem *screen, std::function<void()> leave)
{
    return ConfirmationModel::starting(
        screen, {QStringLiteral("Confirm Exit"), QStringLiteral("Do you really want to exit the app?")},
        ConfirmationModel::instant([leave = std::move(leave)](state::ProviderContainer &) { leave(); }));
}

} // namespace solvanta

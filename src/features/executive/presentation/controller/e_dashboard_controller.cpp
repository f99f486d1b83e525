#include "e_dashboard_controller.h"

#include "../../application/exe_session_notifiers.h"
#include "../../application/executive_list_providers.h"

namespace solvanta {

Confirmation EDashboardController::startConfirmation()
{
    return {QStringLiteral("Start Session"), QStringLiteral("Are you sure want to start ? ")};
}

Confirmation EDashboardController::completeConfirmation()
{
    return {QStringLiteral("Complete Session"), QStringLiteral("Are you sure want to complete ? ")};
}

Confirmation EDashboardController::resumeConfirmation()
{
    return {QStringLiteral("Resume"), QStringLiteral("Are you sure resume the session ?")};
}

void EDashboardController::exeStartSession(QQuickItem *context, qint64 slotId)
{
    confirm(
        context, startConfirmation(),
        [slotId](state::ProviderContainer &c) {
            return runNotifier(c, exeStartSessionProvider, &ExeSessionStartNotifier::exeStartSession, slotId);
        },
        [](state::ProviderContainer &c) { c.invalidate(allotedSlotAllTherapistProvider); });
}

void EDashboardController::exeCompleteSession(QQuickItem *context, qint64 slotId)
{
    confirm(
        context, completeConfirmation(),
        [slotId](state::ProviderContainer &c) {
            return runNotifier(c, exeCompleteSessionProvider, &ExeCompleteSessionNotifier::exeCompleteSession,
                               slotId);
        },
        [](state::ProviderContainer &c) { c.invalidate(allotedSlotAllTherapistProvider); });
}

void EDashboardController::resumeCancelledSession(QQuickItem *context, qint64 slotId)
{
    confirm(
        context, resumeConfirmation(),
        [slotId](state::ProviderContainer &c) {
            return runNotifier(c, resumeCancelledSessionProvider,
                               &ResumeCancelledSessionNotifier::resumeCancelledSession, slotId);
        },
        [](state::ProviderContainer &c) { c.invalidate(cancelledSlotProvider); });
}

} // namespace solvanta

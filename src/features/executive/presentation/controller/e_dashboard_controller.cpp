/*
 * Holds the dialog texts of the executive's session actions and ties each action to its notifier
 * method. The three planning actions go through start, which passes the request to
 * ConfirmationModel::starting over the parent screen. Start, complete and resume go through
 * confirm, which waits for the answer, invalidates a board's list afterwards and re-emits the
 * result as answered.
 */
#include "features/executive/presentation/controller/e_dashboard_controller.h"

#include "core/state/engine_container.h"
#include "features/executive/application/exe_session_notifiers.h"
#include "features/executive/application/slot_action_notifiers.h"
#include "global/data/executive_list_providers.h"

namespace solvanta {

DialogTexts EDashboardController::startConfirmation()
{
    return {QStringLiteral("Start Session"), QStringLiteral("Are you sure want to start ? ")};
}

DialogTexts EDashboardController::completeConfirmation()
{
    return {QStringLiteral("Complete Session"), QStringLiteral("Are you sure want to complete ? ")};
}

DialogTexts EDashboardController::resumeConfirmation()
{
    return {QStringLiteral("Resume"), QStringLiteral("Are you sure resume the session ?")};
}

DialogTexts EDashboardController::cancelConfirmation()
{
    return {QStringLiteral("Cancel"), QStringLiteral("Are you sure want to cancel ?")};
}

DialogTexts EDashboardController::changeTherapistConfirmation()
{
    return {QStringLiteral("Change"), QStringLiteral("Are you sure want to change therapist ?")};
}

DialogTexts EDashboardController::rescheduleConfirmation()
{
    return {QStringLiteral("Reshedule"), QStringLiteral("Are you sure want to reschedule session ?")};
}

void EDashboardController::cancelSession(const QString &isAdjustable, const QString &reasonCode, qint64 slotId)
{
    // notifierRun binds the provider, the notifier method and its arguments into the action that
    // "Yes" runs.
    start(cancelConfirmation(),
          notifierRun(cancelSessionProvider, &CancelSessionNotifier::cancelSession, isAdjustable, reasonCode, slotId));
}

void EDashboardController::changeTherapist(const QString &reasonCode, qint64 slotId, const QString &therapistCode)
{
    start(changeTherapistConfirmation(),
          notifierRun(changeTherapistProvider, &ChangeTherapistNotifier::changeTherapist, reasonCode, slotId,
                      therapistCode));
}

void EDashboardController::sessionRescdule(const QString &reasonCode, qint64 slotId, const QString &slotTimeCode,
                                           const QString &therapistCode)
{
    // The arguments go to the notifier in the same order this method takes them.
    start(rescheduleConfirmation(),
          notifierRun(sessionRescheduleProvider, &SessionRescheduleNotifier::sessionReschedule, reasonCode, slotId,
                      slotTimeCode, therapistCode));
}

void EDashboardController::start(DialogTexts texts, ConfirmationModel::Action action)
{
    // The dialog sits over the parent screen. A parent that is not a QQuickItem is passed on as
    // null by qobject_cast.
    ConfirmationModel::starting(qobject_cast<QQuickItem *>(parent()), std::move(texts), std::move(action));
}

void EDashboardController::confirm(QQuickItem *context, DialogTexts texts, ConfirmationModel::Action action,
                                   ConfirmationModel::After after)
{
    auto *screen = qobject_cast<QQuickItem *>(parent());
    // awaiting may return null, and then no answer is relayed. Otherwise the model's finished
    // result is re-emitted as answered.
    if (auto *model =
            ConfirmationModel::awaiting(screen, context, std::move(texts), std::move(action), std::move(after)))
        connect(model, &ConfirmationModel::finished, this, &EDashboardController::answered);
}

void EDashboardController::exeStartSession(QQuickItem *context, qint64 slotId)
{
    // Runs after the request whatever its outcome, so the allotted board reloads with the slot's
    // new state.
    confirm(context, startConfirmation(),
            notifierRun(exeStartSessionProvider, &ExeSessionStartNotifier::exeStartSession, slotId),
            [](state::ProviderContainer &c) { c.invalidate(allotedSlotAllTherapistProvider); });
}

void EDashboardController::exeCompleteSession(QQuickItem *context, qint64 slotId)
{
    // Refreshes the same allotted board as a start does.
    confirm(context, completeConfirmation(),
            notifierRun(exeCompleteSessionProvider, &ExeCompleteSessionNotifier::exeCompleteSession, slotId),
            [](state::ProviderContainer &c) { c.invalidate(allotedSlotAllTherapistProvider); });
}

void EDashboardController::resumeCancelledSession(QQuickItem *context, qint64 slotId)
{
    // A resumed slot leaves the cancelled board, so that list is invalidated here instead of the
    // allotted one.
    confirm(
        context, resumeConfirmation(),
        notifierRun(resumeCancelledSessionProvider, &ResumeCancelledSessionNotifier::resumeCancelledSession, slotId),
        [](state::ProviderContainer &c) { c.invalidate(cancelledSlotProvider); });
}

} // namespace solvanta

/*
 * Maps a slot's state text to a start or completion action and picks the matching dialog texts. It
 * then hands the chosen notifier call to a confirmation dialog, which refreshes the ongoing list
 * afterwards.
 */
#include "features/therapist/presentation/dashboard_controller.h"

#include "features/therapist/application/session_notifiers.h"
#include "global/data/therapist_list_providers.h"

namespace solvanta {

DashboardController::SessionAction DashboardController::actionFor(const QString &slotState)
{
    // Matching is exact and case-sensitive, so "started" gives None.
    if (slotState == QLatin1String("Started"))
        return SessionAction::Complete;
    if (slotState == QLatin1String("Yet To Start"))
        return SessionAction::Start;
    return SessionAction::None;
}

DialogTexts DashboardController::confirmationFor(SessionAction action)
{
    if (action == SessionAction::Complete)
        return {QStringLiteral("Complete"), QStringLiteral("Are you want to complete ?")};
    // Every action other than Complete, None included, gets the start texts; session returns early
    // before it could ask for None.
    return {QStringLiteral("Start"), QStringLiteral("Are you want to start ?")};
}

void DashboardController::session(QQuickItem *context, qint64 slotId, const QString &slotState)
{
    const SessionAction action = actionFor(slotState);
    if (action == SessionAction::None)
        return;
    // Only one notifier is bound, chosen by the action, with the slot id fixed in.
    ConfirmationModel::Action run;
    if (action == SessionAction::Start)
        run = notifierRun(startSessionProvider, &StartSessionNotifier::startSession, slotId);
    else
        run = notifierRun(completeSessionProvider, &CompleteSessionNotifier::completeSession, slotId);
    // The dialog hangs off the parent cast to QQuickItem, which is null when the parent is not
    // one; the last callback invalidates onGoingProvider.
    ConfirmationModel::awaiting(qobject_cast<QQuickItem *>(parent()), context, confirmationFor(action), std::move(run),
                                [](state::ProviderContainer &c) { c.invalidate(onGoingProvider); });
}

} // namespace solvanta

/*
 * Builds the change-therapist form from two required choices fed by providers: therapists from
 * therapistNameProvider and reasons from reasonProvider. send hands their codes and the slot id to
 * the dashboard controller for confirmation. The button watches changeTherapistProvider, and a
 * failure shows in a warning dialog.
 */
#include "features/executive/presentation/change_therapist_screen_model.h"

#include "features/executive/application/executive_choice_providers.h"
#include "features/executive/application/slot_action_notifiers.h"
#include "features/executive/presentation/controller/e_dashboard_controller.h"

namespace solvanta {

ChangeTherapistScreenModel::ChangeTherapistScreenModel(QObject *parent)
    : SlotActionScreenModel(
          {QStringLiteral("Change Therapist"), QStringLiteral("CHANGE"), ActionButtonModel::OnError::WarningDialog},
          parent),
      m_therapist(addChoice(QStringLiteral("Therapist"), QStringLiteral("Select Therapist"),
                            QStringLiteral("Therapist is required"))),
      m_reason(
          addChoice(QStringLiteral("Reason"), QStringLiteral("Select Reason"), QStringLiteral("Reason is required")))
{}

void ChangeTherapistScreenModel::feedChoices()
{
    // Both lists are fed on each call, therapists first.
    feed(m_therapist, therapistNameProvider);
    feed(m_reason, reasonProvider);
}

void ChangeTherapistScreenModel::watchAction(state::ProviderContainer &container,
                                             ActionButtonModel::Reactions reactions)
{
    action()->watch(container, changeTherapistProvider, screenItem(), std::move(reactions));
}

void ChangeTherapistScreenModel::send()
{
    // The therapist is at(0) and the reason at(1), but the controller takes the reason first and
    // the therapist last, so the indices cross.
    if (const auto codes = codesOf({m_therapist, m_reason}))
        controller()->changeTherapist(codes->at(1), slotId(), codes->at(0));
}

} // namespace solvanta

/*
 * Builds the cancel form from two required choices: a fixed Yes/No for whether the session is
 * adjustable, and reasons fed from reasonProvider. send passes their codes and the slot id to the
 * dashboard controller, which asks for confirmation before the request. The button watches
 * cancelSessionProvider for the outcome.
 */
#include "features/executive/presentation/cancel_session_screen_model.h"

#include "features/executive/application/executive_choice_providers.h"
#include "features/executive/application/slot_action_notifiers.h"
#include "features/executive/presentation/controller/e_dashboard_controller.h"

namespace solvanta {

CancelSessionScreenModel::CancelSessionScreenModel(QObject *parent)
    : SlotActionScreenModel(
          {QStringLiteral("Cancel Session"), QStringLiteral("CANCEL SESSION"), ActionButtonModel::OnError::SnackBar},
          parent),
      m_adjustable(addChoice(QStringLiteral("Is Session Adjustable ?"), QStringLiteral("Select"),
                             QStringLiteral("Is session adjustable required"))),
      m_reason(
          addChoice(QStringLiteral("Reason"), QStringLiteral("Select Reason"), QStringLiteral("Reason is required")))
{
    // Only the reason list comes from a provider, so feedChoices leaves this fixed list alone.
    m_adjustable->setPlainChoices({QStringLiteral("Yes"), QStringLiteral("No")});
}

void CancelSessionScreenModel::feedChoices()
{
    feed(m_reason, reasonProvider);
}

void CancelSessionScreenModel::watchAction(state::ProviderContainer &container, ActionButtonModel::Reactions reactions)
{
    action()->watch(container, cancelSessionProvider, screenItem(), std::move(reactions));
}

void CancelSessionScreenModel::send()
{
    // The codes follow the order of the fields given: at(0) is the adjustable answer and at(1) the
    // reason. Nothing is sent when codesOf yields nothing.
    if (const auto codes = codesOf({m_adjustable, m_reason}))
        controller()->cancelSession(codes->at(0), codes->at(1), slotId());
}

} // namespace solvanta

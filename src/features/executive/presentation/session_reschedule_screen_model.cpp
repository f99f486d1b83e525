/*
 * The reschedule screen, built on SlotActionScreenModel. It declares its title, its button text,
 * failure reporting through a warning dialog, and three required choices in this order: slot time,
 * therapist, reason. Each choice is fed from its cached provider. The therapist list is preset
 * once to the slot's own therapist. The button watches the reschedule notifier, and send passes
 * the three chosen codes to the controller.
 */
#include "features/executive/presentation/session_reschedule_screen_model.h"

#include "features/executive/application/executive_choice_providers.h"
#include "features/executive/application/slot_action_notifiers.h"
#include "features/executive/presentation/controller/e_dashboard_controller.h"

namespace solvanta {

SessionRescheduleScreenModel::SessionRescheduleScreenModel(QObject *parent)
    : SlotActionScreenModel({QStringLiteral(" Session Reschedule"), QStringLiteral("RESCHEDULE"),
                             ActionButtonModel::OnError::WarningDialog},
                            parent),
      m_slotTime(addChoice(QStringLiteral("Reschedule Session Time"), QStringLiteral("Select Slot Time"),
                           QStringLiteral("Slot Time is required"))),
      m_therapist(addChoice(QStringLiteral("Therapist"), QStringLiteral("Select Therapist"),
                            QStringLiteral("Therapist is required"))),
      m_reason(
          addChoice(QStringLiteral("Reason"), QStringLiteral("Select Reason"), QStringLiteral("Reason is required")))
{}

void SessionRescheduleScreenModel::feedChoices()
{
    feed(m_slotTime, slotTimeProvider);
    feed(m_therapist, therapistNameProvider);
    feed(m_reason, reasonProvider);
}

// The therapists first shown start on the slot's own therapist, when listed.
void SessionRescheduleScreenModel::choicesArrived(ChoiceField *field)
{
    // Only the first non-empty therapist list presets a choice, so later refreshes keep whatever
    // the user picked.
    if (field != m_therapist || m_therapistShown || field->choices().empty())
        return;
    m_therapistShown = true;
    // The field's choices were built from this list's entries in order, so the index found here is
    // used as the choice index.
    const auto &therapists =
        state::FutureProvider<TherapistNameModel>::valueOf(*container().element(therapistNameProvider));
    if (const auto *list = therapists.shownData()) {
        // When the slot's therapist is not in the list, nothing is selected.
        if (const auto index = list->indexOfName(allotSlots().rsDoctorName))
            field->select(int(*index));
    }
}

void SessionRescheduleScreenModel::watchAction(state::ProviderContainer &container,
                                               ActionButtonModel::Reactions reactions)
{
    action()->watch(container, sessionRescheduleProvider, screenItem(), std::move(reactions));
}

void SessionRescheduleScreenModel::send()
{
    // The codes come back in the order given (0 slot time, 1 therapist, 2 reason), and the
    // controller takes the reason first, then the slot id, slot time and therapist. When any code
    // is missing, nothing is sent.
    if (const auto codes = codesOf({m_slotTime, m_therapist, m_reason}))
        controller()->sessionRescdule(codes->at(2), slotId(), codes->at(0), codes->at(1));
}

} // namespace solvanta

#include "features/executive/presentation/change_therapist_screen_model.h"

#include "features/executive/application/executive_choice_providers.h"
#include "features/executive/application/slot_action_notifiers.h"
#include "features/executive/presentation/controller/e_dashboard_controller.h"

namespace solvanta {

ChangeTherapistScreenModel::ChangeTherapistScreenModel(QObject *parent)
    : SlotActionScreenModel({QStringLiteral("Change Therapist"), QStringLiteral("CHANGE"),
                             ActionButtonModel::OnError::WarningDialog},
                            parent),
      m_therapist(addChoice(QStringLiteral("Therapist"), QStringLiteral("Select Therapist"),
                            QStringLiteral("Therapist is required"))),
      m_reason(addChoice(QStringLiteral("Reason"), QStringLiteral("Select Reason"), QStringLiteral("Reason is required")))
{
}

void ChangeTherapistScreenModel::feedChoices()
{
    feed(m_therapist, therapistNameProvider, &AllStaffs::staffName, &AllStaffs::staffCode);
    feed(m_reason, reasonProvider, &Reasons::reasonName, &Reasons::reasonCode);
}

void ChangeTherapistScreenModel::watchAction(state::ProviderContainer &container,
                                             ActionButtonModel::Reactions reactions)
{
    action()->watch(container, changeTherapistProvider, screenItem(), std::move(reactions));
}

void ChangeTherapistScreenModel::send()
{
    const auto therapist = codeOf(m_therapist);
    const auto reason = codeOf(m_reason);
    if (!therapist || !reason) {
        somethingIsWrong();
        return;
    }
    controller()->changeTherapist(*reason, slotId(), *therapist);
}

} // namespace solvanta

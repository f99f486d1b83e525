#pragma once

#include "features/executive/presentation/slot_action_screen_model.h"

namespace solvanta {

// "Change Therapist": another therapist and a reason; a failure shows in the "Warning " dialog.
class ChangeTherapistScreenModel : public solvanta::SlotActionScreenModel
{
    Q_OBJECT
    QML_ELEMENT
public:
    explicit ChangeTherapistScreenModel(QObject *parent = nullptr);

protected:
    void feedChoices() override;
    void watchAction(state::ProviderContainer &container, ActionButtonModel::Reactions reactions) override;
    void send() override;

private:
    ChoiceField *m_therapist;
    ChoiceField *m_reason;
};

} // namespace solvanta

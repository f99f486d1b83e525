#pragma once

#include "features/executive/presentation/slot_action_screen_model.h"

namespace solvanta {

// " Session Reschedule": a new slot time, the therapist (the slot's own one chosen at first) and a
// reason; a failure shows in the "Warning " dialog.
class SessionRescheduleScreenModel : public solvanta::SlotActionScreenModel
{
    Q_OBJECT
    QML_ELEMENT
public:
    explicit SessionRescheduleScreenModel(QObject *parent = nullptr);

protected:
    void feedChoices() override;
    void watchAction(state::ProviderContainer &container, ActionButtonModel::Reactions reactions) override;
    void send() override;

    void choicesArrived(ChoiceField *field) override;

private:
    ChoiceField *m_slotTime;
    ChoiceField *m_therapist;
    ChoiceField *m_reason;
    bool m_therapistShown = false;
};

} // namespace solvanta

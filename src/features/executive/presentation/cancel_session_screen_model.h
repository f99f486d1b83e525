#pragma once

#include "features/executive/presentation/slot_action_screen_model.h"

namespace solvanta {

// "Cancel Session": whether the session can be adjusted and a reason; a failure shows in the snack bar.
class CancelSessionScreenModel : public solvanta::SlotActionScreenModel
{
    Q_OBJECT
    QML_ELEMENT
public:
    explicit CancelSessionScreenModel(QObject *parent = nullptr);

protected:
    void feedChoices() override;
    void watchAction(state::ProviderContainer &container, ActionButtonModel::Reactions reactions) override;
    void send() override;

private:
    ChoiceField *m_adjustable;
    ChoiceField *m_reason;
};

} // namespace solvanta

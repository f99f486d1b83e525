#pragma once

#include "features/executive/presentation/executive_slot_menu.h"
#include "global/widgets/slot_list_screen_model.h"

#include <QQuickItem>

#include <memory>

namespace solvanta {

// The executive's cancelled board: every therapist's cancelled slots of today, with their reasons;
// each can be resumed, and its history looked at.
class ExecutiveCancelledSessionScreenModel : public solvanta::SlotListScreenModel
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit ExecutiveCancelledSessionScreenModel(QObject *parent = nullptr);

    // Does what the entry chosen on a card's menu does.
    Q_INVOKABLE void choose(int row, int entry, QQuickItem *source);

protected:
    void attach(state::ProviderContainer &container) override;

private:
    std::unique_ptr<ExecutiveSlotMenu> m_menu;
};

} // namespace solvanta

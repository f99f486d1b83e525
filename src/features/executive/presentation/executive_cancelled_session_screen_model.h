#pragma once

#include "global/data/executive_list_providers.h"
#include "global/widgets/slot_card_layouts.h"
#include "global/widgets/slot_list_screen_model.h"

namespace solvanta {

// The executive's cancelled board: every therapist's cancelled slots of today, with their reasons.
class ExecutiveCancelledSessionScreenModel : public solvanta::SlotListScreenModel
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit ExecutiveCancelledSessionScreenModel(QObject *parent = nullptr)
        : SlotListScreenModel(SlotCardLayouts::cancelled(), cancelledSlotProvider, parent)
    {}
};

} // namespace solvanta

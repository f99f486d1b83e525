#pragma once

#include "global/data/executive_list_providers.h"
#include "global/widgets/slot_card_layouts.h"
#include "global/widgets/slot_list_screen_model.h"

namespace solvanta {

// The executive's completed board: every therapist's completed slots of today.
class ExecutiveCompletedSessionScreenModel : public solvanta::SlotListScreenModel
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit ExecutiveCompletedSessionScreenModel(QObject *parent = nullptr)
        : SlotListScreenModel(SlotCardLayouts::completedListView(), completedSlotAllTherapistProvider, parent)
    {}
};

} // namespace solvanta

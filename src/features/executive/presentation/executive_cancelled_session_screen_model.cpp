#include "executive_cancelled_session_screen_model.h"

#include "../application/executive_list_providers.h"
#include "widget/executive_slot_layouts.h"

namespace solvanta {

ExecutiveCancelledSessionScreenModel::ExecutiveCancelledSessionScreenModel(QObject *parent)
    : SlotListScreenModel(ExecutiveSlotLayouts::cancelled(), parent)
{
}

const SlotListScreenModel::ListProvider &ExecutiveCancelledSessionScreenModel::listProvider() const
{
    return cancelledSlotProvider;
}

} // namespace solvanta

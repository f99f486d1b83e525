#include "features/executive/presentation/executive_cancelled_session_screen_model.h"

#include "global/data/executive_list_providers.h"
#include "global/widgets/slot_card_layouts.h"

namespace solvanta {

ExecutiveCancelledSessionScreenModel::ExecutiveCancelledSessionScreenModel(QObject *parent)
    : SlotListScreenModel(SlotCardLayouts::cancelled(), parent)
{}

const SlotListScreenModel::ListProvider &ExecutiveCancelledSessionScreenModel::shownList() const
{
    return cancelledSlotProvider;
}

} // namespace solvanta

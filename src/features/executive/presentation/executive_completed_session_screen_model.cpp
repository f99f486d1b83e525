/*
 * Lists the completed slots of all therapists in the completed list layout, with no menu or action
 * of its own.
 */
#include "features/executive/presentation/executive_completed_session_screen_model.h"

#include "global/data/executive_list_providers.h"
#include "global/widgets/slot_card_layouts.h"

namespace solvanta {

ExecutiveCompletedSessionScreenModel::ExecutiveCompletedSessionScreenModel(QObject *parent)
    : SlotListScreenModel(SlotCardLayouts::completedListView(), parent)
{}

// Hands the completed-slot list, the same one for every call.
const SlotListScreenModel::ListProvider &ExecutiveCompletedSessionScreenModel::shownList() const
{
    return completedSlotAllTherapistProvider;
}

} // namespace solvanta

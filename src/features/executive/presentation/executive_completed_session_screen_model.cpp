#include "executive_completed_session_screen_model.h"

#include "../application/executive_list_providers.h"
#include "widget/executive_slot_layouts.h"

namespace solvanta {

ExecutiveCompletedSessionScreenModel::ExecutiveCompletedSessionScreenModel(QObject *parent)
    : SlotListScreenModel(ExecutiveSlotLayouts::completedListView(), parent)
{
}

const SlotListScreenModel::ListProvider &ExecutiveCompletedSessionScreenModel::listProvider() const
{
    return completedSlotAllTherapistProvider;
}

} // namespace solvanta

#include "completed_session_screen_model.h"

#include "../application/therapist_list_providers.h"
#include "therapist_slot_layouts.h"

namespace solvanta {

CompletedSessionScreenModel::CompletedSessionScreenModel(QObject *parent)
    : SlotListScreenModel(TherapistSlotLayouts::completed(), parent)
{
}

const SlotListScreenModel::ListProvider &CompletedSessionScreenModel::listProvider() const
{
    return completedSessionProvider;
}

} // namespace solvanta

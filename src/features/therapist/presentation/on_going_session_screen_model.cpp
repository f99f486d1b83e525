#include "on_going_session_screen_model.h"

#include "../application/therapist_list_providers.h"
#include "therapist_slot_layouts.h"

namespace solvanta {

OnGoingSessionScreenModel::OnGoingSessionScreenModel(QObject *parent)
    : SlotListScreenModel(TherapistSlotLayouts::onGoing(), parent)
{
}

const SlotListScreenModel::ListProvider &OnGoingSessionScreenModel::listProvider() const
{
    return onGoingProvider;
}

} // namespace solvanta

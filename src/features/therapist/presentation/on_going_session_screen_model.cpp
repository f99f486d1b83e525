/*
 * Binds the ongoing tab to the ongoing card layout and to onGoingProvider, the list that this tab
 * polls.
 */
#include "features/therapist/presentation/on_going_session_screen_model.h"

#include "global/data/therapist_list_providers.h"
#include "global/widgets/slot_card_layouts.h"

namespace solvanta {

OnGoingSessionScreenModel::OnGoingSessionScreenModel(QObject *parent)
    : SlotListScreenModel(SlotCardLayouts::onGoing(), parent)
{}

const SlotListScreenModel::ListProvider &OnGoingSessionScreenModel::shownList() const
{
    return onGoingProvider;
}

} // namespace solvanta

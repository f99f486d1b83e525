/*
 * Binds the completed tab to the completed card layout and to completedSessionProvider, the list
 * that this tab shows.
 */
#include "features/therapist/presentation/completed_session_screen_model.h"

#include "global/data/therapist_list_providers.h"
#include "global/widgets/slot_card_layouts.h"

namespace solvanta {

CompletedSessionScreenModel::CompletedSessionScreenModel(QObject *parent)
    : SlotListScreenModel(SlotCardLayouts::completed(), parent)
{}

const SlotListScreenModel::ListProvider &CompletedSessionScreenModel::shownList() const
{
    return completedSessionProvider;
}

} // namespace solvanta

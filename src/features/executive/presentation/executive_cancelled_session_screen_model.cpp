/*
 * Shows the cancelled slots from cancelledSlotProvider with the cancelled card layout, and routes
 * card-menu choices to an ExecutiveSlotMenu built at attach.
 */
#include "features/executive/presentation/executive_cancelled_session_screen_model.h"

#include "features/executive/application/start_rules.h"
#include "global/data/executive_list_providers.h"
#include "global/widgets/slot_card_layouts.h"

namespace solvanta {

ExecutiveCancelledSessionScreenModel::ExecutiveCancelledSessionScreenModel(QObject *parent)
    : SlotListScreenModel(SlotCardLayouts::cancelled(), cancelledSlotProvider, parent)
{}

void ExecutiveCancelledSessionScreenModel::attach(state::ProviderContainer &container)
{
    // The base attach runs first, then the menu is built on the same container.
    SlotListScreenModel::attach(container);
    // The menu has no start entry here: the start rule never runs.
    m_menu = std::make_unique<ExecutiveSlotMenu>(container, screenItem(), &StartRules::isStart);
}

void ExecutiveCancelledSessionScreenModel::choose(int row, int entry, QQuickItem *source)
{
    // Choices made before attach find no menu and are ignored.
    if (m_menu)
        m_menu->choose(*cards(), row, entry, source);
}

} // namespace solvanta

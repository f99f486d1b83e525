/*
 * Shows every therapist's slots for a chosen later day from the exeTomorrowSessionProvider family.
 * A menu built at attach acts on the chosen card. choose does nothing until attach has run.
 */
#include "features/executive/presentation/exe_tomorrow_session_screen_model.h"

#include "features/executive/application/exe_tomorrow_session_provider.h"
#include "features/executive/application/start_rules.h"
#include "global/widgets/slot_card_layouts.h"

namespace solvanta {

ExeTomorrowSessionScreenModel::ExeTomorrowSessionScreenModel(QObject *parent)
    : LookAheadScreenModel(SlotCardLayouts::exeTomorrow(), true, parent)
{
    // Registers the whole family, not one day's provider, because listOf picks the member by its
    // date text.
    refreshFamily(&exeTomorrowSessionProvider);
}

const SlotListScreenModel::ListProvider &ExeTomorrowSessionScreenModel::listOf(const QString &dateText) const
{
    return exeTomorrowSessionProvider(dateText);
}

void ExeTomorrowSessionScreenModel::attach(state::ProviderContainer &container)
{
    // The menu is built again on each attach from the container given.
    LookAheadScreenModel::attach(container);
    // The menu has no start entry here: the start rule never runs.
    m_menu = std::make_unique<ExecutiveSlotMenu>(container, screenItem(), &StartRules::isStart);
}

void ExeTomorrowSessionScreenModel::choose(int row, int entry, QQuickItem *source)
{
    // Before attach there is no menu, so a choice is ignored.
    if (m_menu)
        m_menu->choose(*cards(), row, entry, source);
}

} // namespace solvanta

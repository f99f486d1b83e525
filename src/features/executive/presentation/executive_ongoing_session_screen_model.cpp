/*
 * Drives the executive's ongoing-sessions board on top of SlotListScreenModel, which is given the
 * board card layout and the all-therapists slot provider. On attach it builds the card menu with
 * the board's start rule and starts following the clock provider. Each clock tick becomes
 * clockText, and the signal fires only when the text changes. choose hands a card's menu pick to
 * that menu, while menuActionFor answers the same question without any menu or container.
 */
#include "features/executive/presentation/executive_ongoing_session_screen_model.h"

#include "features/executive/application/clock.h"
#include "features/executive/application/start_rules.h"
#include "global/data/executive_list_providers.h"
#include "global/model/slot_times.h"
#include "global/widgets/slot_card_layouts.h"
#include "utils/extensions/assign_changed.h"

namespace solvanta {

ExecutiveOngoingSessionScreenModel::ExecutiveOngoingSessionScreenModel(QObject *parent)
    : SlotListScreenModel(SlotCardLayouts::board(), allotedSlotAllTherapistProvider, parent)
{}

void ExecutiveOngoingSessionScreenModel::attach(state::ProviderContainer &container)
{
    // The base attach runs first, because the menu below uses screenItem() and the container it
    // sets up.
    SlotListScreenModel::attach(container);
    m_menu = std::make_unique<ExecutiveSlotMenu>(container, screenItem(), &StartRules::isStart);
    watch(clockProvider, [this] { tick(); });
    // An immediate tick gives clockText a value before the clock provider changes for the first
    // time.
    tick();
}

// Every second: one date text; the cards are left alone.
void ExecutiveOngoingSessionScreenModel::tick()
{
    const QString text = SlotTimes::clockText(container().read(clockProvider));
    if (assignChanged(m_clockText, text))
        Q_EMIT clockTextChanged();
}

ExecutiveSlotMenu::Action ExecutiveOngoingSessionScreenModel::menuActionFor(const AllotSlots &slot, int entry,
                                                                            const QString &clockText)
{
    // An entry number that the board layout does not map gives no action and so resolves to
    // Nothing.
    const auto action = SlotCardLayouts::board().menuAction(entry);
    return action ? ExecutiveSlotMenu::actionFor(slot, *action, clockText, &StartRules::isStart)
                  : ExecutiveSlotMenu::Nothing;
}

void ExecutiveOngoingSessionScreenModel::choose(int row, int entry, QQuickItem *source)
{
    // Before attach there is no menu, so a choice made then is dropped.
    if (m_menu)
        m_menu->choose(*cards(), row, entry, source);
}

} // namespace solvanta

#include "executive_ongoing_session_screen_model.h"

#include "../application/clock.h"
#include "../application/executive_list_providers.h"
#include "../application/start_rules.h"
#include "widget/executive_slot_layouts.h"

namespace solvanta {

using ExecutiveSlotLayouts::BoardEntry;

ExecutiveOngoingSessionScreenModel::ExecutiveOngoingSessionScreenModel(QObject *parent)
    : SlotListScreenModel(ExecutiveSlotLayouts::board(), parent)
{
}

const SlotListScreenModel::ListProvider &ExecutiveOngoingSessionScreenModel::listProvider() const
{
    return allotedSlotAllTherapistProvider;
}

void ExecutiveOngoingSessionScreenModel::attach(state::ProviderContainer &container)
{
    SlotListScreenModel::attach(container);
    watch(clockProvider, [this] { tick(); });
    tick();
}

// Every second: one date text; the cards are left alone.
void ExecutiveOngoingSessionScreenModel::tick()
{
    const QString text = StartRules::clockText(state::NotifierProvider<Clock>::valueOf(*container().element(clockProvider)));
    if (text == m_clockText)
        return;
    m_clockText = text;
    Q_EMIT clockTextChanged();
}

ExecutiveOngoingSessionScreenModel::MenuAction ExecutiveOngoingSessionScreenModel::menuAction(int row, int entry) const
{
    const AllotSlots *slot = cards()->slotAt(row);
    return slot ? menuActionFor(*slot, entry, m_clockText) : Nothing;
}

ExecutiveOngoingSessionScreenModel::MenuAction
ExecutiveOngoingSessionScreenModel::menuActionFor(const AllotSlots &slot, int entry, const QString &clockText)
{
    switch (BoardEntry(entry)) {
    case BoardEntry::Reschedule:
        return Reschedule;
    case BoardEntry::ChangeTherapist:
        return ChangeTherapist;
    case BoardEntry::Cancel:
        return Cancel;
    case BoardEntry::StartOrComplete:
        if (slot.isStarted())
            return Complete;
        // No readable start time: the menu just closes.
        if (const auto may = StartRules::isStart(slot, clockText))
            return *may ? Start : Warn;
        return Nothing;
    }
    return Nothing;
}

} // namespace solvanta

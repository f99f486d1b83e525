#include "global/widgets/slot_list_screen_model.h"

#include "global/data/executive_list_providers.h"
#include "global/data/therapist_list_providers.h"
#include "global/widgets/slot_card_layouts.h"

namespace solvanta {

namespace {
struct Entry {
    const SlotListScreenModel::ListProvider *provider;
    SlotCardLayout (*layout)();
};

// Which provider each named list shows, and with which card.
Entry entryOf(SlotList::Kind list)
{
    switch (list) {
    case SlotList::OnGoing:
        return {&onGoingProvider, &SlotCardLayouts::onGoing};
    case SlotList::Completed:
        return {&completedSessionProvider, &SlotCardLayouts::completed};
    case SlotList::AllOngoing:
        return {&allotedSlotAllTherapistProvider, &SlotCardLayouts::board};
    case SlotList::AllCompleted:
        return {&completedSlotAllTherapistProvider, &SlotCardLayouts::completedListView};
    case SlotList::AllCancelled:
        return {&cancelledSlotProvider, &SlotCardLayouts::cancelled};
    case SlotList::None:
        break;
    }
    return {nullptr, nullptr};
}
} // namespace

SlotListScreenModel::SlotListScreenModel(QObject *parent) : SlotListScreenModel(SlotCardLayout{}, parent) {}

SlotListScreenModel::SlotListScreenModel(SlotCardLayout layout, QObject *parent)
    : AsyncListScreenModel(parent),
      m_cards(new SlotListModel(std::move(layout), this))
{}

void SlotListScreenModel::setList(SlotList::Kind list)
{
    if (list == m_list)
        return;
    m_list = list;
    if (const Entry entry = entryOf(list); entry.layout)
        m_cards->setLayout(entry.layout());
    Q_EMIT listChanged();
    if (isAttached())
        attach(container());
}

void SlotListScreenModel::attach(state::ProviderContainer &)
{
    if (const Entry entry = entryOf(m_list); entry.provider)
        showSlots(*entry.provider);
}

void SlotListScreenModel::showSlots(const ListProvider &provider, bool keepShown)
{
    show(
        provider,
        [this](const AllotedSlotResponseModel &list) {
            m_cards->setSlots(list.slotList());
            return !list.slotList().empty();
        },
        keepShown);
}

} // namespace solvanta

/*
 * Builds a slot list screen's cards and fills them from the provider the screen names; attach ties
 * the cards to the container's clock and privacy settings, then shows the current list with
 * keepShown off.
 */
#include "global/widgets/slot_list_screen_model.h"

namespace solvanta {

SlotListScreenModel::SlotListScreenModel(SlotCardLayout layout, QObject *parent)
    : AsyncListScreenModel(parent),
      m_cards(new SlotListModel(std::move(layout), this))
{}

SlotListScreenModel::SlotListScreenModel(SlotCardLayout layout, const ListProvider &list, QObject *parent)
    : SlotListScreenModel(std::move(layout), parent)
{
    m_list = &list;
}

const SlotListScreenModel::ListProvider &SlotListScreenModel::shownList() const
{
    Q_ASSERT_X(m_list, "SlotListScreenModel", "a list without a fixed provider must override shownList()");
    return *m_list;
}

void SlotListScreenModel::attach(state::ProviderContainer &container)
{
    m_cards->follow(container);
    showCurrentList(false);
}

void SlotListScreenModel::showCurrentList(bool keepShown)
{
    show(
        shownList(),
        [this](const AllotedSlotResponseModel &list) {
            m_cards->setSlots(list.slotList());
            // Even an empty answer replaces the cards; the result tells show() whether any slot
            // arrived.
            return !list.slotList().empty();
        },
        keepShown);
}

} // namespace solvanta

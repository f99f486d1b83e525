#include "global/widgets/slot_list_screen_model.h"

namespace solvanta {

SlotListScreenModel::SlotListScreenModel(SlotCardLayout layout, QObject *parent)
    : AsyncListScreenModel(parent),
      m_cards(new SlotListModel(std::move(layout), this))
{}

void SlotListScreenModel::attach(state::ProviderContainer &)
{
    showCurrentList(false);
}

void SlotListScreenModel::showCurrentList(bool keepShown)
{
    show(
        shownList(),
        [this](const AllotedSlotResponseModel &list) {
            m_cards->setSlots(list.slotList());
            return !list.slotList().empty();
        },
        keepShown);
}

} // namespace solvanta

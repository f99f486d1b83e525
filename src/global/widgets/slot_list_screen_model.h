#pragma once

#include "global/model/alloted_slot_response_model.h"
#include "global/widgets/async_list_screen_model.h"
#include "global/widgets/slot_list_model.h"

namespace solvanta {

// A screen of one slot list: its display state and its cards. Every slot list screen has its own
// subclass, which names in shownList() the provider that its inputs point at: always the same one
// for a tab or a board, the picked day's for a look-ahead. The base shows that provider when the
// screen is made and again each time the subclass reports new inputs.
class SlotListScreenModel : public solvanta::AsyncListScreenModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Use the screen model of a slot list screen")
    Q_PROPERTY(solvanta::SlotListModel *cards READ cards CONSTANT)

public:
    using ListProvider = state::FutureProvider<AllotedSlotResponseModel>;

    [[nodiscard]] SlotListModel *cards() const { return m_cards; }

protected:
    SlotListScreenModel(SlotCardLayout layout, QObject *parent);
    // The provider whose slots are the cards, as the screen's inputs say now.
    [[nodiscard]] virtual const ListProvider &shownList() const = 0;
    void attach(state::ProviderContainer &container) override;
    // The inputs changed: shows the list they name now. With `keepShown` the cards on screen stay
    // until that list has arrived.
    void showCurrentList(bool keepShown);

private:
    SlotListModel *m_cards;
};

} // namespace solvanta

#pragma once

#include "global/model/alloted_slot_response_model.h"
#include "global/widgets/async_list_screen_model.h"
#include "global/widgets/slot_list_model.h"

namespace solvanta {

// A screen of one slot list: its display state and its cards. Every slot list screen has its own
// subclass, which names the provider whose slots it shows: a tab or a board hands its one fixed
// provider to the constructor, a look-ahead overrides shownList() with the picked day's. The base
// shows that provider when the screen is made and again each time the subclass reports new inputs.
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
    // A list that always shows the same provider.
    SlotListScreenModel(SlotCardLayout layout, const ListProvider &list, QObject *parent);
    // The provider whose slots are the cards, as the screen's inputs say now: the fixed one, unless
    // a subclass picks it.
    [[nodiscard]] virtual const ListProvider &shownList() const;
    void attach(state::ProviderContainer &container) override;
    // The inputs changed: shows the list they name now. With `keepShown` the cards on screen stay
    // until that list has arrived.
    void showCurrentList(bool keepShown);

private:
    SlotListModel *m_cards;
    const ListProvider *m_list = nullptr;
};

} // namespace solvanta

#pragma once

#include "global/model/alloted_slot_response_model.h"
#include "global/widgets/async_list_screen_model.h"
#include "global/widgets/slot_list_model.h"

namespace solvanta {

// The slot lists a screen can show by name, each with its provider and its card.
namespace SlotList {
Q_NAMESPACE
QML_ELEMENT
enum Kind {
    None,
    OnGoing,      // the therapist's ongoing tab
    Completed,    // the therapist's completed tab
    AllOngoing,   // the executive's ongoing board
    AllCompleted, // the executive's completed board
    AllCancelled, // the executive's cancelled board
};
Q_ENUM_NS(Kind)
} // namespace SlotList

// A screen of one slot list: its display state and its cards. A list screen declares which list
// it shows (`SlotListScreenModel { list: SlotList.OnGoing }`); a screen whose list follows its own
// inputs (a picked date) subclasses it and shows its provider itself.
class SlotListScreenModel : public solvanta::AsyncListScreenModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(solvanta::SlotList::Kind list READ list WRITE setList NOTIFY listChanged)
    Q_PROPERTY(solvanta::SlotListModel *cards READ cards CONSTANT)

public:
    using ListProvider = state::FutureProvider<AllotedSlotResponseModel>;

    explicit SlotListScreenModel(QObject *parent = nullptr);

    [[nodiscard]] SlotList::Kind list() const { return m_list; }
    void setList(SlotList::Kind list);
    [[nodiscard]] SlotListModel *cards() const { return m_cards; }

Q_SIGNALS:
    void listChanged();

protected:
    SlotListScreenModel(SlotCardLayout layout, QObject *parent);
    void attach(state::ProviderContainer &container) override;
    // Shows the slots of `provider` as the cards.
    void showSlots(const ListProvider &provider, bool keepShown = false);

private:
    SlotList::Kind m_list = SlotList::None;
    SlotListModel *m_cards;
};

} // namespace solvanta

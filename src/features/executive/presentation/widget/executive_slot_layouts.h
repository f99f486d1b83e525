#pragma once

#include "../../../../global/widgets/slot_list_model.h"

namespace solvanta::ExecutiveSlotLayouts {

// The ongoing board's card (and the ongoing search's): coloured by state, four rows, four menu entries.
SlotCardLayout board();
// `CompletedListView`: a completed slot, green, three rows, no action.
SlotCardLayout completedListView();
// A cancelled slot: red, four rows ending with the reason, the menu "Resume Session".
SlotCardLayout cancelled();

// The entries of the board's menu, in order.
enum class BoardEntry { Reschedule = 0, ChangeTherapist = 1, Cancel = 2, StartOrComplete = 3 };

} // namespace solvanta::ExecutiveSlotLayouts

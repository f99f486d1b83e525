#pragma once

#include "global/widgets/slot_list_model.h"

namespace solvanta::SlotCardLayouts {

// The therapist's ongoing tab: blue when started, else cyan; the action on the first card only.
SlotCardLayout onGoing();
// The therapist's completed tab: green, with the therapist's actual times and the duration.
SlotCardLayout completed();
// "10:02 - 10:47": when the therapist started and ended the session.
QString actualTimes(const AllotSlots &slot);

// The executive's menus end with "History". The ongoing board (and the ongoing search): coloured
// by state, four rows, the planning entries and start or complete.
SlotCardLayout board();
// `CompletedListView`: a completed slot, green, three rows, no action.
SlotCardLayout completedListView();
// A cancelled slot: red, four rows ending with the reason, the menu "Resume Session" and "History".
SlotCardLayout cancelled();

// The searches' cards: the ongoing one raised above the board's (its results further apart than
// its suggestions), the completed one as on its board without space between, the cancelled one
// raised and padded, its reason in the last row.
SlotCardLayout ongoingSearch(bool results);
SlotCardLayout completedSearch();
SlotCardLayout cancelledSearch();

// A therapist's look-ahead: card colour, two bold rows, no action.
SlotCardLayout tomorrow();
// The executive's look-ahead: red with white text when cancelled, else the card colour with black
// text; three rows and the three planning entries, then "History".
SlotCardLayout exeTomorrow();

} // namespace solvanta::SlotCardLayouts

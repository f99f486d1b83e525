#pragma once

#include "../../../global/widgets/slot_list_model.h"

namespace solvanta::TherapistSlotLayouts {

// The ongoing tab: blue when started, else cyan; the action on the first card only.
SlotCardLayout onGoing();
// The completed tab: green, with the therapist's actual times and the duration.
SlotCardLayout completed();
// "10:02 - 10:47": when the therapist started and ended the session.
QString actualTimes(const AllotSlots &slot);

} // namespace solvanta::TherapistSlotLayouts

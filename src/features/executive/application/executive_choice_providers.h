#pragma once

#include "core/state/providers.h"
#include "global/model/reason_model.h"
#include "global/model/slot_time_model.h"
#include "global/model/therapist_name_model.h"

namespace solvanta {

// The choices of the planning actions, each kept for a day after the last screen that showed it,
// and fetched anew whenever executiveRepoProvider is invalidated.
extern const state::FutureProvider<ReasonModel> reasonProvider;
extern const state::FutureProvider<TherapistNameModel> therapistNameProvider;
extern const state::FutureProvider<SlotTimeModel> slotTimeProvider;

} // namespace solvanta

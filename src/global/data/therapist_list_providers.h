#pragma once

#include "core/state/providers.h"
#include "global/model/alloted_slot_response_model.h"

namespace solvanta {

// Today's open slots of the signed-in user; fetched again five seconds after each fetch, kept
// five seconds after its last watcher leaves.
extern const state::FutureProvider<AllotedSlotResponseModel> onGoingProvider;
// Today's completed slots of the signed-in user; fetched only when first watched or invalidated.
extern const state::FutureProvider<AllotedSlotResponseModel> completedSessionProvider;

} // namespace solvanta

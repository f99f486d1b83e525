#pragma once

#include "core/state/providers.h"
#include "global/model/alloted_slot_response_model.h"
#include "global/model/date_range.h"
#include "global/model/leave_details_model.h"

namespace solvanta {

// Today's open slots of the signed-in user; fetched again five seconds after each fetch, kept
// five seconds after its last watcher leaves.
extern const state::FutureProvider<AllotedSlotResponseModel> onGoingProvider;
// Today's completed slots of the signed-in user; fetched only when first watched or invalidated.
extern const state::FutureProvider<AllotedSlotResponseModel> completedSessionProvider;
// The signed-in user's leave applications within a range; kept five seconds after the last
// watcher leaves, so asking again for the same range soon after sends nothing.
extern const state::FutureFamily<LeaveDetailsModel, Date> leaveStatusProvider;

} // namespace solvanta

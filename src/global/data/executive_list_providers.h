#pragma once

#include "core/state/providers.h"
#include "global/model/alloted_slot_response_model.h"
#include "global/model/date_range.h"
#include "global/model/leave_details_model.h"

namespace solvanta {

// Today's open slots of all therapists; fetches itself again five seconds after each fetch.
extern const state::FutureProvider<AllotedSlotResponseModel> allotedSlotAllTherapistProvider;
// Today's completed slots of all therapists; not cached.
extern const state::FutureProvider<AllotedSlotResponseModel> completedSlotAllTherapistProvider;
// Today's cancelled slots of all therapists; kept five seconds after its last watcher leaves.
extern const state::FutureProvider<AllotedSlotResponseModel> cancelledSlotProvider;
// Everyone's leave applications within a range; dropped as soon as nothing watches it, fetched
// again whenever executiveRepoProvider is.
extern const state::FutureFamily<LeaveDetailsModel, Date> therapistLeaveStatusProvider;

} // namespace solvanta

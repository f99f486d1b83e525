#pragma once

#include "core/state/providers.h"
#include "global/model/date_range.h"
#include "global/model/leave_details_model.h"

namespace solvanta {

// The signed-in user's leave applications within a range; kept five seconds after the last
// watcher leaves, so asking again for the same range soon after sends nothing.
extern const state::FutureFamily<LeaveDetailsModel, Date> leaveStatusProvider;

} // namespace solvanta

#pragma once

#include "core/state/providers.h"
#include "global/model/date_range.h"
#include "global/model/leave_details_model.h"

namespace solvanta {

// Everyone's leave applications within a range; dropped as soon as nothing watches it, fetched
// again whenever executiveRepoProvider is.
extern const state::FutureFamily<LeaveDetailsModel, Date> therapistLeaveStatusProvider;

} // namespace solvanta

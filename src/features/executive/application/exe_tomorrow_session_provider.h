#pragma once

#include "core/state/providers.h"
#include "global/model/alloted_slot_response_model.h"

namespace solvanta {

// Every therapist's slots of a day, cancelled ones included, keyed by its date text; kept five
// seconds after the last watcher leaves, fetched again whenever executiveRepoProvider is.
extern const state::FutureFamily<AllotedSlotResponseModel, QString> exeTomorrowSessionProvider;

} // namespace solvanta

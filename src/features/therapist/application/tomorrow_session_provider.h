#pragma once

#include "core/state/providers.h"
#include "global/model/alloted_slot_response_model.h"

namespace solvanta {

// The signed-in therapist's open slots of a day, keyed by its date text ("01/06/2025"); kept five
// seconds after the last watcher leaves, never fetched again by itself.
extern const state::FutureFamily<AllotedSlotResponseModel, QString> tomorrowSessionProvider;

} // namespace solvanta

/*
 * The provider callers read to get the therapist's service calls.
 */
#pragma once

#include "core/state/providers.h"
#include "global/data/apis/i_therapist_api.h"

namespace solvanta {

extern const state::Provider<std::shared_ptr<ITherapistApi>> therapistApiProvider;

} // namespace solvanta

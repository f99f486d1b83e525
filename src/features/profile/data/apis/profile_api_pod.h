/*
 * Declares the provider that hands out the profile endpoint behind its interface.
 */
#pragma once

#include "core/state/providers.h"
#include "features/profile/data/apis/i_profile_api.h"

namespace solvanta {

extern const state::Provider<std::shared_ptr<IProfileApi>> profileApiPod;

} // namespace solvanta

/*
 * Declares the provider of the profile repository behind its interface.
 */
#pragma once

#include "core/state/providers.h"
#include "features/profile/data/repo/i_profile_repo.h"

namespace solvanta {

extern const state::Provider<std::shared_ptr<IProfileRepo>> profielRepoPod;

} // namespace solvanta

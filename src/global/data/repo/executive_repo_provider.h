#pragma once

#include "core/state/providers.h"
#include "global/data/repo/i_executive_repo.h"

namespace solvanta {

// Invalidating it makes every executive list that watches it fetch anew.
extern const state::Provider<std::shared_ptr<IExecutiveRepo>> executiveRepoProvider;

} // namespace solvanta

#pragma once

#include "../../../../core/state/providers.h"
#include "i_auth_repo.h"

namespace solvanta {

extern const state::Provider<std::shared_ptr<IAuthRepo>> authRepoProvider;

} // namespace solvanta

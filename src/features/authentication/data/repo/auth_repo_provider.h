/*
 * Declares the provider of the authentication repository, typed as its interface.
 */
#pragma once

#include "core/state/providers.h"
#include "features/authentication/data/repo/i_auth_repo.h"

namespace solvanta {

extern const state::Provider<std::shared_ptr<IAuthRepo>> authRepoProvider;

} // namespace solvanta

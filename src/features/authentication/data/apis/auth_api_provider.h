/*
 * Declares the provider of the authentication API, typed as its interface.
 */
#pragma once

#include "core/state/providers.h"
#include "features/authentication/data/apis/i_auth_api.h"

namespace solvanta {

extern const state::Provider<std::shared_ptr<IAuthApi>> authApiProvider;

} // namespace solvanta

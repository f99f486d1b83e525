#pragma once

#include "../../../../core/state/providers.h"
#include "i_auth_api.h"

namespace solvanta {

extern const state::Provider<std::shared_ptr<IAuthApi>> authApiProvider;

} // namespace solvanta

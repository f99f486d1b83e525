/*
 * The provider callers read to get the executive's service calls.
 */
#pragma once

#include "core/state/providers.h"
#include "global/data/apis/i_executive_api.h"

namespace solvanta {

extern const state::Provider<std::shared_ptr<IExecutiveApi>> executiveApiProvider;

} // namespace solvanta

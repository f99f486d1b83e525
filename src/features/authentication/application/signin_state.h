#pragma once

#include "global/action/action_state.h"

namespace solvanta {

using SigninInitial = Variant<"SigninInitial">;
using SigninLoaded = Variant<"SigninLoaded">;
using SigninState = ActionState<SigninInitial, SigninLoaded>;

} // namespace solvanta

#pragma once

#include "action_state.h"

namespace solvanta {

struct SigninInitial {
    static constexpr const char *name = "SigninInitial";
};
struct SigninLoaded {
    static constexpr const char *name = "SigninLoaded";
};
using SigninState = ActionState<SigninInitial, SigninLoaded>;

} // namespace solvanta

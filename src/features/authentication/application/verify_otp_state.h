#pragma once

#include "action_state.h"

namespace solvanta {

struct VerifyOtpInitial {
    static constexpr const char *name = "VerifyOtpInitial";
};
struct VerifyOtpLoaded {
    static constexpr const char *name = "VerifyOtpLoaded";
};
using VerifyOtpState = ActionState<VerifyOtpInitial, VerifyOtpLoaded>;

} // namespace solvanta

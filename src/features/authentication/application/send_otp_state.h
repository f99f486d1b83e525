#pragma once

#include "action_state.h"

namespace solvanta {

struct SendOtpInitial {
    static constexpr const char *name = "SendOtpInitial";
};
struct SendOtpLoaded {
    static constexpr const char *name = "SendOtpLoaded";
};
using SendOtpState = ActionState<SendOtpInitial, SendOtpLoaded>;

} // namespace solvanta

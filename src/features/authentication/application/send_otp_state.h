#pragma once

#include "global/action/action_state.h"

namespace solvanta {

using SendOtpInitial = Variant<"SendOtpInitial">;
using SendOtpLoaded = Variant<"SendOtpLoaded">;
using SendOtpState = ActionState<SendOtpInitial, SendOtpLoaded>;

} // namespace solvanta

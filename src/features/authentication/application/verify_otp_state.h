#pragma once

#include "global/action/action_state.h"

namespace solvanta {

using VerifyOtpInitial = Variant<"VerifyOtpInitial">;
using VerifyOtpLoaded = Variant<"VerifyOtpLoaded">;
using VerifyOtpState = ActionState<VerifyOtpInitial, VerifyOtpLoaded>;

} // namespace solvanta

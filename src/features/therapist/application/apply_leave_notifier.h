#pragma once

#include "global/action/action_notifier.h"
#include "global/action/action_state.h"

namespace solvanta {

using ApplyLeaveInitial = Variant<"ApplyLeaveInitial">;
using ApplyLeaveLoaded = Variant<"ApplyLeaveLoaded">;
using ApplyLeaveState = ActionState<ApplyLeaveInitial, ApplyLeaveLoaded>;

// A therapist applies for leave.
class ApplyleaveNotifier : public ActionNotifier<ApplyleaveNotifier, ApplyLeaveState>
{
public:
    QCoro::Task<> userApplyLeave(QString from, QString leaveType, double days, QString reason, QString to);
};

// Disposed with the form, so every visit starts from ApplyLeaveInitial.
extern const state::NotifierProvider<ApplyleaveNotifier> applyLeaveProvider;

} // namespace solvanta

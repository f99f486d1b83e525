#pragma once

#include "global/action/action_notifier.h"
#include "global/action/action_state.h"

namespace solvanta {

using ExeApplyLeaveInitial = Variant<"ExeApplyLeaveInitial">;
using ExeApplyLeaveLoaded = Variant<"ExeApplyLeaveLoaded">;
using ExeApplyLeaveState = ActionState<ExeApplyLeaveInitial, ExeApplyLeaveLoaded>;

// An executive applies for their own leave.
class ExeApplyleaveNotifier : public ActionNotifier<ExeApplyleaveNotifier, ExeApplyLeaveState>
{
public:
    QCoro::Task<> exeApplyLeave(QString from, QString leaveType, double days, QString reason, QString to);
};

// Disposed with the form, so every visit starts from ExeApplyLeaveInitial.
extern const state::NotifierProvider<ExeApplyleaveNotifier> exeApplyLeaveProvider;

} // namespace solvanta

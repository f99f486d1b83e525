#pragma once

#include "global/action/action_notifier.h"
#include "global/action/action_state.h"

namespace solvanta {

using ApplyLeaveInitial = Variant<"ApplyLeaveInitial">;
using ApplyLeaveLoaded = Variant<"ApplyLeaveLoaded">;
using ApplyLeaveState = ActionState<ApplyLeaveInitial, ApplyLeaveLoaded>;

using ExeApplyLeaveInitial = Variant<"ExeApplyLeaveInitial">;
using ExeApplyLeaveLoaded = Variant<"ExeApplyLeaveLoaded">;
using ExeApplyLeaveState = ActionState<ExeApplyLeaveInitial, ExeApplyLeaveLoaded>;

// A therapist applies for leave.
class ApplyleaveNotifier : public ActionNotifier<ApplyleaveNotifier, ApplyLeaveState>
{
public:
    QCoro::Task<> userApplyLeave(const QString &from, const QString &leaveType, double days, const QString &reason,
                                 const QString &to);
};

// An executive applies for their own leave.
class ExeApplyleaveNotifier : public ActionNotifier<ExeApplyleaveNotifier, ExeApplyLeaveState>
{
public:
    QCoro::Task<> exeApplyLeave(QString from, QString leaveType, double days, QString reason, QString to);
};

// Each is disposed with its form, so every visit starts from its initial state.
extern const state::NotifierProvider<ApplyleaveNotifier> applyLeaveProvider;
extern const state::NotifierProvider<ExeApplyleaveNotifier> exeApplyLeaveProvider;

} // namespace solvanta

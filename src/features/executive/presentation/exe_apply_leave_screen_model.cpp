/*
 * Configures the shared leave form for an executive and connects it to the executive leave
 * notifier. The button watches exeApplyLeaveProvider, and send hands the form's fields to
 * ExeController, which reads the days text before anything is sent.
 */
#include "features/executive/presentation/exe_apply_leave_screen_model.h"

#include "features/executive/application/exe_apply_leave_notifier.h"

namespace solvanta {

ExeApplyLeaveScreenModel::ExeApplyLeaveScreenModel(QObject *parent)
    : LeaveFormScreenModel({.leaveTypeHint = QStringLiteral("Select Reason"),
                            .buttonText = QStringLiteral("APPLY"),
                            .applicantInField = true,
                            .columnGap = 12,
                            .statusRoute = linkTo<ExeLeaveStatusRouteArgs>()},
                           parent)
{}

void ExeApplyLeaveScreenModel::watchAction(state::ProviderContainer &container, ActionButtonModel::Reactions reactions)
{
    action()->watch(container, exeApplyLeaveProvider, screenItem(), std::move(reactions));
}

bool ExeApplyLeaveScreenModel::send(const LeaveApplication &a)
{
    // Returns false, and sends nothing, when the days text is not a number. The arguments are
    // reordered to the controller's signature, with the container placed before `to`.
    return m_controller.exeApplyLeave(a.from, a.leaveType, a.daysText, a.reason, container(), a.to);
}

} // namespace solvanta

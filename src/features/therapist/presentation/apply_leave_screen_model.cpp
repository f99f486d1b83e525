/*
 * Configures the shared leave form for a therapist. It binds its button to the apply-leave
 * notifier's state and hands each submitted application to UserController.
 */
#include "features/therapist/presentation/apply_leave_screen_model.h"

#include "features/therapist/application/apply_leave_notifier.h"

namespace solvanta {

// The applicant is not shown in an editable field, and statusRoute is the link built for
// LeaveStatusRouteArgs.
ApplyLeaveScreenModel::ApplyLeaveScreenModel(QObject *parent)
    : LeaveFormScreenModel({.leaveTypeHint = QStringLiteral("Select"),
                            .buttonText = QStringLiteral("SUBMIT"),
                            .applicantInField = false,
                            .columnGap = 8,
                            .statusRoute = linkTo<LeaveStatusRouteArgs>()},
                           parent)
{}

void ApplyLeaveScreenModel::watchAction(state::ProviderContainer &container, ActionButtonModel::Reactions reactions)
{
    // The button follows applyLeaveProvider, and the given reactions run on its state changes.
    action()->watch(container, applyLeaveProvider, screenItem(), std::move(reactions));
}

bool ApplyLeaveScreenModel::send(const LeaveApplication &a)
{
    // False means the days text did not read as a number and nothing was sent; container comes
    // before to, in the order applyLeave takes them.
    return m_controller.applyLeave(a.from, a.leaveType, a.daysText, a.reason, container(), a.to);
}

} // namespace solvanta

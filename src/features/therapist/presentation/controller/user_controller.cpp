/*
 * Converts the form's days text to a number before the leave application goes to the apply-leave
 * notifier.
 */
#include "features/therapist/presentation/controller/user_controller.h"

#include "features/therapist/application/apply_leave_notifier.h"
#include "utils/extensions/date_patterns.h"

namespace solvanta {

bool UserController::applyLeave(const QString &from, const QString &leaveType, const QString &daysText,
                                const QString &reason, state::ProviderContainer &ref, const QString &to) const
{
    const auto days = DatePatterns::readDays(daysText);
    if (!days)
        return false;
    // The returned task is not awaited; the outcome is seen through applyLeaveProvider's state.
    ref.notifier(applyLeaveProvider)->userApplyLeave(from, leaveType, *days, reason, to);
    return true;
}

} // namespace solvanta

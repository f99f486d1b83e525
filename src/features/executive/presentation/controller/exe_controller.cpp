/*
 * Turns the leave form's days text into a number, then hands the application to the leave notifier
 * found in the given container.
 */
#include "features/executive/presentation/controller/exe_controller.h"

#include "features/executive/application/exe_apply_leave_notifier.h"
#include "utils/extensions/date_patterns.h"

namespace solvanta {

bool ExeController::exeApplyLeave(const QString &from, const QString &leaveType, const QString &daysText,
                                  const QString &reason, state::ProviderContainer &ref, const QString &to) const
{
    // A days text that does not read as a number yields an empty result.
    const auto days = DatePatterns::readDays(daysText);
    // Returning here leaves the container and its notifier untouched.
    if (!days)
        return false;
    ref.notifier(exeApplyLeaveProvider)->exeApplyLeave(from, leaveType, *days, reason, to);
    return true;
}

} // namespace solvanta

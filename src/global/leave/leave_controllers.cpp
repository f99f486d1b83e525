/*
 * Reads the days text of a leave form with DatePatterns::readDays. Only when the text reads as a
 * number is the application handed to the role's notifier. Each controller reports back whether
 * the text was readable.
 */
#include "global/leave/leave_controllers.h"

#include "global/leave/leave_notifiers.h"
#include "utils/extensions/date_patterns.h"

namespace solvanta {

namespace {
// Hands the days text, read as a number, to `apply`; false when it does not read as one.
template<class Apply>
bool withDays(const QString &daysText, Apply apply)
{
    // An unreadable text sends nothing, so the notifier is never called.
    const auto days = DatePatterns::readDays(daysText);
    if (!days)
        return false;
    apply(*days);
    return true;
}
} // namespace

bool UserController::applyLeave(const QString &from, const QString &leaveType, const QString &daysText,
                                const QString &reason, state::ProviderContainer &ref, const QString &to) const
{
    return withDays(daysText, [&](double days) {
        // No staff code is passed here; the therapist's notifier reads it itself from
        // userProvider.
        ref.notifier(applyLeaveProvider)->userApplyLeave(from, leaveType, days, reason, to);
    });
}

bool ExeController::exeApplyLeave(const QString &from, const QString &leaveType, const QString &daysText,
                                  const QString &reason, state::ProviderContainer &ref, const QString &to) const
{
    return withDays(daysText, [&](double days) {
        // The executive's request goes to its own notifier, so the two roles' button states never
        // mix.
        ref.notifier(exeApplyLeaveProvider)->exeApplyLeave(from, leaveType, days, reason, to);
    });
}

} // namespace solvanta

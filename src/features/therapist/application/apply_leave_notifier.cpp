/*
 * Sends a therapist's leave application through the therapist repository, tagged with the
 * signed-in user's staff code, and maps any text reply to the loaded state.
 */
#include "features/therapist/application/apply_leave_notifier.h"

#include "global/data/repo/therapist_repo_provider.h"
#include "global/user/user_notifier.h"

namespace solvanta {

QCoro::Task<> ApplyleaveNotifier::userApplyLeave(QString from, QString leaveType, double days, QString reason,
                                                 QString to)
{
    // The repository and staff code are read once, when the call starts, and are captured by value
    // with the form fields.
    return run([repo = ref().read(therapistRepoProvider), from, leaveType, days, reason, to,
                staffCode = user::staffCode(ref().read(
                    userProvider))] { return repo->userApplyLeave(from, leaveType, days, reason, to, staffCode); },
               [](const QString &) { return ApplyLeaveLoaded{}; });
}

const state::NotifierProvider<ApplyleaveNotifier> applyLeaveProvider{QStringLiteral("applyLeaveProvider")};

} // namespace solvanta

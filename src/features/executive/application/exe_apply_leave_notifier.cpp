/*
 * Sends an executive's own leave application through the executive repository, tagged with the
 * signed-in user's code and type, and maps success to the loaded state.
 */
#include "features/executive/application/exe_apply_leave_notifier.h"

#include "global/data/repo/executive_repo_provider.h"
#include "global/user/user_notifier.h"

namespace solvanta {

QCoro::Task<> ExeApplyleaveNotifier::exeApplyLeave(QString from, QString leaveType, double days, QString reason,
                                                   QString to)
{
    return run(
        [repo = ref().read(executiveRepoProvider), from, leaveType, days, reason, to, user = user::codeAndType(ref())] {
            return repo->exeApplyLeave(from, leaveType, days, reason, to, user.first, user.second);
        },
        [](const QString &) { return ExeApplyLeaveLoaded{}; });
}

const state::NotifierProvider<ExeApplyleaveNotifier> exeApplyLeaveProvider{QStringLiteral("exeApplyLeaveProvider")};

} // namespace solvanta

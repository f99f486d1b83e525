/*
 * Runs the two leave requests through ActionNotifier::run and defines their providers. The
 * therapist's request reads the repo and the user's staff code when it is called. It captures
 * these, along with the form values, by value in the lambda that run executes. The executive's
 * request is built by asUser from the executive repo's method.
 */
#include "global/leave/leave_notifiers.h"

#include "global/data/repo/executive_repo_provider.h"
#include "global/data/repo/therapist_repo_provider.h"
#include "global/user/user_notifier.h"

namespace solvanta {

QCoro::Task<> ApplyleaveNotifier::userApplyLeave(const QString &from, const QString &leaveType, double days,
                                                 const QString &reason, const QString &to)
{
    // The repo's text answer is dropped; success is always the bare ApplyLeaveLoaded state.
    return run([repo = ref().read(therapistRepoProvider), from, leaveType, days, reason, to,
                staffCode = user::staffCode(ref().read(
                    userProvider))] { return repo->userApplyLeave(from, leaveType, days, reason, to, staffCode); },
               [](const QString &) { return ApplyLeaveLoaded{}; });
}

QCoro::Task<> ExeApplyleaveNotifier::exeApplyLeave(QString from, QString leaveType, double days, QString reason,
                                                   QString to)
{
    // The strings are taken by value so they can be moved into the request.
    return run(asUser(executiveRepoProvider, &IExecutiveRepo::exeApplyLeave, std::move(from), std::move(leaveType),
                      days, std::move(reason), std::move(to)));
}

const state::NotifierProvider<ApplyleaveNotifier> applyLeaveProvider{QStringLiteral("applyLeaveProvider")};
const state::NotifierProvider<ExeApplyleaveNotifier> exeApplyLeaveProvider{QStringLiteral("exeApplyLeaveProvider")};

} // namespace solvanta

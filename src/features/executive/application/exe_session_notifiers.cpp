/*
 * Three executive actions on a slot, addressed by its id: start, complete, and resume a cancelled
 * session. Each method passes executiveRepoProvider, the IExecutiveRepo member of the same name
 * and the slot id to asUser, and hands the bound call to run, whose state the screens watch. The
 * three methods differ only in the member they bind, and each has its own provider.
 */
#include "features/executive/application/exe_session_notifiers.h"

#include "global/data/repo/executive_repo_provider.h"

namespace solvanta {

QCoro::Task<> ExeSessionStartNotifier::exeStartSession(qint64 slotId)
{
    return run(asUser(executiveRepoProvider, &IExecutiveRepo::exeStartSession, slotId));
}

QCoro::Task<> ExeCompleteSessionNotifier::exeCompleteSession(qint64 slotId)
{
    return run(asUser(executiveRepoProvider, &IExecutiveRepo::exeCompleteSession, slotId));
}

QCoro::Task<> ResumeCancelledSessionNotifier::resumeCancelledSession(qint64 slotId)
{
    return run(asUser(executiveRepoProvider, &IExecutiveRepo::resumeCancelledSession, slotId));
}

const state::NotifierProvider<ExeSessionStartNotifier> exeStartSessionProvider{
    QStringLiteral("exeStartSessionProvider")};
const state::NotifierProvider<ExeCompleteSessionNotifier> exeCompleteSessionProvider{
    QStringLiteral("exeCompleteSessionProvider")};
const state::NotifierProvider<ResumeCancelledSessionNotifier> resumeCancelledSessionProvider{
    QStringLiteral("resumeCancelledSessionProvider")};

} // namespace solvanta

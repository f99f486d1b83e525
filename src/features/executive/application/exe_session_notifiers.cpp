#include "features/executive/application/exe_session_notifiers.h"

#include "global/data/repo/executive_repo_provider.h"
#include "global/user/user_notifier.h"

namespace solvanta {

QCoro::Task<> ExeSessionStartNotifier::exeStartSession(qint64 slotId)
{
    return run([repo = ref().read(executiveRepoProvider), slotId, user = user::codeAndType(ref())] {
        return repo->exeStartSession(slotId, user.first, user.second);
    });
}

QCoro::Task<> ExeCompleteSessionNotifier::exeCompleteSession(qint64 slotId)
{
    return run([repo = ref().read(executiveRepoProvider), slotId, user = user::codeAndType(ref())] {
        return repo->exeCompleteSession(slotId, user.first, user.second);
    });
}

QCoro::Task<> ResumeCancelledSessionNotifier::resumeCancelledSession(qint64 slotId)
{
    return run([repo = ref().read(executiveRepoProvider), slotId, user = user::codeAndType(ref())] {
        return repo->resumeCancelledSession(slotId, user.first, user.second);
    });
}

const state::NotifierProvider<ExeSessionStartNotifier> exeStartSessionProvider{
    QStringLiteral("exeStartSessionProvider")};
const state::NotifierProvider<ExeCompleteSessionNotifier> exeCompleteSessionProvider{
    QStringLiteral("exeCompleteSessionProvider")};
const state::NotifierProvider<ResumeCancelledSessionNotifier> resumeCancelledSessionProvider{
    QStringLiteral("resumeCancelledSessionProvider")};

} // namespace solvanta

#include "exe_session_notifiers.h"

#include "../../authentication/application/user_notifier.h"
#include "../data/repo/executive_repo_provider.h"

namespace solvanta {

namespace {
// The signed-in user's code and type, read when the request is built.
std::pair<QString, QString> userFields(const state::Ref &ref)
{
    const auto user = ref.read(userProvider);
    return {user::staffCode(user), user::userType(user)};
}
} // namespace

QCoro::Task<> ExeSessionStartNotifier::exeStartSession(qint64 slotId)
{
    return run([repo = ref().read(executiveRepoProvider), slotId, user = userFields(ref())] {
        return repo->exeStartSession(slotId, user.first, user.second);
    });
}

QCoro::Task<> ExeCompleteSessionNotifier::exeCompleteSession(qint64 slotId)
{
    return run([repo = ref().read(executiveRepoProvider), slotId, user = userFields(ref())] {
        return repo->exeCompleteSession(slotId, user.first, user.second);
    });
}

QCoro::Task<> ResumeCancelledSessionNotifier::resumeCancelledSession(qint64 slotId)
{
    return run([repo = ref().read(executiveRepoProvider), slotId, user = userFields(ref())] {
        return repo->resumeCancelledSession(slotId, user.first, user.second);
    });
}

const state::NotifierProvider<ExeSessionStartNotifier> exeStartSessionProvider{QStringLiteral("exeStartSessionProvider")};
const state::NotifierProvider<ExeCompleteSessionNotifier> exeCompleteSessionProvider{
    QStringLiteral("exeCompleteSessionProvider")};
const state::NotifierProvider<ResumeCancelledSessionNotifier> resumeCancelledSessionProvider{
    QStringLiteral("resumeCancelledSessionProvider")};

} // namespace solvanta

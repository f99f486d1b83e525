#include "features/therapist/application/session_notifiers.h"

#include "global/data/repo/therapist_repo_provider.h"
#include "global/user/user_notifier.h"

namespace solvanta {

QCoro::Task<> StartSessionNotifier::startSession(qint64 slotId)
{
    return run([repo = ref().read(therapistRepoProvider), slotId, user = user::codeAndType(ref())] {
        return repo->startSession(slotId, user.first, user.second);
    });
}

QCoro::Task<> CompleteSessionNotifier::completeSession(qint64 slotId)
{
    return run([repo = ref().read(therapistRepoProvider), slotId, user = user::codeAndType(ref())] {
        return repo->completeSession(slotId, user.first, user.second);
    });
}

const state::NotifierProvider<StartSessionNotifier> startSessionProvider{QStringLiteral("startSessionProvider")};
const state::NotifierProvider<CompleteSessionNotifier> completeSessionProvider{
    QStringLiteral("completeSessionProvider")};

} // namespace solvanta

#include "features/executive/application/slot_action_notifiers.h"

#include "global/data/repo/executive_repo_provider.h"
#include "global/user/user_notifier.h"

namespace solvanta {

QCoro::Task<> CancelSessionNotifier::cancelSession(QString isAdjustable, QString reasonCode, qint64 slotId)
{
    return run(
        [repo = ref().read(executiveRepoProvider), isAdjustable, reasonCode, slotId, user = user::codeAndType(ref())] {
            return repo->cancelSession(isAdjustable, reasonCode, slotId, user.first, user.second);
        },
        [](const QString &) { return CancelSessionLoaded{}; });
}

QCoro::Task<> ChangeTherapistNotifier::changeTherapist(QString reasonCode, qint64 slotId, QString therapistCode)
{
    return run(
        [repo = ref().read(executiveRepoProvider), reasonCode, slotId, therapistCode, user = user::codeAndType(ref())] {
            return repo->changeTherapist(reasonCode, slotId, therapistCode, user.first, user.second);
        },
        [](const QString &) { return ChangeTherapistLoaded{}; });
}

QCoro::Task<> SessionRescheduleNotifier::sessionReschedule(QString reasonCode, qint64 slotId, QString slotTimeCode,
                                                           QString therapistCode)
{
    return run(
        [repo = ref().read(executiveRepoProvider), reasonCode, slotId, slotTimeCode, therapistCode,
         user = user::codeAndType(ref())] {
            return repo->sessionReschedule(reasonCode, slotId, slotTimeCode, therapistCode, user.first, user.second);
        },
        [](const QString &) { return SessionRescheduleLoaded{}; });
}

const state::NotifierProvider<CancelSessionNotifier> cancelSessionProvider{QStringLiteral("cancelSessionProvider")};
const state::NotifierProvider<ChangeTherapistNotifier> changeTherapistProvider{
    QStringLiteral("changeTherapistProvider")};
const state::NotifierProvider<SessionRescheduleNotifier> sessionRescheduleProvider{
    QStringLiteral("sessionRescheduleProvider")};

} // namespace solvanta

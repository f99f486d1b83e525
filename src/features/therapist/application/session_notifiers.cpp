#include "features/therapist/application/session_notifiers.h"

#include "global/data/day_changes.h"
#include "global/data/repo/therapist_repo_provider.h"

namespace solvanta {

QCoro::Task<> StartSessionNotifier::startSession(qint64 slotId)
{
    return run(asUser(therapistRepoProvider, &ITherapistRepo::startSession, slotId));
}

QCoro::Task<> CompleteSessionNotifier::completeSession(qint64 slotId)
{
    // The therapist's own completion takes the slot off the list: no change of the day.
    ref().read(dayChangesProvider)->markOwn(slotId);
    return run(asUser(therapistRepoProvider, &ITherapistRepo::completeSession, slotId));
}

const state::NotifierProvider<StartSessionNotifier> startSessionProvider{QStringLiteral("startSessionProvider")};
const state::NotifierProvider<CompleteSessionNotifier> completeSessionProvider{
    QStringLiteral("completeSessionProvider")};

} // namespace solvanta

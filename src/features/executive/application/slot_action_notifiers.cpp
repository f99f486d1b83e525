/*
 * Three executive actions that change a slot: cancel it, hand it to another therapist, or
 * reschedule it. Each method passes executiveRepoProvider, the matching IExecutiveRepo member and
 * its arguments to asUser, and hands the bound call to run. The arguments are bound in the order
 * given here, so that order must match the member's parameter list.
 */
#include "features/executive/application/slot_action_notifiers.h"

#include "global/data/repo/executive_repo_provider.h"

namespace solvanta {

QCoro::Task<> CancelSessionNotifier::cancelSession(QString isAdjustable, QString reasonCode, qint64 slotId)
{
    // The texts arrive by value and are moved on, so the caller's strings stay untouched and no
    // further copy is made here.
    return run(asUser(executiveRepoProvider, &IExecutiveRepo::cancelSession, std::move(isAdjustable),
                      std::move(reasonCode), slotId));
}

QCoro::Task<> ChangeTherapistNotifier::changeTherapist(QString reasonCode, qint64 slotId, QString therapistCode)
{
    // Note that slotId sits between the reason code and the therapist code, as in the member's
    // signature.
    return run(asUser(executiveRepoProvider, &IExecutiveRepo::changeTherapist, std::move(reasonCode), slotId,
                      std::move(therapistCode)));
}

QCoro::Task<> SessionRescheduleNotifier::sessionReschedule(QString reasonCode, qint64 slotId, QString slotTimeCode,
                                                           QString therapistCode)
{
    // Rescheduling sends both a slot-time code and a therapist code.
    return run(asUser(executiveRepoProvider, &IExecutiveRepo::sessionReschedule, std::move(reasonCode), slotId,
                      std::move(slotTimeCode), std::move(therapistCode)));
}

const state::NotifierProvider<CancelSessionNotifier> cancelSessionProvider{QStringLiteral("cancelSessionProvider")};
const state::NotifierProvider<ChangeTherapistNotifier> changeTherapistProvider{
    QStringLiteral("changeTherapistProvider")};
const state::NotifierProvider<SessionRescheduleNotifier> sessionRescheduleProvider{
    QStringLiteral("sessionRescheduleProvider")};

} // namespace solvanta

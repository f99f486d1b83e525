#pragma once

#include "global/action/action_notifier.h"
#include "global/action/action_state.h"

namespace solvanta {

using CancelSessionInitial = Variant<"CancelSessionInitial">;
using CancelSessionLoaded = Variant<"CancelSessionLoaded">;
using CancelSessionState = ActionState<CancelSessionInitial, CancelSessionLoaded>;

using ChangeTherapistInitial = Variant<"ChangeTherapistInitial">;
using ChangeTherapistLoaded = Variant<"ChangeTherapistLoaded">;
using ChangeTherapistState = ActionState<ChangeTherapistInitial, ChangeTherapistLoaded>;

using SessionRescheduleInitial = Variant<"SessionRescheduleInitial">;
using SessionRescheduleLoaded = Variant<"SessionRescheduleLoaded">;
using SessionRescheduleState = ActionState<SessionRescheduleInitial, SessionRescheduleLoaded>;

// The executive cancels a slot, answering whether it can be adjusted and giving a reason.
class CancelSessionNotifier : public ActionNotifier<CancelSessionNotifier, CancelSessionState>
{
public:
    QCoro::Task<> cancelSession(QString isAdjustable, QString reasonCode, qint64 slotId);
};

// The executive hands a slot to another therapist, giving a reason.
class ChangeTherapistNotifier : public ActionNotifier<ChangeTherapistNotifier, ChangeTherapistState>
{
public:
    QCoro::Task<> changeTherapist(QString reasonCode, qint64 slotId, QString therapistCode);
};

// The executive moves a slot to another slot time (and therapist), giving a reason.
class SessionRescheduleNotifier : public ActionNotifier<SessionRescheduleNotifier, SessionRescheduleState>
{
public:
    QCoro::Task<> sessionReschedule(QString reasonCode, qint64 slotId, QString slotTimeCode, QString therapistCode);
};

extern const state::NotifierProvider<CancelSessionNotifier> cancelSessionProvider;
extern const state::NotifierProvider<ChangeTherapistNotifier> changeTherapistProvider;
extern const state::NotifierProvider<SessionRescheduleNotifier> sessionRescheduleProvider;

} // namespace solvanta

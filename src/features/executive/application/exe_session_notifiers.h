#pragma once

#include "global/action/action_notifier.h"

namespace solvanta {

// The executive starts and completes a session on a therapist's behalf.
class ExeSessionStartNotifier : public ActionNotifier<ExeSessionStartNotifier>
{
public:
    QCoro::Task<> exeStartSession(qint64 slotId);
};

class ExeCompleteSessionNotifier : public ActionNotifier<ExeCompleteSessionNotifier>
{
public:
    QCoro::Task<> exeCompleteSession(qint64 slotId);
};

// Undoes the cancellation of a slot of today.
class ResumeCancelledSessionNotifier : public ActionNotifier<ResumeCancelledSessionNotifier>
{
public:
    QCoro::Task<> resumeCancelledSession(qint64 slotId);
};

extern const state::NotifierProvider<ExeSessionStartNotifier> exeStartSessionProvider;
extern const state::NotifierProvider<ExeCompleteSessionNotifier> exeCompleteSessionProvider;
extern const state::NotifierProvider<ResumeCancelledSessionNotifier> resumeCancelledSessionProvider;

} // namespace solvanta

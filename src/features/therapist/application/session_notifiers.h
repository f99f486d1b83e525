#pragma once

#include "global/action/action_notifier.h"

namespace solvanta {

// The therapist starts and completes the first session of the ongoing list.
class StartSessionNotifier : public ActionNotifier<StartSessionNotifier>
{
public:
    QCoro::Task<> startSession(qint64 slotId);
};

class CompleteSessionNotifier : public ActionNotifier<CompleteSessionNotifier>
{
public:
    QCoro::Task<> completeSession(qint64 slotId);
};

extern const state::NotifierProvider<StartSessionNotifier> startSessionProvider;
extern const state::NotifierProvider<CompleteSessionNotifier> completeSessionProvider;

} // namespace solvanta

#pragma once

#include "core/state/providers.h"
#include "core/time/time_source.h"

namespace solvanta {

// Seconds left before a new one-time code may be requested; ticks down on the TimeSource.
class TimerNotifier : public state::NotifierOf<TimerNotifier, int>
{
public:
    ~TimerNotifier() override;

    // Starts over at 60 and ticks every second.
    void startTimer();
    void resetTimer();

protected:
    int build() override;

private:
    void startTicking();
    void stopTicking();
    void tick();

    TimerHandle m_ticker;
};

extern const state::NotifierProvider<TimerNotifier> timerProvider;

} // namespace solvanta

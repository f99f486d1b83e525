/*
 * Counts down from Durations::otpCountdownSeconds, one step per periodic TimeSource tick, and
 * stops at zero.
 */
#include "features/authentication/application/timer_notifier.h"

#include "utils/constants/durations.h"

namespace solvanta {

const state::NotifierProvider<TimerNotifier> timerProvider{QStringLiteral("timerProvider")};

TimerNotifier::~TimerNotifier()
{
    stopTicking();
}

int TimerNotifier::build()
{
    // Callbacks hold only a weak pointer, so a disposed notifier is never touched. The dispose
    // hook cancels the ticker.
    std::weak_ptr<NotifierBase> weak = weak_from_this();
    ref().onDispose([weak] {
        if (auto self = weak.lock())
            std::static_pointer_cast<TimerNotifier>(self)->stopTicking();
    });
    startTicking();
    return Durations::otpCountdownSeconds;
}

void TimerNotifier::startTimer()
{
    setState(Durations::otpCountdownSeconds);
    startTicking();
}

void TimerNotifier::resetTimer()
{
    stopTicking();
    startTimer();
}

void TimerNotifier::startTicking()
{
    // Any running ticker is cancelled first, so a restart never leaves two timers decrementing the
    // same state.
    stopTicking();
    std::weak_ptr<NotifierBase> weak = weak_from_this();
    m_ticker = ref().time().periodic(Durations::otpTick, [weak] {
        if (auto self = weak.lock())
            std::static_pointer_cast<TimerNotifier>(self)->tick();
    });
}

void TimerNotifier::stopTicking()
{
    m_ticker.cancel();
}

void TimerNotifier::tick()
{
    // Example: at 1 a tick sets 0, and the next tick sees 0 and cancels, so the state never goes
    // negative.
    if (state() < 1) {
        stopTicking();
        return;
    }
    setState(state() - 1);
}

} // namespace solvanta

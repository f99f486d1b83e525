/*
 * Publishes the current time as notifier state and refreshes it on a periodic TimeSource timer
 * that starts on the first build.
 */
#include "features/executive/application/clock.h"

#include "utils/constants/durations.h"

namespace solvanta {

QDateTime Clock::build()
{
    TimeSource &time = ref().time();
    // build can run again; this check makes sure the timer and its dispose hook are set up only
    // once.
    if (!m_timer.isActive()) {
        // The callbacks hold a weak pointer, so they neither keep the clock alive nor touch it
        // after it is destroyed.
        std::weak_ptr<state::NotifierBase> weak = weak_from_this();
        m_timer = time.periodic(Durations::clockTick, [weak, &time] {
            if (auto self = std::static_pointer_cast<Clock>(weak.lock()))
                self->setState(time.now());
        });
        ref().onDispose([weak] {
            if (auto self = std::static_pointer_cast<Clock>(weak.lock()))
                self->m_timer.cancel();
        });
    }
    return time.now();
}

const state::NotifierProvider<Clock> clockProvider{QStringLiteral("clockProvider"), false};

} // namespace solvanta

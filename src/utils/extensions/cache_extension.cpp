#include "utils/extensions/cache_extension.h"

#include "core/time/time_source.h"
#include "global/helper/polling_gate.h"

namespace solvanta::CacheExtension {

state::KeepAliveLink cacheFor(const state::Ref &ref, std::chrono::milliseconds duration)
{
    // A fetch that outlived its provider (or the whole container) keeps nothing.
    if (!ref.mounted())
        return {};
    auto link = std::make_shared<state::KeepAliveLink>(ref.keepAlive());
    auto timer = std::make_shared<TimerHandle>();
    TimeSource *time = &ref.time();
    auto startTimer = [link, timer, time, duration] {
        timer->cancel();
        *timer = time->singleShot(duration, [link] { link->close(); });
    };
    ref.onCancel(startTimer);
    ref.onResume([timer] { timer->cancel(); });
    ref.onDispose([timer] { timer->cancel(); });
    // The last watcher may already have left while the fetch was running.
    if (!ref.hasListeners())
        startTimer();
    return *link;
}

void autoRefresh(const state::Ref &ref)
{
    if (!ref.mounted())
        return;
    ref.markPolling();
    // Nobody sees the lists while the gate is closed; it fetches them all again when it opens.
    auto gate = ref.read(pollingGateProvider);
    const quint64 poll = gate->addPoll([ref] { ref.refreshSelfWhenSettled(); });
    auto timer = ref.time().singleShot(Durations::autoRefresh, [ref, gate] {
        if (gate->isOpen())
            ref.refreshSelfWhenSettled();
    });
    ref.onDispose([timer, gate, poll]() mutable {
        timer.cancel();
        gate->removePoll(poll);
    });
}

} // namespace solvanta::CacheExtension

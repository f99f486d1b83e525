#pragma once

#include "core/state/provider_container.h"
#include "utils/constants/durations.h"

namespace solvanta::CacheExtension {

// Keeps the provider alive for `duration` after its last watcher leaves.
state::KeepAliveLink cacheFor(const state::Ref &ref, std::chrono::milliseconds duration = Durations::cacheDefault);

// Makes the provider fetch again five seconds after this build started, or as soon as this
// build's answer arrives when it takes longer; not while the window is minimised or hidden, and at
// once when it is shown again.
void autoRefresh(const state::Ref &ref);

} // namespace solvanta::CacheExtension

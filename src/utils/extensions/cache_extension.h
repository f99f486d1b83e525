#pragma once

#include "core/state/provider_container.h"
#include "utils/constants/durations.h"

namespace solvanta::CacheExtension {

// Keeps the provider alive for `duration` after its last watcher leaves.
state::KeepAliveLink cacheFor(const state::Ref &ref, std::chrono::milliseconds duration = Durations::cacheDefault);

// Makes the provider invalidate itself five seconds after this build started.
void autoRefresh(const state::Ref &ref);

} // namespace solvanta::CacheExtension

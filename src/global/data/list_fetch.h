#pragma once

#include "core/state/provider_container.h"
#include "global/exception/service_result.h"
#include "utils/extensions/cache_extension.h"

#include <QCoroTask>

#include <chrono>
#include <optional>

namespace solvanta {

// A list provider's fetch: the repository's answer as the provider's outcome. A success is kept
// for `keep` after the last watcher leaves; without it the value goes with its watchers.
template<class T>
QCoro::Task<state::Outcome<T>> fetchList(state::Ref ref, QCoro::Task<ServiceResult<T>> call,
                                         std::optional<std::chrono::milliseconds> keep = std::nullopt)
{
    ServiceResult<T> result = co_await std::move(call);
    if (keep && result.isSuccess())
        CacheExtension::cacheFor(ref, *keep);
    co_return std::move(result).toOutcome();
}

// Today's date as the list requests write it.
[[nodiscard]] QString serviceToday(const state::Ref &ref);

} // namespace solvanta

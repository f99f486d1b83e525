/*
 * A family of slot-list fetches keyed by date text; each fetches through the executive repository
 * and goes through fetchList with the default cache duration.
 */
#include "features/executive/application/exe_tomorrow_session_provider.h"

#include "global/data/list_fetch.h"
#include "global/data/repo/executive_repo_provider.h"

namespace solvanta {

const state::FutureFamily<AllotedSlotResponseModel, QString> exeTomorrowSessionProvider{
    QStringLiteral("exeTomorrowSessionProvider"),
    [](state::Ref ref, QString date) -> QCoro::Task<state::Outcome<AllotedSlotResponseModel>> {
        // Watching the repository makes every date's entry fetch again when the repository is
        // replaced.
        auto repo = ref.watch(executiveRepoProvider);
        co_return co_await fetchList(ref, repo->getTomorrowSession(date), Durations::cacheDefault);
    }};

} // namespace solvanta

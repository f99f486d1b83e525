#include "features/executive/application/exe_tomorrow_session_provider.h"

#include "global/data/repo/executive_repo_provider.h"
#include "utils/extensions/cache_extension.h"

namespace solvanta {

const state::FutureFamily<AllotedSlotResponseModel, QString> exeTomorrowSessionProvider{
    QStringLiteral("exeTomorrowSessionProvider"),
    [](state::Ref ref, QString date) -> QCoro::Task<state::Outcome<AllotedSlotResponseModel>> {
        auto repo = ref.watch(executiveRepoProvider);
        const auto result = co_await repo->getTomorrowSession(date);
        if (result.isSuccess())
            CacheExtension::cacheFor(ref);
        co_return result.toOutcome();
    }};

} // namespace solvanta

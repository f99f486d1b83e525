#include "global/data/therapist_list_providers.h"

#include "core/time/time_source.h"
#include "global/data/repo/therapist_repo_provider.h"
#include "global/user/user_notifier.h"
#include "utils/extensions/cache_extension.h"
#include "utils/extensions/date_patterns.h"

namespace solvanta {

using state::Outcome;
using state::Ref;
using List = AllotedSlotResponseModel;

namespace {
QString today(const Ref &ref)
{
    return DatePatterns::serviceDate(ref.time().now().date());
}
} // namespace

const state::FutureProvider<List> onGoingProvider{
    QStringLiteral("onGoingProvider"), [](Ref ref) -> QCoro::Task<Outcome<List>> {
        CacheExtension::autoRefresh(ref);
        const QString staffCode = user::selectStaffCode(ref);
        auto repo = ref.watch(therapistRepoProvider);
        const auto result = co_await repo->getAllotedSlotDetails(today(ref), staffCode);
        if (result.isSuccess())
            CacheExtension::cacheFor(ref);
        co_return result.toOutcome();
    }};

const state::FutureProvider<List> completedSessionProvider{
    QStringLiteral("completedSessionProvider"), [](Ref ref) -> QCoro::Task<Outcome<List>> {
        const QString staffCode = user::selectStaffCode(ref);
        auto repo = ref.watch(therapistRepoProvider);
        const auto result = co_await repo->getCompletedSession(today(ref), staffCode);
        if (result.isSuccess())
            CacheExtension::cacheFor(ref);
        co_return result.toOutcome();
    }};

} // namespace solvanta

#include "global/data/executive_list_providers.h"

#include "core/time/time_source.h"
#include "global/data/repo/executive_repo_provider.h"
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

const state::FutureProvider<List> allotedSlotAllTherapistProvider{
    QStringLiteral("allotedSlotAllTherapistProvider"), [](Ref ref) -> QCoro::Task<Outcome<List>> {
        CacheExtension::autoRefresh(ref);
        auto repo = ref.watch(executiveRepoProvider);
        const auto result = co_await repo->getAllotedSlotAllTherapist(today(ref));
        co_return result.toOutcome();
    }};

const state::FutureProvider<List> completedSlotAllTherapistProvider{
    QStringLiteral("completedSlotAllTherapistProvider"), [](Ref ref) -> QCoro::Task<Outcome<List>> {
        auto repo = ref.watch(executiveRepoProvider);
        const auto result = co_await repo->getCompletedSlotAllTherapist(today(ref));
        co_return result.toOutcome();
    }};

const state::FutureProvider<List> cancelledSlotProvider{
    QStringLiteral("cancelledSlotProvider"), [](Ref ref) -> QCoro::Task<Outcome<List>> {
        auto repo = ref.watch(executiveRepoProvider);
        const auto result = co_await repo->getCancelledSessionAllTherapist(today(ref));
        if (result.isSuccess())
            CacheExtension::cacheFor(ref);
        co_return result.toOutcome();
    }};

} // namespace solvanta

/*
 * Declares the executive's day lists and the leave family as providers: each body watches
 * executiveRepoProvider, asks the repository for one list and hands the pending call to fetchList,
 * which awaits it and turns the ServiceResult into the provider's outcome.
 */
#include "global/data/executive_list_providers.h"

#include "global/data/list_fetch.h"
#include "global/data/repo/executive_repo_provider.h"

namespace solvanta {

using state::Outcome;
using state::Ref;
using List = AllotedSlotResponseModel;

const state::FutureProvider<List> allotedSlotAllTherapistProvider{
    QStringLiteral("allotedSlotAllTherapistProvider"), [](Ref ref) -> QCoro::Task<Outcome<List>> {
        // Runs on every fetch, before the call is awaited.
        CacheExtension::autoRefresh(ref);
        auto repo = ref.watch(executiveRepoProvider);
        co_return co_await fetchList(ref, repo->getAllotedSlotAllTherapist(serviceToday(ref)));
    }};

const state::FutureProvider<List> completedSlotAllTherapistProvider{
    QStringLiteral("completedSlotAllTherapistProvider"), [](Ref ref) -> QCoro::Task<Outcome<List>> {
        auto repo = ref.watch(executiveRepoProvider);
        co_return co_await fetchList(ref, repo->getCompletedSlotAllTherapist(serviceToday(ref)));
    }};

const state::FutureProvider<List> cancelledSlotProvider{
    QStringLiteral("cancelledSlotProvider"), [](Ref ref) -> QCoro::Task<Outcome<List>> {
        auto repo = ref.watch(executiveRepoProvider);
        // Only this executive list passes a keep, and fetchList applies it only on success, so a
        // failed answer is not held.
        co_return co_await fetchList(ref, repo->getCancelledSessionAllTherapist(serviceToday(ref)),
                                     Durations::cacheDefault);
    }};

const state::FutureFamily<LeaveDetailsModel, Date> therapistLeaveStatusProvider{
    QStringLiteral("therapistLeaveStatusProvider"), [](Ref ref, Date range) -> QCoro::Task<Outcome<LeaveDetailsModel>> {
        auto repo = ref.watch(executiveRepoProvider);
        // Each range value is its own family entry; its from and to go to the repository
        // unchanged.
        co_return co_await fetchList(ref, repo->getAllTherapistLeaveDetail(range.from, range.to));
    }};

} // namespace solvanta

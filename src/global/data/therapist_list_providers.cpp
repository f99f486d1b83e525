/*
 * Declares the signed-in user's day lists and leave family as providers: each reads the staff
 * code, watches therapistRepoProvider and passes the repository's pending call to fetchList. All
 * three pass Durations::cacheDefault, so each keeps a successful answer, while a failed one goes
 * with its watchers.
 */
#include "global/data/therapist_list_providers.h"

#include "global/data/list_fetch.h"
#include "global/data/repo/therapist_repo_provider.h"
#include "global/user/user_notifier.h"

namespace solvanta {

using state::Outcome;
using state::Ref;
using List = AllotedSlotResponseModel;

const state::FutureProvider<List> onGoingProvider{
    QStringLiteral("onGoingProvider"), [](Ref ref) -> QCoro::Task<Outcome<List>> {
        CacheExtension::autoRefresh(ref);
        // Read on each run and sent with the request, so each fetch asks for the staff code
        // current at that time.
        const QString staffCode = user::selectStaffCode(ref);
        auto repo = ref.watch(therapistRepoProvider);
        co_return co_await fetchList(ref, repo->getAllotedSlotDetails(serviceToday(ref), staffCode),
                                     Durations::cacheDefault);
    }};

const state::FutureProvider<List> completedSessionProvider{
    QStringLiteral("completedSessionProvider"), [](Ref ref) -> QCoro::Task<Outcome<List>> {
        const QString staffCode = user::selectStaffCode(ref);
        auto repo = ref.watch(therapistRepoProvider);
        co_return co_await fetchList(ref, repo->getCompletedSession(serviceToday(ref), staffCode),
                                     Durations::cacheDefault);
    }};

const state::FutureFamily<LeaveDetailsModel, Date> leaveStatusProvider{
    QStringLiteral("leaveStatusProvider"), [](Ref ref, Date range) -> QCoro::Task<Outcome<LeaveDetailsModel>> {
        const QString staffCode = user::selectStaffCode(ref);
        auto repo = ref.watch(therapistRepoProvider);
        // The staff code is not part of the family key; only the range is.
        co_return co_await fetchList(ref, repo->getleaveStatus(range.from, range.to, staffCode),
                                     Durations::cacheDefault);
    }};

} // namespace solvanta

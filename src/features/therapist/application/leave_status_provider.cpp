/*
 * Fetches the signed-in staff member's leave applications for one date range, with one family
 * member per range.
 */
#include "features/therapist/application/leave_status_provider.h"

#include "global/data/repo/therapist_repo_provider.h"
#include "global/user/user_notifier.h"
#include "utils/extensions/cache_extension.h"

namespace solvanta {

const state::FutureFamily<LeaveDetailsModel, Date> leaveStatusProvider{
    QStringLiteral("leaveStatusProvider"),
    [](state::Ref ref, Date range) -> QCoro::Task<state::Outcome<LeaveDetailsModel>> {
        const QString staffCode = user::selectStaffCode(ref);
        auto repo = ref.watch(therapistRepoProvider);
        const auto result = co_await repo->getleaveStatus(range.from, range.to, staffCode);
        // Only a successful reply is cached, so a range that failed is fetched again the next time
        // it is watched.
        if (result.isSuccess())
            CacheExtension::cacheFor(ref);
        co_return result.toOutcome();
    }};

} // namespace solvanta

/*
 * A family of leave-detail fetches keyed by a Date range. It passes the range's from and to to the
 * executive repository and turns the result straight into the outcome, without fetchList.
 */
#include "features/executive/application/therapist_leave_status_provider.h"

#include "global/data/repo/executive_repo_provider.h"

namespace solvanta {

const state::FutureFamily<LeaveDetailsModel, Date> therapistLeaveStatusProvider{
    QStringLiteral("therapistLeaveStatusProvider"),
    [](state::Ref ref, Date range) -> QCoro::Task<state::Outcome<LeaveDetailsModel>> {
        // Watching the repository makes each range fetch again when the repository is replaced.
        auto repo = ref.watch(executiveRepoProvider);
        const auto result = co_await repo->getAllTherapistLeaveDetail(range.from, range.to);
        co_return result.toOutcome();
    }};

} // namespace solvanta

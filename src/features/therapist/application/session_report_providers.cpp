/*
 * Defines two families keyed by the month choice text. Each turns the choice into a month code,
 * then asks the therapist repository for that month's totals or its day-by-day table, for the
 * signed-in staff code.
 */
#include "features/therapist/application/session_report_providers.h"

#include "global/data/repo/therapist_repo_provider.h"
#include "global/user/user_notifier.h"
#include "utils/extensions/date_patterns.h"

namespace solvanta {

using state::Outcome;
using state::Ref;

const state::FutureFamily<SessionSummaryModel, QString> sessionSummaryProvider{
    QStringLiteral("sessionSummaryProvider"), [](Ref ref, QString choice) -> QCoro::Task<Outcome<SessionSummaryModel>> {
        const QString staffCode = user::selectStaffCode(ref);
        // Watching the repository ties each member to it; unlike the leave status family, neither
        // family calls cacheFor.
        auto repo = ref.watch(therapistRepoProvider);
        const auto result = co_await repo->getSessionSummary(DatePatterns::monthCode(choice), staffCode);
        co_return result.toOutcome();
    }};

const state::FutureFamily<SessionSummaryDetailModel, QString> sessionSummaryDetailProvider{
    QStringLiteral("sessionSummaryDetailProvider"),
    [](Ref ref, QString choice) -> QCoro::Task<Outcome<SessionSummaryDetailModel>> {
        const QString staffCode = user::selectStaffCode(ref);
        auto repo = ref.watch(therapistRepoProvider);
        // Uses the same month code as the summary, so one choice gives the totals and the table
        // for the same month.
        const auto result = co_await repo->getSessionSummaryDetails(DatePatterns::monthCode(choice), staffCode);
        co_return result.toOutcome();
    }};

} // namespace solvanta

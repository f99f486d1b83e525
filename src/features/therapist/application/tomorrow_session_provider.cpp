/*
 * Fetches a day's allotted slots for the signed-in therapist, with one member per date text.
 */
#include "features/therapist/application/tomorrow_session_provider.h"

#include "global/data/list_fetch.h"
#include "global/data/repo/therapist_repo_provider.h"
#include "global/user/user_notifier.h"

namespace solvanta {

const state::FutureFamily<AllotedSlotResponseModel, QString> tomorrowSessionProvider{
    QStringLiteral("tomorrowSessionProvider"),
    [](state::Ref ref, QString date) -> QCoro::Task<state::Outcome<AllotedSlotResponseModel>> {
        const QString staffCode = user::selectStaffCode(ref);
        auto repo = ref.watch(therapistRepoProvider);
        // The pending request and Durations::cacheDefault go to fetchList, which returns the
        // outcome that this member yields.
        co_return co_await fetchList(ref, repo->getAllotedSlotDetails(date, staffCode), Durations::cacheDefault);
    }};

} // namespace solvanta

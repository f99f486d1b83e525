#include "features/therapist/application/tomorrow_session_provider.h"

#include "global/data/repo/therapist_repo_provider.h"
#include "global/user/user_notifier.h"
#include "utils/extensions/cache_extension.h"

namespace solvanta {

const state::FutureFamily<AllotedSlotResponseModel, QString> tomorrowSessionProvider{
    QStringLiteral("tomorrowSessionProvider"),
    [](state::Ref ref, QString date) -> QCoro::Task<state::Outcome<AllotedSlotResponseModel>> {
        const QString staffCode = user::selectStaffCode(ref);
        auto repo = ref.watch(therapistRepoProvider);
        const auto result = co_await repo->getAllotedSlotDetails(date, staffCode);
        if (result.isSuccess())
            CacheExtension::cacheFor(ref);
        co_return result.toOutcome();
    }};

} // namespace solvanta

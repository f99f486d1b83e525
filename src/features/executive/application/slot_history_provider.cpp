#include "features/executive/application/slot_history_provider.h"

#include "global/api_client/service_error_handler.h"
#include "global/data/repo/executive_repo_provider.h"

namespace solvanta {

namespace {
// An older service does not know the request. The client completes a 404 as its own failure,
// whose text alone tells it apart.
bool unknownRequest(const APIException &failure)
{
    ServiceFailure notFound;
    notFound.kind = FailureKind::BadResponse;
    notFound.response.statusCode = 404;
    return !failure.statusCode && failure.errorMessage == failureDetailText(notFound);
}
} // namespace

const state::FutureFamily<SlotHistory, qint64> slotHistoryProvider{
    QStringLiteral("slotHistoryProvider"),
    [](state::Ref ref, qint64 slotId) -> QCoro::Task<state::Outcome<SlotHistory>> {
        auto repo = ref.watch(executiveRepoProvider);
        const ServiceResult<SlotHistoryModel> answer = co_await repo->getSlotHistory(slotId);
        if (const APIException *failure = answer.exception(); failure && unknownRequest(*failure))
            co_return state::Outcome<SlotHistory>::ok(SlotHistory{.changes = {}, .kept = false});
        co_return answer.map([](const SlotHistoryModel &changes) { return SlotHistory{.changes = changes}; })
            .toOutcome();
    }};

} // namespace solvanta

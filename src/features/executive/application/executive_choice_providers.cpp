#include "features/executive/application/executive_choice_providers.h"

#include "global/data/repo/executive_repo_provider.h"
#include "utils/constants/durations.h"
#include "utils/extensions/cache_extension.h"

namespace solvanta {

namespace {
// A choice list: fetched through the executive's repository, kept for a day once fetched.
template<class Record>
state::FutureProvider<Record> choiceList(const char *name,
                                         QCoro::Task<ServiceResult<Record>> (IExecutiveRepo::*fetch)())
{
    return {QString::fromLatin1(name), [fetch](state::Ref ref) -> QCoro::Task<state::Outcome<Record>> {
                auto repo = ref.watch(executiveRepoProvider);
                const auto result = co_await ((*repo).*fetch)();
                if (result.isSuccess())
                    CacheExtension::cacheFor(ref, Durations::cacheOneDay);
                co_return result.toOutcome();
            }};
}
} // namespace

const state::FutureProvider<ReasonModel> reasonProvider = choiceList("reasonProvider", &IExecutiveRepo::getReason);
const state::FutureProvider<TherapistNameModel> therapistNameProvider =
    choiceList("therapistNameProvider", &IExecutiveRepo::getTherapistName);
const state::FutureProvider<SlotTimeModel> slotTimeProvider =
    choiceList("slotTimeProvider", &IExecutiveRepo::getSlotTime);

} // namespace solvanta

/*
 * Builds the reason, therapist-name and slot-time providers from one template. Each watches the
 * executive repository, calls one argument-free fetch member on it, and passes the result to
 * fetchList with a one-day cache.
 */
#include "features/executive/application/executive_choice_providers.h"

#include "global/data/list_fetch.h"
#include "global/data/repo/executive_repo_provider.h"

namespace solvanta {

namespace {
// A choice list: fetched through the executive's repository, kept for a day once fetched.
template<class Record>
state::FutureProvider<Record> choiceList(const char *name,
                                         QCoro::Task<ServiceResult<Record>> (IExecutiveRepo::*fetch)())
{
    // The member pointer is captured by value, so each provider calls its own member.
    return {QString::fromLatin1(name), [fetch](state::Ref ref) -> QCoro::Task<state::Outcome<Record>> {
                auto repo = ref.watch(executiveRepoProvider);
                // Calls the captured member on the watched repository; for reasonProvider this is
                // getReason.
                co_return co_await fetchList(ref, ((*repo).*fetch)(), Durations::cacheOneDay);
            }};
}
} // namespace

const state::FutureProvider<ReasonModel> reasonProvider = choiceList("reasonProvider", &IExecutiveRepo::getReason);
const state::FutureProvider<TherapistNameModel> therapistNameProvider =
    choiceList("therapistNameProvider", &IExecutiveRepo::getTherapistName);
const state::FutureProvider<SlotTimeModel> slotTimeProvider =
    choiceList("slotTimeProvider", &IExecutiveRepo::getSlotTime);

} // namespace solvanta

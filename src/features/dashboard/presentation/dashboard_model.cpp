#include "dashboard_model.h"

#include "../../../core/routes/app_router.h"
#include "../../../core/time/time_source.h"
#include "../../../global/widgets/slot_card_rules.h"
#include "../../../global/widgets/slot_list_model.h"
#include "../../authentication/application/user_notifier.h"
#include "../../executive/application/executive_list_providers.h"
#include "../../therapist/application/therapist_list_providers.h"

namespace solvanta {

namespace {
using ListProvider = state::FutureProvider<AllotedSlotResponseModel>;

// Every list the dashboard keeps alive, whatever the user type.
const std::array<const ListProvider *, 5> &watchedLists()
{
    static const std::array<const ListProvider *, 5> lists{&allotedSlotAllTherapistProvider,
                                                           &completedSlotAllTherapistProvider, &cancelledSlotProvider,
                                                           &onGoingProvider, &completedSessionProvider};
    return lists;
}

std::optional<qsizetype> countOf(state::ProviderContainer &container, const ListProvider &provider)
{
    if (!container.exists(provider))
        return std::nullopt;
    const auto *data = ListProvider::valueOf(*container.element(provider)).shownData();
    return data ? std::optional<qsizetype>(data->count()) : std::nullopt;
}
} // namespace

void DashboardModel::attach(state::ProviderContainer &)
{
    watch(userProvider, [this] { update(); });
    for (const ListProvider *provider : watchedLists())
        watch(*provider, [this] { update(); });
    update();
}

void DashboardModel::setSelectedTab(int index)
{
    if (index == m_selectedTab)
        return;
    m_selectedTab = index;
    Q_EMIT selectedTabChanged();
}

void DashboardModel::update()
{
    using namespace SlotCardRules;
    auto &c = container();
    const auto stored = c.read(userProvider);
    const std::optional<QString> type = stored ? std::optional(stored->userType) : std::nullopt;
    const std::optional<QString> name = stored ? std::optional(stored->staffName) : std::nullopt;
    m_isTherapist = SlotCardRules::isTherapist(type);
    m_hasSearch = hasSearchAction(type);
    m_title = dashboardTitle(type, name, c.time().now().date());
    if (m_isTherapist) {
        m_tabLabels = {tabLabel(DashboardTab::Ongoing, countOf(c, onGoingProvider)),
                       tabLabel(DashboardTab::Completed, countOf(c, completedSessionProvider))};
    } else {
        m_tabLabels = {tabLabel(DashboardTab::Ongoing, countOf(c, allotedSlotAllTherapistProvider)),
                       tabLabel(DashboardTab::Completed, countOf(c, completedSlotAllTherapistProvider)),
                       tabLabel(DashboardTab::Cancelled, countOf(c, cancelledSlotProvider))};
    }
    Q_EMIT changed();
}

void DashboardModel::openSearch()
{
    if (!isAttached())
        return;
    auto &c = container();
    const ListProvider *provider = m_selectedTab == 0 ? &allotedSlotAllTherapistProvider
        : m_selectedTab == 1                          ? &completedSlotAllTherapistProvider
                                                      : &cancelledSlotProvider;
    const QString page = m_selectedTab == 0 ? QStringLiteral("CustomOngoingSearch")
        : m_selectedTab == 1                ? QStringLiteral("CustomCompletedSearch")
                                            : QStringLiteral("CustomCancelledSearch");
    // The list as it is at the press; while loading or failed, none.
    QVariantList slotArgs;
    if (c.exists(*provider)) {
        if (const auto *data = ListProvider::valueOf(*c.element(*provider)).shownData()) {
            for (const AllotSlots &slot : data->slotList())
                slotArgs << slotToArgs(slot);
        }
    }
    c.read(appRouterProvider)->navigate(page, {{QStringLiteral("slots"), slotArgs}});
}

} // namespace solvanta

/*
 * Builds the dashboard's title, tab labels with counts and tab page URLs from the signed-in user
 * and from the slot-list providers of that user's type. attach watches the user and each tab list,
 * and any change reruns update, which rebuilds every property from the container. The Freshness
 * object follows the selected tab's list. It is pointed at a new list when the selection changes
 * and when the tab pages change. openSearch hands the selected tab's current list to its search
 * page through the tab's opener.
 */
#include "features/dashboard/presentation/dashboard_model.h"

#include "core/routes/app_router.h"
#include "core/time/time_source.h"
#include "global/action/exit_confirmation.h"
#include "global/data/executive_list_providers.h"
#include "global/data/therapist_list_providers.h"
#include "global/routes/slot_route_args.h"
#include "global/user/user_notifier.h"
#include "global/widgets/slot_card_rules.h"
#include "global/widgets/slot_list_model.h"
#include "utils/extensions/assign_changed.h"

namespace solvanta {

namespace {
using ListProvider = state::FutureProvider<AllotedSlotResponseModel>;

// Opens a search page over the slots a board holds.
using SearchOpener = void (*)(AppRouter &router, const std::vector<AllotSlots> &list);

// One instance per search-args type, so each Tab can hold a plain function pointer; Search must
// accept aggregate initialisation with a slotList field.
template<typename Search>
void openSearchPage(AppRouter &router, const std::vector<AllotSlots> &list)
{
    router.navigate(Search{.slotList = list});
}

// One tab: its kind (used for the label), the provider whose count it shows, the route name of its
// page, and a search opener, which is null where the user type has no search.
struct Tab {
    SlotCardRules::DashboardTab kind;
    const ListProvider *list;
    const char *page;
    // The executive's search page over this tab's list.
    SearchOpener search;
};

// The tabs of each user type, in order: what each counts and the page it shows.
const std::vector<Tab> &tabsOf(bool therapist)
{
    using SlotCardRules::DashboardTab;
    // Function-local statics are built on the first call and then shared by every model; the
    // pointers refer to global providers.
    static const std::vector<Tab> therapistTabs{
        {DashboardTab::Ongoing, &onGoingProvider, "OnGoingSessionRoute", nullptr},
        {DashboardTab::Completed, &completedSessionProvider, "CompletedSessionRoute", nullptr},
    };
    static const std::vector<Tab> executiveTabs{
        {DashboardTab::Ongoing, &allotedSlotAllTherapistProvider, "ExecutiveOngoingSessionRoute",
         openSearchPage<CustomOngoingSearchArgs>},
        {DashboardTab::Completed, &completedSlotAllTherapistProvider, "ExecutiveCompletedSessionRoute",
         openSearchPage<CustomCompletedSearchArgs>},
        {DashboardTab::Cancelled, &cancelledSlotProvider, "ExecutiveCancelledSessionRoute",
         openSearchPage<CustomCancelledSearchArgs>},
    };
    // Therapists get two tabs and executives three, so an index that is valid for one list can be
    // past the end of the other.
    return therapist ? therapistTabs : executiveTabs;
}

// The selected tab of that user type's tabs.
const Tab &selectedOf(bool therapist, int selected)
{
    const auto &tabs = tabsOf(therapist);
    // The clamp keeps a stale selection in range: index 2 against the therapist's two tabs picks
    // 1, and -1 picks 0.
    return tabs[size_t(std::clamp(selected, 0, int(tabs.size()) - 1))];
}

// Does not create the provider: it gives no count when the provider is absent from the container
// or has no data to show yet.
std::optional<qsizetype> countOf(state::ProviderContainer &container, const ListProvider &provider)
{
    if (!container.exists(provider))
        return std::nullopt;
    const auto *data = ListProvider::valueOf(*container.element(provider)).shownData();
    return data ? std::optional<qsizetype>(data->count()) : std::nullopt;
}
} // namespace

void DashboardModel::attach(state::ProviderContainer &container)
{
    // The user watch only reruns update; the set of watched lists is chosen once, below.
    watch(userProvider, [this] { update(); });
    // Only the signed-in user type's lists: a therapist is not served the boards of all therapists.
    const auto stored = container.read(userProvider);
    // The watched lists are fixed here at attach, by the user type read at that moment.
    const bool therapist = SlotCardRules::isTherapist(stored ? std::optional(stored->userType) : std::nullopt);
    for (const Tab &tab : tabsOf(therapist))
        watch(*tab.list, [this] { update(); });
    // Fills the properties right away instead of waiting for the first watched change.
    update();
}

void DashboardModel::setSelectedTab(int index)
{
    // Setting the same index again emits nothing and leaves Freshness where it is.
    if (!assignChanged(m_selectedTab, index))
        return;
    Q_EMIT selectedTabChanged();
    followSelectedList();
}

void DashboardModel::followSelectedList()
{
    // Before attach only the index is stored; the first update after attach follows the list once
    // the pages are known.
    if (isAttached())
        m_freshness->follow(container(), selectedOf(m_isTherapist, m_selectedTab).list);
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
    // The title takes today's date from the container's time source, so each update reads it anew.
    m_title = dashboardTitle(type, name, c.time().now().date());
    m_tabLabels.clear();
    QList<QUrl> pages;
    for (const Tab &tab : tabsOf(m_isTherapist)) {
        // Labels and pages are built in tab order, so index i means the same tab in tabLabels,
        // tabPages and tabsOf.
        m_tabLabels << tabLabel(tab.kind, countOf(c, *tab.list));
        pages << findPage(QString::fromLatin1(tab.page))->pageUrl();
    }
    // changed fires on every update, but tabPagesChanged fires only when the page list differs, so
    // the tab views are not rebuilt when only the counts move.
    Q_EMIT changed();
    if (pages != m_tabPages) {
        m_tabPages = pages;
        Q_EMIT tabPagesChanged();
        // New pages mean a different set of tabs, so the selected index is resolved again against
        // them.
        followSelectedList();
    }
}

void DashboardModel::confirmExit()
{
    if (!isAttached())
        return;
    auto router = container().read(appRouterProvider);
    // The router is read now and captured, so pressing "Yes" does not need the container.
    solvanta::confirmExit(screenItem(), [router] { router->back(); });
}

void DashboardModel::openSearch()
{
    // Therapist tabs carry no opener, so for a therapist this returns without doing anything.
    const Tab &tab = selectedOf(m_isTherapist, m_selectedTab);
    if (!isAttached() || !tab.search)
        return;
    auto &c = container();
    // The list as it is at the press; while loading or failed, none.
    const auto *data = c.exists(*tab.list) ? ListProvider::valueOf(*c.element(*tab.list)).shownData() : nullptr;
    // Passes an empty list when the board is loading or has failed.
    tab.search(*c.read(appRouterProvider), data ? data->slotList() : std::vector<AllotSlots>());
}

} // namespace solvanta

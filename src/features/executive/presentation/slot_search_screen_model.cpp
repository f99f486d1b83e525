/*
 * Keeps a search page over a fixed list of slots. Every change to the list, the query or the
 * results mode calls refilter, which hands the matching slots to the card model. The card layout
 * depends on both the page kind and whether results are shown, so setKind, setQuery and submit
 * each reset it through layoutOf. attach binds the cards to the container, watches the clock for
 * the ongoing page and builds the menu that choose forwards to.
 */
#include "features/executive/presentation/slot_search_screen_model.h"

#include "features/executive/application/clock.h"
#include "features/executive/application/start_rules.h"
#include "global/widgets/slot_card_layouts.h"
#include "utils/extensions/assign_changed.h"

namespace solvanta {

namespace {
// Completed and Cancelled ignore `results`; only Ongoing has separate suggestion and result
// layouts. Falling out of the switch also sends any other value to the ongoing layout.
SlotCardLayout layoutOf(SlotSearch::Kind kind, bool results)
{
    switch (kind) {
    case SlotSearch::Completed:
        return SlotCardLayouts::completedSearch();
    case SlotSearch::Cancelled:
        return SlotCardLayouts::cancelledSearch();
    case SlotSearch::Ongoing:
        break;
    }
    return SlotCardLayouts::ongoingSearch(results);
}
} // namespace

SlotSearchScreenModel::SlotSearchScreenModel(QObject *parent)
    : ScreenModel(parent),
      m_cards(new SlotListModel(layoutOf(SlotSearch::Ongoing, false), this))
{}

void SlotSearchScreenModel::setKind(SlotSearch::Kind kind)
{
    if (!assignChanged(m_kind, kind))
        return;
    m_cards->setLayout(layoutOf(m_kind, m_showsResults));
    Q_EMIT kindChanged();
}

QVariantList SlotSearchScreenModel::slotList() const
{
    QVariantList list;
    for (const AllotSlots &slot : m_slots)
        list << QVariant::fromValue(slot);
    return list;
}

void SlotSearchScreenModel::setSlotList(const QVariantList &list)
{
    m_slots.clear();
    for (const QVariant &value : list) {
        // Values that are not AllotSlots are dropped, so slotList can return fewer items than were
        // set.
        if (value.canConvert<AllotSlots>())
            m_slots.push_back(value.value<AllotSlots>());
    }
    refilter();
    Q_EMIT slotListChanged();
}

void SlotSearchScreenModel::setQuery(const QString &query)
{
    // Returns only when the query is unchanged and suggestions already show. An unchanged query
    // while results show still switches back to suggestions, which is how clear leaves the results
    // view even when the query was already empty.
    if (query == m_query && !m_showsResults)
        return;
    m_query = query;
    if (m_showsResults) {
        m_showsResults = false;
        m_cards->setLayout(layoutOf(m_kind, false));
    }
    refilter();
    Q_EMIT queryChanged();
}

void SlotSearchScreenModel::submit()
{
    // Emits queryChanged even when results were already shown, because showsResults notifies on
    // that signal.
    m_showsResults = true;
    m_cards->setLayout(layoutOf(m_kind, true));
    refilter();
    Q_EMIT queryChanged();
}

void SlotSearchScreenModel::clear()
{
    setQuery(QString());
}

void SlotSearchScreenModel::refilter()
{
    m_cards->setSlots(StartRules::matchingSlots(m_slots, m_query));
}

void SlotSearchScreenModel::attach(state::ProviderContainer &container)
{
    m_cards->follow(container);
    // The start entry reads the one-second clock, like the board's.
    if (m_kind == SlotSearch::Ongoing)
        watch(clockProvider, [] {});
    // The menu exists only after attach, so choose does nothing before then.
    m_menu = std::make_unique<ExecutiveSlotMenu>(container, screenItem(), &StartRules::searchMayStart);
}

void SlotSearchScreenModel::choose(int row, int entry, QQuickItem *source)
{
    if (m_menu)
        m_menu->choose(*m_cards, row, entry, source);
}

} // namespace solvanta

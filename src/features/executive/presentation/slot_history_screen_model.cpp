/*
 * Drives the slot history screen: the chosen slot, its session header text and the list of
 * recorded changes. Setting a slot with a different id reloads the history, but only once the
 * model is attached. attach reads the privacy settings, relays their hide-names change as
 * sessionChanged and starts the first load. Each loaded history passes through take, which stores
 * whether the service keeps history and fills the rows.
 */
#include "features/executive/presentation/slot_history_screen_model.h"

#include "core/time/time_source.h"
#include "features/executive/application/slot_history_provider.h"
#include "global/model/slot_card_text.h"
#include "global/privacy/privacy_settings.h"
#include "utils/extensions/assign_changed.h"

namespace solvanta {

SlotHistoryScreenModel::SlotHistoryScreenModel(QObject *parent)
    : AsyncListScreenModel(parent),
      m_rows(new SlotHistoryListModel(this))
{}

void SlotHistoryScreenModel::setAllotSlots(const AllotSlots &slot)
{
    // Compared before assignChanged overwrites m_slot, because afterwards the ids would always
    // match. As a result, only a new id reloads the history; other field changes just refresh the
    // header.
    const bool otherSlot = slot.slotId() != m_slot.slotId();
    if (!assignChanged(m_slot, slot))
        return;
    Q_EMIT slotChanged();
    Q_EMIT sessionChanged();
    if (otherSlot && isAttached())
        showHistory();
}

QString SlotHistoryScreenModel::session() const
{
    // Empty until attach has read the privacy settings, since the header text depends on them.
    return m_privacy ? SlotCardText::session(m_slot, *m_privacy) : QString();
}

QString SlotHistoryScreenModel::emptyText() const
{
    return m_kept ? QStringLiteral("No changes recorded")
                  : QStringLiteral("History is not available from this service");
}

void SlotHistoryScreenModel::attach(state::ProviderContainer &container)
{
    m_privacy = container.read(privacySettingsProvider);
    connect(m_privacy.get(), &PrivacySettings::hidePatientNamesChanged, this, &SlotHistoryScreenModel::sessionChanged);
    Q_EMIT sessionChanged();
    showHistory();
}

void SlotHistoryScreenModel::showHistory()
{
    show(slotHistoryProvider(m_slot.slotId()), [this](const SlotHistory &history) { return take(history); });
}

bool SlotHistoryScreenModel::take(const SlotHistory &history)
{
    m_kept = history.kept;
    // The current date from the container's time source is passed along with the entries as the
    // rows' reference day.
    m_rows->setEvents(history.changes.entries(), container().time().now().date());
    // True only when the history holds at least one entry.
    return !history.changes.entries().empty();
}

} // namespace solvanta

/*
 * Serves a list of slots to QML as rows whose roles are all worked out from one SlotCardLayout and
 * the SlotCardRules. setSlots hands new slots to applyKeyed with rsSlotId as the key. follow hooks
 * the model to a clock and to privacy settings, and each of them announces again only the roles it
 * changes. The timing chips all read one clock value, m_clockRead, taken on each tick, and the
 * description and action note roles are built by calling data for other roles of the same row.
 */
#include "global/widgets/slot_list_model.h"

#include "global/model/slot_card_text.h"
#include "global/model/slot_times.h"
#include "global/privacy/privacy_settings.h"
#include "utils/constants/durations.h"

namespace solvanta {

SlotCardLayout::Field SlotCardLayout::field(std::optional<QString> AllotSlots::*member)
{
    // The member pointer is captured by value, and textOr turns the optional into text each time
    // the cell is drawn.
    return [member](const AllotSlots &slot) { return textOr(slot.*member); };
}

// Starts with settings of its own, so m_privacy is set before followPrivacy; data dereferences it
// unchecked.
SlotListModel::SlotListModel(SlotCardLayout layout, QObject *parent)
    : KeyedListModel(parent),
      m_layout(std::move(layout)),
      m_privacy(std::make_shared<PrivacySettings>())
{}

void SlotListModel::setLayout(SlotCardLayout layout)
{
    // A full reset, as any role can change with the layout, the number of rows or menu entries
    // among them.
    beginResetModel();
    m_layout = std::move(layout);
    endResetModel();
    Q_EMIT layoutChanged();
}

std::optional<SlotCardLayout::MenuAction> SlotCardLayout::menuAction(int entry) const
{
    // Any place out of range, negatives too, gives no action: with five entries, 5 and -1 both
    // give nullopt.
    if (entry < 0 || entry >= int(menu.size()))
        return std::nullopt;
    return menu[size_t(entry)].action;
}

void SlotListModel::setSlots(const std::vector<AllotSlots> &list)
{
    applyKeyed(m_slots, list, [](const AllotSlots &slot) { return slot.rsSlotId; });
}

// Roles that read the row index rather than the slot; a layout without actionEnabled has none.
QList<int> SlotListModel::positionalRoles() const
{
    if (!m_layout.actionEnabled)
        return {};
    return {ActionEnabledRole, ActionNoteRole};
}

void SlotListModel::followClock(TimeSource &time)
{
    // Ends the previous tick before starting another. `time` is captured by reference, so the
    // TimeSource must outlive the tick.
    m_clock.cancel();
    setNow(time.now());
    m_clock = time.periodic(Durations::timingTick, [this, &time] { setNow(time.now()); });
}

void SlotListModel::followPrivacy(std::shared_ptr<const PrivacySettings> privacy)
{
    // A null pointer keeps the current settings, so data can always dereference m_privacy.
    if (!privacy)
        return;
    // Drops the link to the old settings' name signal before the swap; the new settings are
    // connected below.
    disconnect(m_privacy.get(), nullptr, this, nullptr);
    m_privacy = std::move(privacy);
    // Announces only the roles that can show a patient's name, over all rows at once; an empty
    // list announces nothing, as its last index would be -1.
    const auto retitle = [this] {
        if (!m_slots.empty())
            Q_EMIT dataChanged(index(0), index(int(m_slots.size()) - 1), {TitleRole, MenuNameRole, ActionNameRole});
    };
    connect(m_privacy.get(), &PrivacySettings::hidePatientNamesChanged, this, retitle);
    retitle();
}

void SlotListModel::follow(state::ProviderContainer &container)
{
    followClock(container.time());
    followPrivacy(container.read(privacySettingsProvider));
}

void SlotListModel::setNow(const QDateTime &now)
{
    // Layouts without timing never store a clock read, and their ChipRole is empty anyway.
    if (!m_layout.showsTiming)
        return;
    // The clock is read once for the whole list; only the chips that read differently are told.
    const std::optional<QDateTime> before = std::exchange(m_clockRead, SlotTimes::readClock(SlotTimes::clockText(now)));
    for (int row = 0; row < int(m_slots.size()); ++row) {
        const AllotSlots &slot = m_slots[size_t(row)];
        // The old and the new read give each slot's chip: going from 10:12 to 10:13, a card late
        // 12 minutes turns to 13 and is announced, the rest stay quiet.
        if (SlotCardRules::timingChipAgainst(slot, before) != SlotCardRules::timingChipAgainst(slot, m_clockRead))
            Q_EMIT dataChanged(index(row), index(row), {ChipRole, DescriptionRole});
    }
}

const AllotSlots *SlotListModel::slotAt(int row) const
{
    // Null for any row out of range, which each caller below checks.
    return row >= 0 && row < int(m_slots.size()) ? &m_slots[size_t(row)] : nullptr;
}

qint64 SlotListModel::slotIdAt(int row) const
{
    const AllotSlots *slot = slotAt(row);
    // 0 for a row out of range.
    return slot ? slot->slotId() : 0;
}

QString SlotListModel::slotStatusAt(int row) const
{
    const AllotSlots *slot = slotAt(row);
    return slot ? textOr(slot->rsSlotStatus) : QString();
}

int SlotListModel::rowCount(const QModelIndex &parent) const
{
    // A flat list: a valid parent has no children.
    return parent.isValid() ? 0 : int(m_slots.size());
}

QVariant SlotListModel::data(const QModelIndex &index, int role) const
{
    const AllotSlots *slot = slotAt(index.row());
    if (!slot)
        return {};
    switch (role) {
    case CardColorRole:
        return SlotCardRules::cardColour(m_layout.colour, *slot);
    case TextColorRole:
        return SlotCardRules::textColour(m_layout.colour, *slot);
    case TitleRole:
        // Title, menu name and action name go through the privacy settings; followPrivacy
        // announces exactly these three again.
        return SlotCardText::title(*slot, *m_privacy);
    case TitleSizeRole:
        return m_layout.titleSize;
    case MenuNameRole:
        return SlotCardText::menuName(*slot, *m_privacy);
    case ActionNameRole:
        // The action name is built from the label with the slot and the privacy settings; no
        // label, no name.
        return m_layout.actionLabel ? SlotCardText::actionName(m_layout.actionLabel(*slot), *slot, *m_privacy)
                                    : QString();
    // Each row becomes a map with left and leftSize, and right and rightSize only when it has a
    // right cell; onGoing gives two maps with left only.
    case RowsRole: {
        QVariantList rows;
        for (const auto &row : m_layout.rows) {
            QVariantMap cells{{QStringLiteral("left"), row.left.text(*slot)},
                              {QStringLiteral("leftSize"), row.left.size}};
            if (row.right) {
                cells.insert(QStringLiteral("right"), row.right->text(*slot));
                cells.insert(QStringLiteral("rightSize"), row.right->size);
            }
            rows << cells;
        }
        return rows;
    }
    case ActionLabelRole:
        return m_layout.actionLabel ? m_layout.actionLabel(*slot) : QString();
    case ActionEnabledRole:
        // Passes the row index, not the slot.
        return m_layout.actionEnabled ? m_layout.actionEnabled(index.row()) : false;
    case ActionNoteRole:
        // Asks data for ActionEnabledRole: an empty note where the action is on, the layout's note
        // where it is off.
        return data(index, ActionEnabledRole).toBool() ? QString() : m_layout.actionDisabledNote;
    case ActionColorRole:
        return m_layout.actionColour ? m_layout.actionColour(*slot) : QColor();
    case MenuRole: {
        QVariantList entries;
        // Only text and icon go to QML; the action is found from the entry's place through
        // menuAction.
        for (const auto &entry : m_layout.menu)
            entries << QVariantMap{{QStringLiteral("text"), entry.text(*slot)}, {QStringLiteral("icon"), entry.icon}};
        return entries;
    }
    case SlotIdRole:
        return slot->slotId();
    case ChipRole:
        // Reads the clock value stored by setNow, not the current time, so the chip agrees with
        // what setNow last announced.
        return m_layout.showsTiming ? SlotCardRules::timingChipAgainst(*slot, m_clockRead) : QString();
    case DescriptionRole:
        // Asks data for ChipRole too, so a layout without timing gives the state words alone.
        return SlotCardRules::cardDescription(SlotCardRules::cardStateText(m_layout.colour, *slot),
                                              data(index, ChipRole).toString());
    default:
        break;
    }
    return {};
}

QHash<int, QByteArray> SlotListModel::roleNames() const
{
    // The names QML delegates bind to; a role missing here cannot be read from QML.
    return {
        {CardColorRole, "cardColor"},
        {TextColorRole, "textColor"},
        {TitleRole, "title"},
        {TitleSizeRole, "titleSize"},
        {RowsRole, "rows"},
        {ActionLabelRole, "actionLabel"},
        {ActionEnabledRole, "actionEnabled"},
        {ActionNoteRole, "actionNote"},
        {ActionColorRole, "actionColor"},
        {MenuRole, "menuEntries"},
        {SlotIdRole, "slotId"},
        {ChipRole, "chip"},
        {DescriptionRole, "description"},
        {MenuNameRole, "menuName"},
        {ActionNameRole, "actionName"},
    };
}

} // namespace solvanta

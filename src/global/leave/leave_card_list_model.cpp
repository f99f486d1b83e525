/*
 * Holds leave entries in a vector and shows each entry as a card row whose roles are computed when
 * read. Colour and state text come from SlotCardRules, the texts come through textOr, and days
 * come through daysText. setEntries hands the vector to applyKeyed, keyed by lId.
 */
#include "global/leave/leave_card_list_model.h"

#include "global/model/alloted_slot_response_model.h"
#include "global/model/ordered_json.h"
#include "global/widgets/slot_card_rules.h"
#include "utils/extensions/assign_changed.h"

namespace solvanta {

LeaveCardListModel::LeaveCardListModel(bool showsStaffName, QObject *parent)
    : KeyedListModel(parent),
      m_showsStaffName(showsStaffName)
{}

void LeaveCardListModel::setShowsStaffName(bool shows)
{
    if (assignChanged(m_showsStaffName, shows))
        Q_EMIT showsStaffNameChanged();
}

QString LeaveCardListModel::daysText(const std::optional<double> &days)
{
    return days ? formatDecimal(*days) : QStringLiteral("null");
}

void LeaveCardListModel::setEntries(const std::vector<LeaveDtls> &entries)
{
    applyKeyed(m_entries, entries, [](const LeaveDtls &entry) { return entry.lId; });
}

const LeaveDtls *LeaveCardListModel::entryAt(int row) const
{
    // Null for a negative or past-the-end row, so callers must check before using the result.
    return row >= 0 && row < int(m_entries.size()) ? &m_entries[size_t(row)] : nullptr;
}

int LeaveCardListModel::rowCount(const QModelIndex &parent) const
{
    // A flat list: only the invisible root has rows.
    return parent.isValid() ? 0 : int(m_entries.size());
}

QVariant LeaveCardListModel::data(const QModelIndex &index, int role) const
{
    // The upper bound is checked against the vector's current size, which a valid index does not
    // guarantee.
    if (!index.isValid() || index.row() >= int(m_entries.size()))
        return {};
    const LeaveDtls &entry = m_entries[size_t(index.row())];
    switch (role) {
    case CardColorRole:
        return SlotCardRules::leaveColour(entry);
    case StateTextRole:
        return SlotCardRules::leaveStateText(entry);
    case StaffNameRole:
        return textOr(entry.staffName);
    case LeaveTypeRole:
        return textOr(entry.leaveType);
    case DaysRole:
        return daysText(entry.noOfDays);
    case LeaveFromRole:
        return textOr(entry.leaveFrom);
    case LeaveToRole:
        return textOr(entry.leaveTo);
    case LeaveStatusRole:
        return textOr(entry.leaveStatus);
    case CoversRole:
        // True only on the executive's cards (showsStaffName) whose leave is not rejected. The
        // therapist's cards never offer sessions to cover.
        return m_showsStaffName && !SlotCardRules::isRejected(entry);
    default:
        return {};
    }
}

QHash<int, QByteArray> LeaveCardListModel::roleNames() const
{
    // QML reads CoversRole as "coversSessions"; every other role is named after its field.
    return {{CardColorRole, "cardColor"},     {StaffNameRole, "staffName"},
            {LeaveTypeRole, "leaveType"},     {DaysRole, "days"},
            {LeaveFromRole, "leaveFrom"},     {LeaveToRole, "leaveTo"},
            {LeaveStatusRole, "leaveStatus"}, {StateTextRole, "stateText"},
            {CoversRole, "coversSessions"}};
}

} // namespace solvanta

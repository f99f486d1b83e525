#include "global/leave/leave_card_list_model.h"

#include "core/theme/app_colors.h"
#include "global/model/alloted_slot_response_model.h"
#include "global/model/ordered_json.h"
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

QColor LeaveCardListModel::colourOf(const std::optional<QString> &leaveStatus)
{
    if (leaveStatus == QStringLiteral("Approved"))
        return AppColors::green;
    if (leaveStatus == QStringLiteral("Rejected"))
        return AppColors::red;
    return AppColors::cyan;
}

QString LeaveCardListModel::daysText(const std::optional<double> &days)
{
    return days ? formatDecimal(*days) : QStringLiteral("null");
}

void LeaveCardListModel::setEntries(const std::vector<LeaveDtls> &entries)
{
    applyKeyed(m_entries, entries, [](const LeaveDtls &entry) { return entry.lId; });
}

int LeaveCardListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_entries.size());
}

QVariant LeaveCardListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= int(m_entries.size()))
        return {};
    const LeaveDtls &entry = m_entries[size_t(index.row())];
    switch (role) {
    case CardColorRole:
        return colourOf(entry.leaveStatus);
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
    default:
        return {};
    }
}

QHash<int, QByteArray> LeaveCardListModel::roleNames() const
{
    return {
        {CardColorRole, "cardColor"}, {StaffNameRole, "staffName"}, {LeaveTypeRole, "leaveType"},    {DaysRole, "days"},
        {LeaveFromRole, "leaveFrom"}, {LeaveToRole, "leaveTo"},     {LeaveStatusRole, "leaveStatus"}};
}

} // namespace solvanta

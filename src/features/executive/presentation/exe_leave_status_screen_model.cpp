/*
 * Configures the shared leave-range screen for the executive: a wide, raised "SEARCH" control and
 * the staff name on each row, with lists taken from the therapistLeaveStatusProvider family.
 */
#include "features/executive/presentation/exe_leave_status_screen_model.h"

#include "features/executive/application/therapist_leave_status_provider.h"

namespace solvanta {

ExeLeaveStatusScreenModel::ExeLeaveStatusScreenModel(QObject *parent)
    : LeaveRangeScreenModel({.searchText = QStringLiteral("SEARCH"),
                             .searchElevation = 2,
                             .searchAsWideAsBox = true,
                             .showsStaffName = true},
                            &therapistLeaveStatusProvider, parent)
{}

const LeaveRangeScreenModel::ListProvider &ExeLeaveStatusScreenModel::listOf(const Date &range) const
{
    // Each range selects its own member of the provider family.
    return therapistLeaveStatusProvider(range);
}

} // namespace solvanta

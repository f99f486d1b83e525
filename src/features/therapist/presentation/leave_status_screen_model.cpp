/*
 * Configures the shared leave range screen for a therapist's own applications and serves each
 * range from leaveStatusProvider.
 */
#include "features/therapist/presentation/leave_status_screen_model.h"

#include "features/therapist/application/leave_status_provider.h"

namespace solvanta {

// Search is not as wide as the box, and no staff name is shown, since every entry is the user's
// own.
LeaveStatusScreenModel::LeaveStatusScreenModel(QObject *parent)
    : LeaveRangeScreenModel({.searchText = QStringLiteral("Search"),
                             .searchElevation = 1,
                             .searchAsWideAsBox = false,
                             .showsStaffName = false},
                            &leaveStatusProvider, parent)
{}

const LeaveRangeScreenModel::ListProvider &LeaveStatusScreenModel::listOf(const Date &range) const
{
    // Each range is its own member, so switching ranges keeps earlier ones cached.
    return leaveStatusProvider(range);
}

} // namespace solvanta

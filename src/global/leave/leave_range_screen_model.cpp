/*
 * Shows the leave applications of a date range for either role. attach sets both boxes to today
 * and loads that range. search loads the boxes' range only when it differs from m_shown. Each load
 * passes the range to the role's FutureFamily through show, whose callback fills the cards. The
 * role picks the family, the card layout and the search looks through a static Declaration.
 */
#include "global/leave/leave_range_screen_model.h"

#include "core/routes/app_router.h"
#include "core/time/time_source.h"
#include "global/data/executive_list_providers.h"
#include "global/data/therapist_list_providers.h"
#include "utils/extensions/date_patterns.h"
#include "utils/extensions/date_picker.h"

namespace solvanta {

namespace {
const QDate firstDay{1600, 1, 1};
// Far beyond any leave; the picker's year list stays instant however long the range.
const QDate lastDay{250000, 1, 1};
} // namespace

LeaveRangeScreenModel::LeaveRangeScreenModel(QObject *parent)
    : AsyncListScreenModel(parent),
      m_from(new FormField(this)),
      m_to(new FormField(this)),
      m_cards(new LeaveCardListModel(declaration().showsStaffName, this))
{
    // Hands the default role's family to refreshFamily; setRole hands over the new one.
    refreshFamily(declaration().list);
}

// The therapist's own applications, each range kept a while after it was shown; the executive's
// view of everyone's, with the applicant's name, only the shown range kept.
const LeaveRangeScreenModel::Declaration &LeaveRangeScreenModel::declaration() const
{
    static const Declaration therapist{.searchText = QStringLiteral("Search"),
                                       .searchElevation = 1,
                                       .searchAsWideAsBox = false,
                                       .showsStaffName = false,
                                       .list = &leaveStatusProvider};
    static const Declaration executive{.searchText = QStringLiteral("SEARCH"),
                                       .searchElevation = 2,
                                       .searchAsWideAsBox = true,
                                       .showsStaffName = true,
                                       .list = &therapistLeaveStatusProvider};
    return m_role == StaffRole::Executive ? executive : therapist;
}

void LeaveRangeScreenModel::setRole(StaffRole::Value role)
{
    if (!takeRole(m_role, role, isAttached()))
        return;
    // The cards switch their staff-name row and cover permission together with the list family.
    m_cards->setShowsStaffName(declaration().showsStaffName);
    refreshFamily(declaration().list);
    Q_EMIT roleChanged();
}

QDateTime LeaveRangeScreenModel::firstDate() const
{
    return firstDay.startOfDay();
}

QDateTime LeaveRangeScreenModel::lastDate() const
{
    return lastDay.startOfDay();
}

void LeaveRangeScreenModel::attach(state::ProviderContainer &container)
{
    m_today = container.time().now().date();
    Q_EMIT rangeChanged();
    // The boxes start in serviceDate form, while picked days are written through writeFieldDate.
    const QString today = DatePatterns::serviceDate(m_today);
    m_from->setText(today);
    m_to->setText(today);
    // false: nothing is shown yet, so there is no list to keep while loading.
    showRange(boxes(), false);
}

void LeaveRangeScreenModel::pick(FormField *box, const QDateTime &day)
{
    // An invalid day leaves the box as it was; nothing loads until search.
    if (day.isValid())
        box->setText(writeFieldDate(day.date()));
}

void LeaveRangeScreenModel::search()
{
    // Example: with the boxes unchanged after a load, no request is made. After To changes, a load
    // starts and keeps the old cards until the answer arrives.
    if (isAttached() && boxes() != m_shown)
        showRange(boxes(), true);
}

void LeaveRangeScreenModel::refresh()
{
    if (!isAttached())
        return;
    // The base refresh runs first; search then loads the boxes only if they differ from the range
    // shown.
    AsyncListScreenModel::refresh();
    search();
}

void LeaveRangeScreenModel::showRange(const Date &range, bool keepShown)
{
    // Set before the request, so a repeated search for the same range does nothing while it loads.
    m_shown = range;
    show((*declaration().list)(range),
         [this](const LeaveDetailsModel &data) {
             m_cards->setEntries(data.entries());
             // The cards are replaced even by an empty answer; the callback returns true only when
             // entries arrived.
             return !data.entries().empty();
         },
         keepShown);
}

void LeaveRangeScreenModel::openCover(int row)
{
    const LeaveDtls *leave = m_cards->entryAt(row);
    // A row with no card, or a detached model, opens nothing.
    if (!leave || !isAttached())
        return;
    container()
        .read(appRouterProvider)
        ->navigate(SessionsToCoverRouteArgs{.staffCode = textOr(leave->staffCode),
                                            .staffName = textOr(leave->staffName),
                                            .leaveFrom = textOr(leave->leaveFrom),
                                            .leaveTo = textOr(leave->leaveTo)});
}

} // namespace solvanta

#include "global/leave/leave_range_screen_model.h"

#include "core/time/time_source.h"
#include "utils/extensions/date_patterns.h"
#include "utils/extensions/date_picker.h"

namespace solvanta {

namespace {
const QDate firstDay{1600, 1, 1};
// Far beyond any leave; the picker's year list stays instant however long the range.
const QDate lastDay{250000, 1, 1};
} // namespace

LeaveRangeScreenModel::LeaveRangeScreenModel(Declaration declaration, const void *family, QObject *parent)
    : AsyncListScreenModel(parent),
      m_declaration(std::move(declaration)),
      m_from(new FormField(this)),
      m_to(new FormField(this)),
      m_cards(new LeaveCardListModel(m_declaration.showsStaffName, this))
{
    refreshFamily(family);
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
    const QString today = DatePatterns::serviceDate(m_today);
    m_from->setText(today);
    m_to->setText(today);
    showRange(boxes(), false);
}

void LeaveRangeScreenModel::pick(FormField *box, const QDateTime &day)
{
    if (day.isValid())
        box->setText(writeFieldDate(day.date()));
}

void LeaveRangeScreenModel::search()
{
    if (isAttached() && boxes() != m_shown)
        showRange(boxes(), true);
}

void LeaveRangeScreenModel::refresh()
{
    if (!isAttached())
        return;
    AsyncListScreenModel::refresh();
    search();
}

void LeaveRangeScreenModel::showRange(const Date &range, bool keepShown)
{
    m_shown = range;
    show(
        listOf(range),
        [this](const LeaveDetailsModel &data) {
            m_cards->setEntries(data.entries());
            return !data.entries().empty();
        },
        keepShown);
}

} // namespace solvanta

/*
 * Turns a month's day table into one bar per calendar day for a QML chart. setMonth builds the
 * bars, links each one to its first table row and scales them against the month's tallest value.
 * choose, step and chooseCurrent move a single chosen bar among bars that have rows, and dayChosen
 * hands the row to the table. A refresh of the same month keeps the choice while its day still has
 * a row.
 */
#include "features/therapist/presentation/session_report_chart.h"

#include "global/model/alloted_slot_response_model.h"

#include <QLocale>

#include <algorithm>

namespace solvanta {

namespace {

// The service writes days as "MM/dd/yyyy"; a time after the date, or single-digit parts, still
// name the same day.
QDate chartDayOf(const SessionDtl &day)
{
    if (!day.allotDay)
        return {};
    // Only the text before the first space counts, so a trailing time is dropped before parsing.
    const QString date = day.allotDay->trimmed().section(QLatin1Char(' '), 0, 0);
    return QDate::fromString(date, QStringLiteral("M/d/yyyy"));
}

// A negative count is no height at all.
qint64 chartCount(const std::optional<qint64> &value)
{
    // An absent count is zero, and -3 becomes 0.
    return std::max<qint64>(0, value.value_or(0));
}

} // namespace

SessionReportChart::SessionReportChart(QObject *parent) : QAbstractListModel(parent) {}

int SessionReportChart::rowCount(const QModelIndex &parent) const
{
    // The list is flat, so only the invisible root has rows.
    return parent.isValid() ? 0 : static_cast<int>(m_bars.size());
}

QVariant SessionReportChart::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_bars.size())
        return {};
    const Bar &bar = m_bars.at(index.row());
    // A share runs from 0 to 1: with a scale of 10, 4 taken gives 0.4.
    const auto share = [this](qint64 count) { return static_cast<double>(count) / static_cast<double>(m_scale); };
    switch (role) {
    case DayRole:
        return bar.date.day();
    case AxisLabelRole:
        // Only days 5, 10, 15, 20, 25 and 30 get a label; the others get an empty string.
        return bar.date.day() % 5 == 0 ? QString::number(bar.date.day()) : QString();
    case HasBarRole:
        return bar.row >= 0;
    case SundayRole:
        return bar.sunday;
    case TodayRole:
        return bar.date == m_today;
    case AllottedRole:
        return share(bar.allotted);
    case TakenRole:
        return share(bar.taken);
    case CancelledRole:
        return share(bar.cancelled);
    case NameRole:
        return bar.name;
    case RowRole:
        return bar.row;
    case ChosenRole:
        return index.row() == m_chosen;
    default:
        return {};
    }
}

QHash<int, QByteArray> SessionReportChart::roleNames() const
{
    return {{DayRole, "day"},       {AxisLabelRole, "axisLabel"}, {HasBarRole, "hasBar"},
            {SundayRole, "sunday"}, {TodayRole, "today"},         {AllottedRole, "allotted"},
            {TakenRole, "taken"},   {CancelledRole, "cancelled"}, {NameRole, "name"},
            {RowRole, "row"},       {ChosenRole, "chosen"}};
}

int SessionReportChart::chosenRow() const
{
    // Gives -1 when nothing is chosen.
    return m_chosen >= 0 ? m_bars.at(m_chosen).row : -1;
}

QString SessionReportChart::chosenName() const
{
    return m_chosen >= 0 ? m_bars.at(m_chosen).name : QString();
}

void SessionReportChart::setMonth(QDate month, QDate today, const std::vector<SessionDtl> &days)
{
    const QDate first(month.year(), month.month(), 1);
    // The chosen date is taken from the old bars before they are replaced, so it can be chosen
    // again afterwards.
    const QDate chosenDate = m_chosen >= 0 ? m_bars.at(m_chosen).date : QDate();
    const bool wasShown = shown();
    const QLocale english(QLocale::English);

    // One bar per day of the month, 28 to 31, each dated in order.
    QList<Bar> bars(first.daysInMonth());
    for (qsizetype i = 0; i < bars.size(); ++i) {
        bars[i].date = first.addDays(i);
        // A day the table lacks is shaded by the calendar; one it has, as its row is coloured.
        bars[i].sunday = bars[i].date.dayOfWeek() == Qt::Sunday;
    }
    int barCount = 0;
    for (std::size_t row = 0; row < days.size(); ++row) {
        const SessionDtl &day = days.at(row);
        const QDate date = chartDayOf(day);
        // Rows of other months or with unreadable dates are skipped, yet row keeps counting, so it
        // stays the index into days.
        if (!date.isValid() || date.year() != first.year() || date.month() != first.month())
            continue;
        // Day 1 is index 0.
        Bar &bar = bars[date.day() - 1];
        // A day the service repeats links to its first row.
        if (bar.row >= 0)
            continue;
        bar.row = static_cast<int>(row);
        // For a day the table has, its own flag replaces the calendar's.
        bar.sunday = day.sunday();
        bar.allotted = chartCount(day.allotted);
        bar.taken = chartCount(day.taken);
        bar.cancelled = chartCount(day.cancelled);
        bar.name = QStringLiteral("%1: %2 allotted, %3 taken, %4 cancelled")
                       .arg(english.toString(date, QStringLiteral("d MMMM")), textOr(day.allotted), textOr(day.taken),
                            textOr(day.cancelled));
        ++barCount;
    }
    // The tallest of the outlines and the stacks reaches the top; a month of zeros keeps a scale of one.
    qint64 scale = 1;
    // Example: allotted 6, taken 3 and cancelled 4 stack to 7, so the scale is 7 and the allotted
    // outline reaches 6/7.
    for (const Bar &bar : std::as_const(bars))
        scale = std::max({scale, bar.allotted, bar.taken + bar.cancelled});

    // A refresh of a month of the same length changes the bars in place.
    const bool sameLength = bars.size() == m_bars.size();
    // A change of length changes the row count, which needs a reset rather than dataChanged.
    if (!sameLength)
        beginResetModel();
    m_bars = bars;
    m_today = today;
    m_scale = scale;
    m_barCount = barCount;
    // The old choice survives only for the same month and year, and only while that day still has
    // a row; otherwise nothing is chosen.
    const qsizetype kept = chosenDate.isValid() && chosenDate.month() == first.month() &&
            chosenDate.year() == first.year() && m_bars.at(chosenDate.day() - 1).row >= 0
        ? chosenDate.day() - 1
        : -1;
    m_chosen = static_cast<int>(kept);
    // m_chosen was set directly here, so the dataChanged over every row is what updates
    // ChosenRole.
    if (sameLength)
        Q_EMIT dataChanged(index(0), index(static_cast<int>(m_bars.size()) - 1));
    else
        endResetModel();
    Q_EMIT barsChanged();
    Q_EMIT chosenChanged();
    // shownChanged fires only when shown() actually flips.
    if (shown() != wasShown)
        Q_EMIT shownChanged();
}

void SessionReportChart::setTableShown(bool shown)
{
    // Setting the same value again does nothing.
    if (shown == m_shown)
        return;
    const bool wasShown = this->shown();
    m_shown = shown;
    if (this->shown() != wasShown)
        Q_EMIT shownChanged();
}

void SessionReportChart::choose(int index)
{
    // Bars without a row cannot be chosen; dayChosen fires even for the bar already chosen, which
    // chooseCurrent uses to announce it again.
    if (index < 0 || index >= m_bars.size() || m_bars.at(index).row < 0)
        return;
    setChosen(index);
    Q_EMIT dayChosen(m_bars.at(index).row);
}

void SessionReportChart::step(int by)
{
    // With no bar having a row, there is nothing to step to.
    if (by == 0 || m_barCount == 0)
        return;
    const int direction = by > 0 ? 1 : -1;
    // With no choice, the start lies just past the end the step comes from (-1 forward, the size
    // backward), so a first step lands on the first or last bar with a row.
    int at = m_chosen >= 0 ? m_chosen : (direction > 0 ? -1 : static_cast<int>(m_bars.size()));
    // Each unit of by moves to the next bar with a row. Example: by 2 from index 3, with rows at
    // 4, 6 and 7, ends at 6; running off an end stops at the last bar reached.
    for (int moved = 0; moved != by; moved += direction) {
        const int next = barIndexFrom(at + direction, direction);
        if (next < 0)
            break;
        at = next;
    }
    // A step that found nothing new leaves the choice and sends no signal.
    if (at != m_chosen && at >= 0 && at < m_bars.size())
        choose(at);
}

void SessionReportChart::chooseCurrent()
{
    if (m_chosen >= 0) {
        // Announces the kept choice again, so the table follows it.
        choose(m_chosen);
        return;
    }
    // Today's bar is chosen when it has a row; otherwise the first bar with a row is chosen.
    if (m_today.isValid()) {
        for (qsizetype i = 0; i < m_bars.size(); ++i) {
            if (m_bars.at(i).date == m_today && m_bars.at(i).row >= 0) {
                choose(static_cast<int>(i));
                return;
            }
        }
    }
    // barIndexFrom gives -1 when no bar has a row, which choose ignores.
    choose(barIndexFrom(0, 1));
}

int SessionReportChart::barIndexFrom(int start, int direction) const
{
    // Walks from start in the given direction and stops at either end.
    for (int i = start; i >= 0 && i < m_bars.size(); i += direction) {
        if (m_bars.at(i).row >= 0)
            return i;
    }
    return -1;
}

void SessionReportChart::setChosen(int index)
{
    if (index == m_chosen)
        return;
    const int previous = m_chosen;
    m_chosen = index;
    // Only the previous and new rows are refreshed, and only their ChosenRole.
    if (previous >= 0)
        Q_EMIT dataChanged(this->index(previous), this->index(previous), {ChosenRole});
    Q_EMIT dataChanged(this->index(index), this->index(index), {ChosenRole});
    Q_EMIT chosenChanged();
}

} // namespace solvanta

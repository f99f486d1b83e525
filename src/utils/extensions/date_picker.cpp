/*
 * Holds a calendar picker's range of first, initial and last dates, its selected day and the month
 * on show, kept as that month's first day. Changing a bound resets selection and month to the
 * clamped initial date; the calendar then asks per day, steps months or years within the range and
 * reads the choice as a map.
 */
#include "utils/extensions/date_picker.h"

#include <QLocale>

#include <algorithm>

namespace solvanta {

QDate DateRange::clampedInitial() const
{
    if (!first.isValid() || !last.isValid())
        return initial;
    // std::clamp needs low ≤ high, so max raises the upper bound to first; with last before first
    // every date becomes first.
    return std::clamp(initial, first, std::max(first, last));
}

DateRange DateRange::tomorrowToNextNewYear(const QDateTime &now)
{
    // From 31 December 2025 tomorrow is 1 January 2026, which is also the last date.
    const QDate tomorrow = now.addSecs(qint64{24} * 60 * 60).date();
    return {tomorrow, tomorrow, QDate(now.date().year() + 1, 1, 1)};
}

DateRange DateRange::aroundThisYear(const QDateTime &now)
{
    const int year = now.date().year();
    return {QDate(year - 1, 1, 1), now.date(), QDate(year + 1, 1, 1)};
}

QString writeFieldDate(QDate day)
{
    return day.toString(QStringLiteral("MM/dd/yyyy"));
}

void DatePickerModel::setFirstDate(QDate day)
{
    if (day == m_range.first)
        return;
    m_range.first = day;
    reset();
}

void DatePickerModel::setInitialDate(QDate day)
{
    if (day == m_range.initial)
        return;
    m_range.initial = day;
    reset();
}

void DatePickerModel::setLastDate(QDate day)
{
    if (day == m_range.last)
        return;
    m_range.last = day;
    reset();
}

void DatePickerModel::reset()
{
    const QDate start = m_range.clampedInitial();
    // Both range and selection signals fire on every reset; the month signal only when the shown
    // month moves.
    m_selected = m_range.contains(start) ? start : QDate();
    const QDate shown = start.isValid() ? QDate(start.year(), start.month(), 1) : QDate();
    Q_EMIT rangeChanged();
    Q_EMIT selectionChanged();
    if (shown != m_shown) {
        m_shown = shown;
        Q_EMIT shownMonthChanged();
    }
}

QString DatePickerModel::monthTitle() const
{
    return QLocale(QLocale::English, QLocale::UnitedStates).toString(m_shown, QStringLiteral("MMMM yyyy"));
}

QString DatePickerModel::selectionTitle() const
{
    return m_selected.isValid()
        ? QLocale(QLocale::English, QLocale::UnitedStates).toString(m_selected, QStringLiteral("ddd, MMM d"))
        : QString();
}

bool DatePickerModel::canShowPrevious() const
{
    // Shown March may go back while first is in February, but not when first is 1 March or later.
    return m_shown.isValid() && m_range.first.isValid() && m_shown > m_range.first;
}

bool DatePickerModel::canShowNext() const
{
    // Shown March may go forward only if last is on or after 1 April.
    return m_shown.isValid() && m_range.last.isValid() && m_shown.addMonths(1) <= m_range.last;
}

bool DatePickerModel::isSelectable(int year, int month0, int day) const
{
    return m_range.contains(QDate(year, month0 + 1, day));
}

bool DatePickerModel::isSelected(int year, int month0, int day) const
{
    return m_selected.isValid() && m_selected == QDate(year, month0 + 1, day);
}

bool DatePickerModel::select(int year, int month0, int day)
{
    const QDate picked(year, month0 + 1, day);
    // Outside the range the selection stays and false returns; reselecting the same day returns
    // true without a signal.
    if (!m_range.contains(picked))
        return false;
    if (picked != m_selected) {
        m_selected = picked;
        Q_EMIT selectionChanged();
    }
    return true;
}

void DatePickerModel::showPrevious()
{
    if (!canShowPrevious())
        return;
    m_shown = m_shown.addMonths(-1);
    Q_EMIT shownMonthChanged();
}

void DatePickerModel::showNext()
{
    if (!canShowNext())
        return;
    m_shown = m_shown.addMonths(1);
    Q_EMIT shownMonthChanged();
}

int DatePickerModel::yearCount() const
{
    if (!m_range.first.isValid() || !m_range.last.isValid() || m_range.last < m_range.first)
        return 0;
    // Counts calendar years touched: 1 January 2024 to 1 January 2026 gives 3.
    return m_range.last.year() - m_range.first.year() + 1;
}

void DatePickerModel::toggleYears()
{
    m_yearsShown = !m_yearsShown;
    Q_EMIT yearsShownChanged();
}

void DatePickerModel::showYear(int year)
{
    if (yearCount() > 0 && m_shown.isValid()) {
        // Same month in the asked year, kept within the range's months: asking 2030 from March
        // with last 1 January 2026 shows January 2026.
        const QDate month =
            std::clamp(QDate(year, m_shown.month(), 1), QDate(m_range.first.year(), m_range.first.month(), 1),
                       QDate(m_range.last.year(), m_range.last.month(), 1));
        if (month != m_shown) {
            m_shown = month;
            Q_EMIT shownMonthChanged();
        }
    }
    // The year list closes even when the month could not move.
    if (m_yearsShown) {
        m_yearsShown = false;
        Q_EMIT yearsShownChanged();
    }
}

QVariant DatePickerModel::result() const
{
    // No selection gives undefined in QML; otherwise year, month counted from 1, day and the field
    // text.
    if (!m_selected.isValid())
        return {};
    return QVariantMap{{QStringLiteral("year"), m_selected.year()},
                       {QStringLiteral("month"), m_selected.month()},
                       {QStringLiteral("day"), m_selected.day()},
                       {QStringLiteral("text"), writeFieldDate(m_selected)}};
}

} // namespace solvanta

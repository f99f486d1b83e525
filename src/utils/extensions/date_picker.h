#pragma once

#include <QDate>
#include <QDateTime>
#include <QObject>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace solvanta {

// The days a date picker offers, from the first to the last day.
struct DateRange {
    QDate first;
    QDate initial;
    QDate last;

    [[nodiscard]] bool contains(QDate day) const { return day.isValid() && day >= first && day <= last; }
    // The initial day kept inside the range.
    [[nodiscard]] QDate clampedInitial() const;

    // The day 24 hours from now up to 1 January of the next year, starting on the first day.
    [[nodiscard]] static DateRange tomorrowToNextNewYear(const QDateTime &now);
    // 1 January of the previous year up to 1 January of the next year, starting today.
    [[nodiscard]] static DateRange aroundThisYear(const QDateTime &now);
};

// Writes a day the way the date fields show it: "MM/dd/yyy", i.e. 01/20/2025 (the full year).
[[nodiscard]] QString writeFieldDate(QDate day);

// The state of one open date picker: the shown month, the selected day, which days can be picked.
class DatePickerModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    // QML hands dates as date-times; only their day counts.
    Q_PROPERTY(QDateTime firstDate READ firstDayTime WRITE setFirstDayTime NOTIFY rangeChanged)
    Q_PROPERTY(QDateTime initialDate READ initialDayTime WRITE setInitialDayTime NOTIFY rangeChanged)
    Q_PROPERTY(QDateTime lastDate READ lastDayTime WRITE setLastDayTime NOTIFY rangeChanged)
    Q_PROPERTY(int shownYear READ shownYear NOTIFY shownMonthChanged)
    // 0 for January, like the calendar views.
    Q_PROPERTY(int shownMonth READ shownMonth NOTIFY shownMonthChanged)
    Q_PROPERTY(QString monthTitle READ monthTitle NOTIFY shownMonthChanged)
    Q_PROPERTY(bool canShowPrevious READ canShowPrevious NOTIFY shownMonthChanged)
    Q_PROPERTY(bool canShowNext READ canShowNext NOTIFY shownMonthChanged)
    Q_PROPERTY(bool hasSelection READ hasSelection NOTIFY selectionChanged)
    // The year list in place of the days: one entry per year of the range, however many.
    Q_PROPERTY(bool yearsShown READ yearsShown NOTIFY yearsShownChanged)
    Q_PROPERTY(int firstYear READ firstYear NOTIFY rangeChanged)
    Q_PROPERTY(int yearCount READ yearCount NOTIFY rangeChanged)
    Q_PROPERTY(QString selectionTitle READ selectionTitle NOTIFY selectionChanged)

public:
    using QObject::QObject;

    [[nodiscard]] QDate firstDate() const { return m_range.first; }
    [[nodiscard]] QDate initialDate() const { return m_range.initial; }
    [[nodiscard]] QDate lastDate() const { return m_range.last; }
    void setFirstDate(QDate day);
    void setInitialDate(QDate day);
    void setLastDate(QDate day);
    [[nodiscard]] QDateTime firstDayTime() const { return m_range.first.startOfDay(); }
    [[nodiscard]] QDateTime initialDayTime() const { return m_range.initial.startOfDay(); }
    [[nodiscard]] QDateTime lastDayTime() const { return m_range.last.startOfDay(); }
    void setFirstDayTime(const QDateTime &day) { setFirstDate(day.date()); }
    void setInitialDayTime(const QDateTime &day) { setInitialDate(day.date()); }
    void setLastDayTime(const QDateTime &day) { setLastDate(day.date()); }

    [[nodiscard]] int shownYear() const { return m_shown.year(); }
    [[nodiscard]] int shownMonth() const { return m_shown.month() - 1; }
    [[nodiscard]] QString monthTitle() const;
    [[nodiscard]] bool canShowPrevious() const;
    [[nodiscard]] bool canShowNext() const;
    [[nodiscard]] bool hasSelection() const { return m_selected.isValid(); }
    [[nodiscard]] QString selectionTitle() const;
    [[nodiscard]] QDate selected() const { return m_selected; }
    [[nodiscard]] bool yearsShown() const { return m_yearsShown; }
    [[nodiscard]] int firstYear() const { return m_range.first.year(); }
    [[nodiscard]] int yearCount() const;

    // Days are given as year, month from 0 and day, as the calendar grid's delegates hold them.
    Q_INVOKABLE bool isSelectable(int year, int month0, int day) const;
    Q_INVOKABLE bool isSelected(int year, int month0, int day) const;
    Q_INVOKABLE bool select(int year, int month0, int day);
    // The calendar grid's own click hands over the day as a date.
    Q_INVOKABLE bool selectDate(QDate day) { return select(day.year(), day.month() - 1, day.day()); }
    Q_INVOKABLE void showPrevious();
    Q_INVOKABLE void showNext();
    Q_INVOKABLE void toggleYears();
    // Shows the same month of that year (the nearest month of the range), back on the days.
    Q_INVOKABLE void showYear(int year);
    // What the picker completes with: { year, month (1-12), day, text } or null without a selection.
    Q_INVOKABLE QVariant result() const;

Q_SIGNALS:
    void rangeChanged();
    void shownMonthChanged();
    void selectionChanged();
    void yearsShownChanged();

private:
    void reset();

    DateRange m_range;
    QDate m_shown;
    QDate m_selected;
    bool m_yearsShown = false;
};

} // namespace solvanta

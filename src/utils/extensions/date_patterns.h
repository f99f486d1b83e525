#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

#include <optional>

namespace solvanta::DatePatterns {

// "MM/dd/yyy": the form of every date the service is sent (5 January 2025 → 01/05/2025).
QString serviceDate(QDate date);
// "yyyy-MM-dd", the executive dashboard's title.
QString isoDate(QDate date);
// The look-ahead screens start 86400 s from now, written "MM/dd/yyyy".
QString tomorrowText(const QDateTime &now);

// The month choices of the session report; any choice but "Current Month" asks for the last month.
inline constexpr auto currentMonth = "Current Month";
inline constexpr auto lastMonth = "Last Month";
QString monthCode(const QString &choice);
// "SESSION DETAILS OF " and the chosen month as "yMMMM" in English, upper-cased.
QString sessionDetailsTitle(const QString &choice, QDate today);

// Days texts that switch the leave form to a single date field.
bool isSingleDay(const QString &daysText);
// The days text as a number, surrounding blanks ignored; finite numbers only.
std::optional<double> readDays(const QString &daysText);
// The To date for a picked From date; no value means the To field keeps its text.
std::optional<QString> getDate(QDate from, const QString &daysText);

} // namespace solvanta::DatePatterns

#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

namespace solvanta {

struct AllotSlots;

// How the app reads a slot's times against its clock. The clock text is written day first
// ("yyyy-dd-MM HH:mm") and read month first; "Slot_Start_Time" is read "yyyy-dd-MM HH:mm", day
// before month. Both leniently: text after the minutes is ignored, a month above 12 or a day beyond
// its month carries over. So a start time sent year-month-day compares right with the clock of the
// same day. Both readings are wall-clock times in UTC: only their differences matter.
namespace SlotTimes {

// The clock as the boards hand it to the start check.
QString clockText(const QDateTime &now);

// The clock text and "Slot_Start_Time" as read; no value when missing or unreadable.
std::optional<QDateTime> readClock(const QString &clockText);
std::optional<QDateTime> startOf(const AllotSlots &slot);
// The start's date with "RS_End_Time" read as "h:mm AP" or "HH:mm".
std::optional<QDateTime> endOf(const AllotSlots &slot);

// Seconds from now to the start; no value when either is unreadable.
std::optional<qint64> leadSeconds(const AllotSlots &slot, const QString &clockText);

} // namespace SlotTimes
} // namespace solvanta

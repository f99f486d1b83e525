#pragma once

#include "global/model/alloted_slot_response_model.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

namespace solvanta::CoverRules {

// The most days one look at a leave covers.
inline constexpr int maxDays = 31;

// A leave's date as the service writes it ("MM/dd/yyyy"), or as a day ("yyyy-MM-dd", with or
// without a time after it).
std::optional<QDate> readLeaveDate(const QString &text);
// The days whose sessions need another therapist: from the later of the leave's first day and
// today to its last day, at most `maxDays`; none when the leave is over. No value when either
// date cannot be read.
std::optional<QList<QDate>> daysToCover(const QString &from, const QString &to, QDate today);
// A slot of the staff member on leave that is still to be held: not cancelled, started or completed.
bool needsCover(const AllotSlots &slot, const QString &staffCode);
// "Mon 20 Jan 2025 — 3 sessions"
QString dayHeader(QDate day, qsizetype sessions);

} // namespace solvanta::CoverRules

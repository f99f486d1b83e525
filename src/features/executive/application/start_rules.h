#pragma once

#include <QDateTime>
#include <QString>

#include <optional>
#include <vector>

namespace solvanta {

struct AllotSlots;

// When an executive may start a session, and which slots a search query keeps.
namespace StartRules {

// Both rules read the clock text (SlotTimes::clockText) and "Slot_Start_Time" as SlotTimes does.
// No value when "Slot_Start_Time" or the clock text is missing or unreadable.

// The board: at or before now, or a lead of more than 60 s and at most 600 s.
std::optional<bool> isStart(const AllotSlots &slot, const QString &clockText);
// The search: at or before now, or a lead of exactly 1 to 10 whole minutes.
std::optional<bool> searchMayStart(const AllotSlots &slot, const QString &clockText);

// Therapist name, else patient name, contains the query, both lower-cased; the query is not trimmed.
bool matchesQuery(const AllotSlots &slot, const QString &query);
std::vector<AllotSlots> matchingSlots(const std::vector<AllotSlots> &list, const QString &query);

} // namespace StartRules
} // namespace solvanta

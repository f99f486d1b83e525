/*
 * Timing and search rules for an executive starting a session. Both timing checks use the slot's
 * lead in seconds before its start, taken from SlotTimes, and give no value when that lead cannot
 * be read. The search helpers filter slots by therapist or patient name.
 */
#include "features/executive/application/start_rules.h"

#include "global/model/alloted_slot_response_model.h"
#include "global/model/slot_times.h"

namespace solvanta::StartRules {

std::optional<bool> isStart(const AllotSlots &slot, const QString &clockText)
{
    const auto lead = SlotTimes::leadSeconds(slot, clockText);
    if (!lead)
        return std::nullopt;
    // A lead of 0 or less (the start has passed) is allowed; 60 s is not, 61 s is, 600 s is, and
    // 601 s is not.
    return *lead <= 0 || (*lead > 60 && *lead <= 600);
}

std::optional<bool> searchMayStart(const AllotSlots &slot, const QString &clockText)
{
    const auto lead = SlotTimes::leadSeconds(slot, clockText);
    if (!lead)
        return std::nullopt;
    // Only whole minutes count here: 60 s and 120 s pass, 90 s does not, and 60 s passes although
    // isStart rejects it.
    return *lead <= 0 || (*lead >= 60 && *lead <= 600 && *lead % 60 == 0);
}

bool matchesQuery(const AllotSlots &slot, const QString &query)
{
    // Matching is case-insensitive because both sides are lowered; an empty query matches every
    // slot.
    const QString needle = query.toLower();
    return slot.rsDoctorName.value_or(QString()).toLower().contains(needle) ||
        slot.rsPName.value_or(QString()).toLower().contains(needle);
}

std::vector<AllotSlots> matchingSlots(const std::vector<AllotSlots> &list, const QString &query)
{
    std::vector<AllotSlots> kept;
    // Keeps the matches in their input order.
    for (const AllotSlots &slot : list) {
        if (matchesQuery(slot, query))
            kept.push_back(slot);
    }
    return kept;
}

} // namespace solvanta::StartRules

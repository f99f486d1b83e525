/*
 * Reads and writes a month's four totals, each an integer under its "Total_" key, keeping the same
 * key order both ways.
 */
#include "global/model/session_summary_model.h"

#include "global/model/json_reader.h"

namespace solvanta {

std::optional<SessionSummary> SessionSummary::read(JsonReader &reader)
{
    SessionSummary summary;
    // All four keys are read before `ok()` is checked, so one check at the end rejects the summary
    // if any of them failed.
    summary.totalAllotted = reader.integer(QStringLiteral("Total_Allotted"));
    summary.totalTaken = reader.integer(QStringLiteral("Total_Taken"));
    summary.totalCancelled = reader.integer(QStringLiteral("Total_Cancelled"));
    summary.totalAssessment = reader.integer(QStringLiteral("Total_Assessment"));
    if (!reader.ok())
        return std::nullopt;
    return summary;
}

OrderedJsonObject SessionSummary::toJson() const
{
    // An empty total is written as null, so the object always carries all four keys.
    return OrderedJsonObject{
        {QStringLiteral("Total_Allotted"), totalAllotted},
        {QStringLiteral("Total_Taken"), totalTaken},
        {QStringLiteral("Total_Cancelled"), totalCancelled},
        {QStringLiteral("Total_Assessment"), totalAssessment},
    };
}

} // namespace solvanta

/*
 * Declares a month's totals and the list record that carries them as an array under
 * "SessionSummary". Each entry is read through `SessionSummary::read`. A missing array leaves the
 * record's list absent, which callers see as an empty list.
 */
#pragma once

#include "global/model/json_record.h"
#include "global/model/list_record.h"

namespace solvanta {

// A month's totals.
struct SessionSummary : JsonRecord<SessionSummary> {
    std::optional<qint64> totalAllotted;
    std::optional<qint64> totalTaken;
    std::optional<qint64> totalCancelled;
    std::optional<qint64> totalAssessment;

    // Built once on first call and returned by reference; each key maps to one integer member.
    static const auto &fields()
    {
        static const std::tuple list{
            jsonField("Total_Allotted", &SessionSummary::totalAllotted),
            jsonField("Total_Taken", &SessionSummary::totalTaken),
            jsonField("Total_Cancelled", &SessionSummary::totalCancelled),
            jsonField("Total_Assessment", &SessionSummary::totalAssessment),
        };
        return list;
    }

    // Defaulted, comparing all four optionals, so an empty total differs from a zero.
    friend bool operator==(const SessionSummary &, const SessionSummary &) = default;
};

struct SessionSummaryModel : ListRecord<SessionSummaryModel, SessionSummary> {
    static inline const QString listKey = QStringLiteral("SessionSummary");
};

} // namespace solvanta

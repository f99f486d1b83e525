/*
 * Declares one day's row of the month's session table and the list record that holds the rows
 * under "SessionDtl". The four counts are integers, while the day and the Sunday flag stay as the
 * text the service sends.
 */
#pragma once

#include "global/model/json_record.h"
#include "global/model/list_record.h"

namespace solvanta {

// One day of the month's table.
struct SessionDtl : JsonRecord<SessionDtl> {
    std::optional<QString> allotDay;
    // Kept as text so it writes back unchanged; `sunday()` gives the boolean, with "y" or "Yes"
    // counting as not a Sunday.
    std::optional<QString> isSunday;
    std::optional<qint64> allotted;
    std::optional<qint64> taken;
    std::optional<qint64> cancelled;
    std::optional<qint64> assessment;

    // A function-local static, built on the first call, pairing each key with its member; the
    // pairs are listed two to a line but keep the order shown.
    static const auto &fields()
    {
        static const std::tuple list{
            jsonField("Allot_Day", &SessionDtl::allotDay),  jsonField("Is_Sunday", &SessionDtl::isSunday),
            jsonField("Allotted", &SessionDtl::allotted),   jsonField("Taken", &SessionDtl::taken),
            jsonField("Cancelled", &SessionDtl::cancelled), jsonField("Assessment", &SessionDtl::assessment),
        };
        return list;
    }

    // Only an exact "Y" marks a Sunday, the red row of the table.
    [[nodiscard]] bool sunday() const;

    friend bool operator==(const SessionDtl &, const SessionDtl &) = default;
};

struct SessionSummaryDetailModel : ListRecord<SessionSummaryDetailModel, SessionDtl> {
    static inline const QString listKey = QStringLiteral("SessionDtl");
};

} // namespace solvanta

#include "global/model/session_summary_detail_model.h"

#include "global/model/json_reader.h"

namespace solvanta {

std::optional<SessionDtl> SessionDtl::read(JsonReader &reader)
{
    SessionDtl day;
    day.allotDay = reader.text(QStringLiteral("Allot_Day"));
    day.isSunday = reader.text(QStringLiteral("Is_Sunday"));
    day.allotted = reader.integer(QStringLiteral("Allotted"));
    day.taken = reader.integer(QStringLiteral("Taken"));
    day.cancelled = reader.integer(QStringLiteral("Cancelled"));
    day.assessment = reader.integer(QStringLiteral("Assessment"));
    if (!reader.ok())
        return std::nullopt;
    return day;
}

OrderedJsonObject SessionDtl::toJson() const
{
    return OrderedJsonObject{
        {QStringLiteral("Allot_Day"), allotDay},  {QStringLiteral("Is_Sunday"), isSunday},
        {QStringLiteral("Allotted"), allotted},   {QStringLiteral("Taken"), taken},
        {QStringLiteral("Cancelled"), cancelled}, {QStringLiteral("Assessment"), assessment},
    };
}

bool SessionDtl::sunday() const
{
    return isSunday == QLatin1String("Y");
}

} // namespace solvanta

/*
 * Reads and writes one reason as its code and name: `read` fails the entry if the reader reports a
 * fault, and `toJson` writes both keys back in the same order, with an empty one as null.
 */
#include "global/model/reason_model.h"

#include "global/model/json_reader.h"

namespace solvanta {

std::optional<Reasons> Reasons::read(JsonReader &reader)
{
    Reasons entry;
    entry.reasonCode = reader.text(QStringLiteral("Reason_Code"));
    entry.reasonName = reader.text(QStringLiteral("Reason_Name"));
    if (!reader.ok())
        return std::nullopt;
    return entry;
}

OrderedJsonObject Reasons::toJson() const
{
    return OrderedJsonObject{
        {QStringLiteral("Reason_Code"), reasonCode},
        {QStringLiteral("Reason_Name"), reasonName},
    };
}

} // namespace solvanta

/*
 * Reads and writes one slot time as its code and name: `read` fails the entry if the reader
 * reports a fault, and `toJson` writes both keys back in the same order, with an empty one as
 * null.
 */
#include "global/model/slot_time_model.h"

#include "global/model/json_reader.h"

namespace solvanta {

std::optional<AllSlotTime> AllSlotTime::read(JsonReader &reader)
{
    AllSlotTime entry;
    entry.slotCode = reader.text(QStringLiteral("Slot_Code"));
    entry.slotName = reader.text(QStringLiteral("Slot_Name"));
    if (!reader.ok())
        return std::nullopt;
    return entry;
}

OrderedJsonObject AllSlotTime::toJson() const
{
    return OrderedJsonObject{
        {QStringLiteral("Slot_Code"), slotCode},
        {QStringLiteral("Slot_Name"), slotName},
    };
}

} // namespace solvanta

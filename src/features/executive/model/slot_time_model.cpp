/*
 * Reads and writes the slot-time choices, each a code with a display name, held under
 * "AllSlotTime". Entries are read field by field through JsonReader, and the list is read and
 * written through the shared list_json helpers. entries() hands callers a list even when the key
 * was absent.
 */
#include "slot_time_model.h"

#include "../../../global/model/list_json.h"

namespace solvanta {

namespace {
const QString listKey = QStringLiteral("AllSlotTime");
} // namespace

std::optional<AllSlotTime> AllSlotTime::read(JsonReader &reader)
{
    AllSlotTime entry;
    entry.slotCode = reader.text(QStringLiteral("Slot_Code"));
    entry.slotName = reader.text(QStringLiteral("Slot_Name"));
    // Checked once after both reads, so the entry is rejected if either field failed.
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

std::optional<SlotTimeModel> SlotTimeModel::fromJson(const QJsonObject &object, QString *error)
{
    SlotTimeModel model;
    // When readList fails, the whole model is rejected, not just the bad entry.
    if (!readList(object, listKey, model.allSlotTime, error))
        return std::nullopt;
    return model;
}

std::optional<SlotTimeModel> SlotTimeModel::fromJson(const QByteArray &json, QString *error)
{
    return modelFromBody<SlotTimeModel>(json, error);
}

OrderedJsonObject SlotTimeModel::toJson() const
{
    // Written under the same key that reading uses, so written output can be read back.
    return writeList(listKey, allSlotTime);
}

const std::vector<AllSlotTime> &SlotTimeModel::entries() const
{
    // Returns a reference, which stays valid only as long as this model does.
    return itemsOrNone(allSlotTime);
}

} // namespace solvanta

/*
 * Reads and writes the reason list, in which each entry is a code and a name, held under
 * "Reasons". List parsing and writing go through the shared list_json helpers, and entries() hands
 * callers a list whether or not the key was present.
 */
#include "reason_model.h"

#include "../../../global/model/list_json.h"

namespace solvanta {

namespace {
const QString listKey = QStringLiteral("Reasons");
} // namespace

std::optional<Reasons> Reasons::read(JsonReader &reader)
{
    Reasons entry;
    entry.reasonCode = reader.text(QStringLiteral("Reason_Code"));
    entry.reasonName = reader.text(QStringLiteral("Reason_Name"));
    // Checked once after both reads, so the entry is rejected if either field failed.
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

std::optional<ReasonModel> ReasonModel::fromJson(const QJsonObject &object, QString *error)
{
    ReasonModel model;
    // When readList fails, the whole model is rejected, not just the bad entry.
    if (!readList(object, listKey, model.reasons, error))
        return std::nullopt;
    return model;
}

std::optional<ReasonModel> ReasonModel::fromJson(const QByteArray &json, QString *error)
{
    return modelFromBody<ReasonModel>(json, error);
}

OrderedJsonObject ReasonModel::toJson() const
{
    // writeList stores the list under the same key that reading uses, so written output can be
    // read back.
    return writeList(listKey, reasons);
}

const std::vector<Reasons> &ReasonModel::entries() const
{
    // Returns a reference, which stays valid only as long as this model does.
    return itemsOrNone(reasons);
}

} // namespace solvanta

/*
 * Reads and writes the therapist list sent under "AllStaffs". Each entry is read field by field
 * through a JsonReader, and the shared list helpers handle the outer array: readList on input,
 * writeList on output and itemsOrNone for lookups. The byte overload hands parsing to
 * modelFromBody. indexOfName walks entries() in order.
 */
#include "therapist_name_model.h"

#include "../../../global/model/list_json.h"

namespace solvanta {

namespace {
// One key for both fromJson and toJson, so reading and writing use the same name.
const QString listKey = QStringLiteral("AllStaffs");
} // namespace

std::optional<AllStaffs> AllStaffs::read(JsonReader &reader)
{
    AllStaffs entry;
    entry.staffCode = reader.text(QStringLiteral("Staff_Code"));
    entry.staffName = reader.text(QStringLiteral("Staff_Name"));
    // The reader's state is checked once, after both fields are read. A failure on either field
    // drops the whole entry.
    if (!reader.ok())
        return std::nullopt;
    return entry;
}

OrderedJsonObject AllStaffs::toJson() const
{
    return OrderedJsonObject{
        {QStringLiteral("Staff_Code"), staffCode},
        {QStringLiteral("Staff_Name"), staffName},
    };
}

std::optional<TherapistNameModel> TherapistNameModel::fromJson(const QJsonObject &object, QString *error)
{
    TherapistNameModel model;
    if (!readList(object, listKey, model.allStaffs, error))
        return std::nullopt;
    return model;
}

std::optional<TherapistNameModel> TherapistNameModel::fromJson(const QByteArray &json, QString *error)
{
    return modelFromBody<TherapistNameModel>(json, error);
}

OrderedJsonObject TherapistNameModel::toJson() const
{
    return writeList(listKey, allStaffs);
}

const std::vector<AllStaffs> &TherapistNameModel::entries() const
{
    return itemsOrNone(allStaffs);
}

std::optional<qsizetype> TherapistNameModel::indexOfName(const std::optional<QString> &name) const
{
    const auto &staffs = entries();
    // Compares optionals, so an absent name matches only an entry whose name is also absent. For
    // names [A, B, A] and "A" the loop returns 0, the first match.
    for (size_t i = 0; i < staffs.size(); ++i) {
        if (staffs[i].staffName == name)
            return qsizetype(i);
    }
    return std::nullopt;
}

} // namespace solvanta

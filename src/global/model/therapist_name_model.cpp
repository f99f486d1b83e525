#include "global/model/therapist_name_model.h"

#include "global/model/json_reader.h"

namespace solvanta {

std::optional<AllStaffs> AllStaffs::read(JsonReader &reader)
{
    AllStaffs entry;
    entry.staffCode = reader.text(QStringLiteral("Staff_Code"));
    entry.staffName = reader.text(QStringLiteral("Staff_Name"));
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

std::optional<qsizetype> TherapistNameModel::indexOfName(const std::optional<QString> &name) const
{
    const auto &staffs = entries();
    for (size_t i = 0; i < staffs.size(); ++i) {
        if (staffs[i].staffName == name)
            return qsizetype(i);
    }
    return std::nullopt;
}

} // namespace solvanta

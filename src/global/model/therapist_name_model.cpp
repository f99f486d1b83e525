/*
 * Walks the entries in order and returns the position of the first whose name equals the given one
 * exactly, or nothing.
 */
#include "global/model/therapist_name_model.h"

namespace solvanta {

std::optional<qsizetype> TherapistNameModel::indexOfName(const std::optional<QString> &name) const
{
    const auto &staffs = entries();
    for (size_t i = 0; i < staffs.size(); ++i) {
        if (staffs[i].name == name)
            return qsizetype(i);
    }
    return std::nullopt;
}

} // namespace solvanta

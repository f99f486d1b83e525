#pragma once

#include "global/model/json_record.h"
#include "global/model/list_record.h"

namespace solvanta {

// One therapist: its code is sent as "Staff_Code".
using AllStaffs = ChoiceEntry<"Staff_Code", "Staff_Name">;

// The therapists a slot can be handed to, in display order.
struct TherapistNameModel : ListRecord<TherapistNameModel, AllStaffs> {
    static inline const QString listKey = QStringLiteral("AllStaffs");

    // The entry the reschedule form starts on: the first whose name equals the slot's therapist exactly.
    [[nodiscard]] std::optional<qsizetype> indexOfName(const std::optional<QString> &name) const;
};

} // namespace solvanta

#pragma once

#include "global/model/json_record.h"
#include "global/model/list_record.h"

namespace solvanta {

// One reason: its code is sent back as "Reason_Id".
using Reasons = ChoiceEntry<"Reason_Code", "Reason_Name">;

// The reasons an executive may give, in display order.
struct ReasonModel : ListRecord<ReasonModel, Reasons> {
    static inline const QString listKey = QStringLiteral("Reasons");
};

} // namespace solvanta

#pragma once

#include "global/model/json_record.h"
#include "global/model/list_record.h"

namespace solvanta {

// One slot time: its code is sent as "Slot_Time_Code".
using AllSlotTime = ChoiceEntry<"Slot_Code", "Slot_Name">;

// The slot times a session can move to, in display order.
struct SlotTimeModel : ListRecord<SlotTimeModel, AllSlotTime> {
    static inline const QString listKey = QStringLiteral("AllSlotTime");
};

} // namespace solvanta

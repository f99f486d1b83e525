#pragma once

#include "global/model/json_record.h"
#include "global/model/list_record.h"

namespace solvanta {

// One change to a slot: when ("MM/dd/yyyy HH:mm:ss"), who, and what ("Cancelled", "Therapist
// changed", …) with its detail (the reason, the new therapist, the new time), or none.
struct SlotHistoryEvent : JsonRecord<SlotHistoryEvent> {
    std::optional<QString> at;
    std::optional<QString> staffCode;
    std::optional<QString> staffName;
    std::optional<QString> userType;
    std::optional<QString> action;
    std::optional<QString> detail;

    static const auto &fields()
    {
        static const std::tuple list{
            jsonField("At", &SlotHistoryEvent::at),
            jsonField("Staff_Code", &SlotHistoryEvent::staffCode),
            jsonField("Staff_Name", &SlotHistoryEvent::staffName),
            jsonField("User_Type", &SlotHistoryEvent::userType),
            jsonField("Action", &SlotHistoryEvent::action),
            jsonField("Detail", &SlotHistoryEvent::detail),
        };
        return list;
    }

    friend bool operator==(const SlotHistoryEvent &, const SlotHistoryEvent &) = default;
};

// A slot's changes, oldest first.
struct SlotHistoryModel : ListRecord<SlotHistoryModel, SlotHistoryEvent> {
    static inline const QString listKey = QStringLiteral("SlotHistory");
};

} // namespace solvanta

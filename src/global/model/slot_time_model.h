#pragma once

#include "global/model/list_record.h"

#include <QJsonObject>
#include <QString>

#include <optional>
#include <vector>

namespace solvanta {

// One slot time: its code is sent as "Slot_Time_Code".
struct AllSlotTime {
    std::optional<QString> slotCode;
    std::optional<QString> slotName;

    static std::optional<AllSlotTime> read(JsonReader &reader);
    [[nodiscard]] OrderedJsonObject toJson() const;

    friend bool operator==(const AllSlotTime &, const AllSlotTime &) = default;
};

// The slot times a session can move to, in display order.
struct SlotTimeModel : ListRecord<SlotTimeModel, AllSlotTime> {
    static inline const QString listKey = QStringLiteral("AllSlotTime");
};

} // namespace solvanta

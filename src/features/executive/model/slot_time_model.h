#pragma once

#include "../../../global/model/ordered_json.h"

#include <QJsonObject>
#include <QString>

#include <optional>
#include <vector>

namespace solvanta {

class JsonReader;

// One slot time: its code is sent as "Slot_Time_Code".
struct AllSlotTime {
    std::optional<QString> slotCode;
    std::optional<QString> slotName;

    static std::optional<AllSlotTime> read(JsonReader &reader);
    [[nodiscard]] OrderedJsonObject toJson() const;

    friend bool operator==(const AllSlotTime &, const AllSlotTime &) = default;
};

// The slot times a session can move to, in display order.
struct SlotTimeModel {
    std::optional<std::vector<AllSlotTime>> allSlotTime;

    // Fails (with a description in `error`) when a value is not a text.
    static std::optional<SlotTimeModel> fromJson(const QJsonObject &object, QString *error = nullptr);
    static std::optional<SlotTimeModel> fromJson(const QByteArray &json, QString *error = nullptr);
    // Leaves "AllSlotTime" out when the list is absent.
    [[nodiscard]] OrderedJsonObject toJson() const;

    // An absent list reads as an empty one.
    [[nodiscard]] const std::vector<AllSlotTime> &entries() const;

    friend bool operator==(const SlotTimeModel &, const SlotTimeModel &) = default;
};

} // namespace solvanta

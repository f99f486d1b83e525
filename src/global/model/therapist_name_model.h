#pragma once

#include "global/model/list_record.h"

#include <QJsonObject>
#include <QString>

#include <optional>
#include <vector>

namespace solvanta {

// One therapist: its code is sent as "Staff_Code".
struct AllStaffs {
    std::optional<QString> staffCode;
    std::optional<QString> staffName;

    static std::optional<AllStaffs> read(JsonReader &reader);
    [[nodiscard]] OrderedJsonObject toJson() const;

    friend bool operator==(const AllStaffs &, const AllStaffs &) = default;
};

// The therapists a slot can be handed to, in display order.
struct TherapistNameModel : ListRecord<TherapistNameModel, AllStaffs> {
    static inline const QString listKey = QStringLiteral("AllStaffs");

    // The entry the reschedule form starts on: the first whose name equals the slot's therapist exactly.
    [[nodiscard]] std::optional<qsizetype> indexOfName(const std::optional<QString> &name) const;
};

} // namespace solvanta

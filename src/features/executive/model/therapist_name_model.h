#pragma once

#include "../../../global/model/ordered_json.h"

#include <QJsonObject>
#include <QString>

#include <optional>
#include <vector>

namespace solvanta {

class JsonReader;

// One therapist: its code is sent as "Staff_Code".
struct AllStaffs {
    std::optional<QString> staffCode;
    std::optional<QString> staffName;

    static std::optional<AllStaffs> read(JsonReader &reader);
    [[nodiscard]] OrderedJsonObject toJson() const;

    friend bool operator==(const AllStaffs &, const AllStaffs &) = default;
};

// The therapists a slot can be handed to, in display order.
struct TherapistNameModel {
    std::optional<std::vector<AllStaffs>> allStaffs;

    // Fails (with a description in `error`) when a value is not a text.
    static std::optional<TherapistNameModel> fromJson(const QJsonObject &object, QString *error = nullptr);
    static std::optional<TherapistNameModel> fromJson(const QByteArray &json, QString *error = nullptr);
    // Leaves "AllStaffs" out when the list is absent.
    [[nodiscard]] OrderedJsonObject toJson() const;

    // An absent list reads as an empty one.
    [[nodiscard]] const std::vector<AllStaffs> &entries() const;

    // The entry the reschedule form starts on: the first whose name equals the slot's therapist exactly.
    [[nodiscard]] std::optional<qsizetype> indexOfName(const std::optional<QString> &name) const;

    friend bool operator==(const TherapistNameModel &, const TherapistNameModel &) = default;
};

} // namespace solvanta

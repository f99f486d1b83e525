#pragma once

#include "../../../global/model/ordered_json.h"

#include <QJsonObject>
#include <QString>

#include <optional>
#include <vector>

namespace solvanta {

class JsonReader;

// One leave application. The response spells "Leave_From" with a capital F.
struct LeaveDtls {
    std::optional<qint64> lId;
    std::optional<QString> staffCode;
    std::optional<QString> staffName;
    std::optional<QString> leaveType;
    std::optional<QString> leaveAppliedOn;
    std::optional<QString> leaveFrom;
    std::optional<QString> leaveTo;
    std::optional<double> noOfDays;
    std::optional<QString> reason;
    std::optional<QString> leaveStatus;
    std::optional<QString> remarks;

    static std::optional<LeaveDtls> read(JsonReader &reader);
    // All eleven keys in order, absent fields as null.
    [[nodiscard]] OrderedJsonObject toJson() const;

    friend bool operator==(const LeaveDtls &, const LeaveDtls &) = default;
};

struct LeaveDetailsModel {
    std::optional<std::vector<LeaveDtls>> leaveDtls;

    // Fails (with a description in `error`) when a value has the wrong JSON kind.
    static std::optional<LeaveDetailsModel> fromJson(const QJsonObject &object, QString *error = nullptr);
    static std::optional<LeaveDetailsModel> fromJson(const QByteArray &json, QString *error = nullptr);
    // Leaves "LeaveDtls" out when the list is absent.
    [[nodiscard]] OrderedJsonObject toJson() const;

    // An absent list reads as an empty one.
    [[nodiscard]] const std::vector<LeaveDtls> &entries() const;

    friend bool operator==(const LeaveDetailsModel &, const LeaveDetailsModel &) = default;
};

} // namespace solvanta

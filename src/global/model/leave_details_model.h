#pragma once

#include "global/model/list_record.h"

#include <QJsonObject>
#include <QString>

#include <optional>
#include <vector>

namespace solvanta {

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

struct LeaveDetailsModel : ListRecord<LeaveDetailsModel, LeaveDtls> {
    static inline const QString listKey = QStringLiteral("LeaveDtls");
};

} // namespace solvanta

#pragma once

#include "global/model/list_record.h"

#include <QJsonObject>
#include <QString>

#include <optional>
#include <vector>

namespace solvanta {

// One day of the month's table.
struct SessionDtl {
    std::optional<QString> allotDay;
    std::optional<QString> isSunday;
    std::optional<qint64> allotted;
    std::optional<qint64> taken;
    std::optional<qint64> cancelled;
    std::optional<qint64> assessment;

    static std::optional<SessionDtl> read(JsonReader &reader);
    [[nodiscard]] OrderedJsonObject toJson() const;

    // Only an exact "Y" marks a Sunday, the red row of the table.
    [[nodiscard]] bool sunday() const;

    friend bool operator==(const SessionDtl &, const SessionDtl &) = default;
};

struct SessionSummaryDetailModel : ListRecord<SessionSummaryDetailModel, SessionDtl> {
    static inline const QString listKey = QStringLiteral("SessionDtl");
};

} // namespace solvanta

#pragma once

#include "global/model/list_record.h"

#include <QJsonObject>
#include <QString>

#include <optional>
#include <vector>

namespace solvanta {

// A month's totals.
struct SessionSummary {
    std::optional<qint64> totalAllotted;
    std::optional<qint64> totalTaken;
    std::optional<qint64> totalCancelled;
    std::optional<qint64> totalAssessment;

    static std::optional<SessionSummary> read(JsonReader &reader);
    [[nodiscard]] OrderedJsonObject toJson() const;

    friend bool operator==(const SessionSummary &, const SessionSummary &) = default;
};

struct SessionSummaryModel : ListRecord<SessionSummaryModel, SessionSummary> {
    static inline const QString listKey = QStringLiteral("SessionSummary");
};

} // namespace solvanta

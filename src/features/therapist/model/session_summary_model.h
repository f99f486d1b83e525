#pragma once

#include "../../../global/model/ordered_json.h"

#include <QJsonObject>
#include <QString>

#include <optional>
#include <vector>

namespace solvanta {

class JsonReader;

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

struct SessionSummaryModel {
    std::optional<std::vector<SessionSummary>> sessionSummary;

    // Fails (with a description in `error`) when a value has the wrong JSON kind.
    static std::optional<SessionSummaryModel> fromJson(const QJsonObject &object, QString *error = nullptr);
    static std::optional<SessionSummaryModel> fromJson(const QByteArray &json, QString *error = nullptr);
    // Leaves "SessionSummary" out when the list is absent.
    [[nodiscard]] OrderedJsonObject toJson() const;

    // An absent list reads as an empty one.
    [[nodiscard]] const std::vector<SessionSummary> &entries() const;

    friend bool operator==(const SessionSummaryModel &, const SessionSummaryModel &) = default;
};

} // namespace solvanta

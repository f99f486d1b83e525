#pragma once

#include "../../../global/model/ordered_json.h"

#include <QJsonObject>
#include <QString>

#include <optional>
#include <vector>

namespace solvanta {

class JsonReader;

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

struct SessionSummaryDetailModel {
    std::optional<std::vector<SessionDtl>> sessionDtl;

    // Fails (with a description in `error`) when a value has the wrong JSON kind.
    static std::optional<SessionSummaryDetailModel> fromJson(const QJsonObject &object, QString *error = nullptr);
    static std::optional<SessionSummaryDetailModel> fromJson(const QByteArray &json, QString *error = nullptr);
    // Leaves "SessionDtl" out when the list is absent.
    [[nodiscard]] OrderedJsonObject toJson() const;

    // An absent list reads as an empty one.
    [[nodiscard]] const std::vector<SessionDtl> &entries() const;

    friend bool operator==(const SessionSummaryDetailModel &, const SessionSummaryDetailModel &) = default;
};

} // namespace solvanta

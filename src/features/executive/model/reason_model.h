#pragma once

#include "../../../global/model/ordered_json.h"

#include <QJsonObject>
#include <QString>

#include <optional>
#include <vector>

namespace solvanta {

class JsonReader;

// One reason: its code is sent back as "Reason_Id".
struct Reasons {
    std::optional<QString> reasonCode;
    std::optional<QString> reasonName;

    static std::optional<Reasons> read(JsonReader &reader);
    [[nodiscard]] OrderedJsonObject toJson() const;

    friend bool operator==(const Reasons &, const Reasons &) = default;
};

// The reasons an executive may give, in display order.
struct ReasonModel {
    std::optional<std::vector<Reasons>> reasons;

    // Fails (with a description in `error`) when a value is not a text.
    static std::optional<ReasonModel> fromJson(const QJsonObject &object, QString *error = nullptr);
    static std::optional<ReasonModel> fromJson(const QByteArray &json, QString *error = nullptr);
    // Leaves "Reasons" out when the list is absent.
    [[nodiscard]] OrderedJsonObject toJson() const;

    // An absent list reads as an empty one.
    [[nodiscard]] const std::vector<Reasons> &entries() const;

    friend bool operator==(const ReasonModel &, const ReasonModel &) = default;
};

} // namespace solvanta

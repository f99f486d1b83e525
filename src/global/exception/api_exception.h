#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>

#include <optional>

namespace solvanta {

// The failure record of one service call.
struct APIException {
    std::optional<int> statusCode;
    std::optional<QString> errorMessage;
    std::optional<QString> statusMessage;

    // A field is absent when its key is missing or holds a value of another kind.
    static APIException fromMap(const QJsonObject &map);
    [[nodiscard]] QJsonObject toMap() const;
    // {"statusCode":…,"errorMessage":…,"statusMessage":…} in this order, null for absent fields.
    [[nodiscard]] QByteArray toJson() const;

    struct Changes {
        std::optional<int> statusCode = std::nullopt;
        std::optional<QString> errorMessage = std::nullopt;
        std::optional<QString> statusMessage = std::nullopt;
    };
    [[nodiscard]] APIException copyWith(const Changes &changes) const;

    // "statusCode: 400, errorMessage: Wrong input, statusMessage: Bad Request"; absent reads null.
    [[nodiscard]] QString toString() const;

    friend bool operator==(const APIException &, const APIException &) = default;
};

size_t qHash(const APIException &exception, size_t seed = 0);

} // namespace solvanta

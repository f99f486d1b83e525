/*
 * Converts APIException to and from JSON and text, and hashes it consistently with its equality.
 * Reading is lenient: a missing or mistyped field becomes absent rather than an error.
 */
#include "global/exception/api_exception.h"

#include "global/model/ordered_json.h"

#include <QHash>

#include <cmath>

namespace solvanta {

namespace {
std::optional<QString> textAt(const QJsonObject &map, const char *key)
{
    const QJsonValue value = map.value(QLatin1String(key));
    return value.isString() ? std::optional(value.toString()) : std::nullopt;
}

std::optional<int> integerAt(const QJsonObject &map, const char *key)
{
    const QJsonValue value = map.value(QLatin1String(key));
    if (!value.isDouble())
        return std::nullopt;
    const double number = value.toDouble();
    if (!std::isfinite(number) || std::abs(number) > 2147483647.0)
        return std::nullopt;
    return int(std::trunc(number));
}

// Absent text prints as the word null in toString.
QString orNull(const std::optional<QString> &text)
{
    return text.value_or(QStringLiteral("null"));
}
} // namespace

APIException APIException::fromMap(const QJsonObject &map)
{
    return {integerAt(map, "statusCode"), textAt(map, "errorMessage"), textAt(map, "statusMessage")};
}

QJsonObject APIException::toMap() const
{
    QJsonObject map;
    // Absent fields are written as JSON null, so the key is always present.
    map.insert(QStringLiteral("statusCode"), statusCode ? QJsonValue(*statusCode) : QJsonValue());
    map.insert(QStringLiteral("errorMessage"), errorMessage ? QJsonValue(*errorMessage) : QJsonValue());
    map.insert(QStringLiteral("statusMessage"), statusMessage ? QJsonValue(*statusMessage) : QJsonValue());
    return map;
}

QByteArray APIException::toJson() const
{
    return OrderedJsonObject{
        {QStringLiteral("statusCode"), statusCode ? OrderedJsonValue(*statusCode) : OrderedJsonValue()},
        {QStringLiteral("errorMessage"), OrderedJsonValue(errorMessage)},
        {QStringLiteral("statusMessage"), OrderedJsonValue(statusMessage)},
    }
        .toJson();
}

// A change can only set a field: a Changes field left empty keeps the current value, so copyWith
// can never clear one.
APIException APIException::copyWith(const Changes &changes) const
{
    return {changes.statusCode ? changes.statusCode : statusCode,
            changes.errorMessage ? changes.errorMessage : errorMessage,
            changes.statusMessage ? changes.statusMessage : statusMessage};
}

QString APIException::toString() const
{
    return QStringLiteral("statusCode: %1, errorMessage: %2, statusMessage: %3")
        .arg(statusCode ? QString::number(*statusCode) : QStringLiteral("null"), orNull(errorMessage),
             orNull(statusMessage));
}

size_t qHash(const APIException &exception, size_t seed)
{
    // Absent fields contribute 0 and parts combine by XOR, so equal exceptions always hash equal,
    // as operator== needs.
    const auto part = [seed](const auto &field) -> size_t { return field ? ::qHash(*field, seed) : 0; };
    return part(exception.statusCode) ^ part(exception.errorMessage) ^ part(exception.statusMessage);
}

} // namespace solvanta

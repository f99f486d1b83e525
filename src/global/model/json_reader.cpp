/*
 * Supplies the kind names used in failure texts and reads single typed fields of a JSON object for
 * JsonReader. Every read goes through valueOf, which turns a missing or null key into absent and a
 * wrong kind into a recorded failure.
 */
#include "global/model/json_reader.h"

#include <cmath>

namespace solvanta {

QString jsonKindName(const QJsonValue &value)
{
    return jsonKindName(value.type());
}

QString jsonKindName(QJsonValue::Type type)
{
    switch (type) {
    case QJsonValue::Null:
        return QStringLiteral("null");
    case QJsonValue::Bool:
        return QStringLiteral("a boolean");
    case QJsonValue::Double:
        return QStringLiteral("a number");
    case QJsonValue::String:
        return QStringLiteral("a string");
    case QJsonValue::Array:
        return QStringLiteral("a list");
    case QJsonValue::Object:
        return QStringLiteral("an object");
    case QJsonValue::Undefined:
        break;
    }
    // Undefined, and any value outside the switch, is named undefined.
    return QStringLiteral("undefined");
}

QJsonValue JsonReader::valueOf(const QString &key, QJsonValue::Type wanted, const char *kindName)
{
    QJsonValue value = m_object.value(key);
    // Both read as absent, with no failure.
    if (value.isUndefined() || value.isNull())
        return {QJsonValue::Undefined};
    if (value.type() != wanted) {
        fail(QStringLiteral("\"%1\" is %2, expected %3").arg(key, jsonKindName(value), QString::fromLatin1(kindName)));
        // The failure is recorded and the caller sees absent, as it would for a missing key.
        return {QJsonValue::Undefined};
    }
    return value;
}

std::optional<QString> JsonReader::text(const QString &key)
{
    const QJsonValue value = valueOf(key, QJsonValue::String, "a string");
    if (!value.isString())
        return std::nullopt;
    return value.toString();
}

std::optional<qint64> JsonReader::integer(const QString &key)
{
    const QJsonValue value = valueOf(key, QJsonValue::Double, "a number");
    if (!value.isDouble())
        return std::nullopt;
    const double number = value.toDouble();
    // E.g. 42.8 gives 42 and -42.8 gives -42, while a magnitude above 9.0e15 fails as out of
    // range.
    if (!std::isfinite(number) || std::abs(number) > 9.0e15) {
        fail(QStringLiteral("\"%1\" is out of range").arg(key));
        return std::nullopt;
    }
    return qint64(std::trunc(number));
}

std::optional<double> JsonReader::real(const QString &key)
{
    const QJsonValue value = valueOf(key, QJsonValue::Double, "a number");
    if (!value.isDouble())
        return std::nullopt;
    // There is no range check: any finite double stored in the object is returned.
    return value.toDouble();
}

std::optional<bool> JsonReader::flag(const QString &key)
{
    const QJsonValue value = valueOf(key, QJsonValue::Bool, "a boolean");
    if (!value.isBool())
        return std::nullopt;
    return value.toBool();
}

} // namespace solvanta

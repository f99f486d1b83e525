/*
 * Converts a SignInWay to and from compact JSON under the keys "Kind" and "Id".
 */
#include "global/user/sign_in_way.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace solvanta {

namespace {
const QString kindKey = QStringLiteral("Kind");
const QString idKey = QStringLiteral("Id");
const QString password = QStringLiteral("Password");
const QString code = QStringLiteral("Code");
} // namespace

std::optional<SignInWay> SignInWay::fromJson(const QByteArray &json)
{
    const QJsonObject object = QJsonDocument::fromJson(json).object();
    const QString kind = object.value(kindKey).toString();
    const QString id = object.value(idKey).toString();
    // Malformed JSON reads as an empty object, so its empty id returns nothing. Kind must match
    // "Password" or "Code" exactly, including case.
    if (id.isEmpty() || (kind != password && kind != code))
        return std::nullopt;
    return SignInWay{kind == password ? Kind::Password : Kind::Code, id};
}

QByteArray SignInWay::toJson() const
{
    return QJsonDocument(QJsonObject{{kindKey, kind == Kind::Password ? password : code}, {idKey, id}})
        .toJson(QJsonDocument::Compact);
}

} // namespace solvanta

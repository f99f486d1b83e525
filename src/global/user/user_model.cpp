/*
 * Converts the user record between JSON text, a QJsonObject and the struct. One table pairs each
 * text key with its member pointer, so reading, writing, the text form and the hash all walk the
 * same twenty fields in the same order. Writing goes through an ordered object, so keys come out
 * in record order: isLogin, userType, Id, the table's fields, then Access_Token when it is set.
 * toMap parses that text back, and reading fills absent keys with defaults.
 */
#include "global/user/user_model.h"

#include "global/model/json_reader.h"
#include "global/model/ordered_json.h"

#include <QHash>
#include <QJsonDocument>

#include <array>
#include <utility>

namespace solvanta {

namespace {
using UserTextField = QString UserModel::*;

const QString accessTokenKey = QStringLiteral("Access_Token");

// The text fields after "Id", in the record's order.
const std::array<std::pair<const char *, UserTextField>, 20> &userTextFields()
{
    // Built once, on first use. Adding a field means raising 20 in both types; fewer entries than
    // the count would leave pairs holding null pointers, which every loop below dereferences.
    static const std::array<std::pair<const char *, UserTextField>, 20> fields{{
        {"Staff_Code", &UserModel::staffCode},
        {"Org_Code", &UserModel::orgCode},
        {"Staff_Name", &UserModel::staffName},
        {"Staff_Short_Name", &UserModel::staffShortName},
        {"Emp_Code", &UserModel::empCode},
        {"Designation", &UserModel::designation},
        {"Email_Id", &UserModel::emailId},
        {"Mob_No", &UserModel::mobNo},
        {"Alt_Mob_No", &UserModel::altMobNo},
        {"Staff_Type", &UserModel::staffType},
        {"Employment_Type", &UserModel::employmentType},
        {"Status", &UserModel::status},
        {"Staff_Type_Name", &UserModel::staffTypeName},
        {"Employment_Type_Name", &UserModel::employmentTypeName},
        {"Created_By", &UserModel::createdBy},
        {"Created_Date", &UserModel::createdDate},
        {"Modified_By", &UserModel::modifiedBy},
        {"Modified_Date", &UserModel::modifiedDate},
        {"Dflag", &UserModel::dflag},
        {"Mapp_Status_msg", &UserModel::mappStatusMsg},
    }};
    return fields;
}

// Insertion order is kept here; a plain QJsonObject would sort the keys alphabetically.
OrderedJsonObject orderedMap(const UserModel &user)
{
    OrderedJsonObject map;
    map.insert(QStringLiteral("isLogin"), user.isLogin);
    map.insert(QStringLiteral("userType"), user.userType);
    map.insert(QStringLiteral("Id"), user.id);
    for (const auto &[key, field] : userTextFields())
        map.insert(QString::fromLatin1(key), user.*field);
    // Written only when there is one, so that a record without a session reads as it always has.
    if (!user.accessToken.isEmpty())
        map.insert(accessTokenKey, user.accessToken);
    return map;
}
} // namespace

// An absent or unusable key gives nullopt, which value_or turns into the default (false, empty
// text, 0). Whether anything went wrong is asked once, at the end, so the whole record is read
// before the reader's error decides the result.
std::optional<UserModel> UserModel::fromMap(const QJsonObject &map, QString *error)
{
    JsonReader reader(map);
    UserModel user;
    user.isLogin = reader.flag(QStringLiteral("isLogin")).value_or(false);
    user.userType = reader.text(QStringLiteral("userType")).value_or(QString());
    user.id = reader.integer(QStringLiteral("Id")).value_or(0);
    for (const auto &[key, field] : userTextFields())
        user.*field = reader.text(QString::fromLatin1(key)).value_or(QString());
    user.accessToken = reader.text(accessTokenKey).value_or(QString());
    if (!reader.ok()) {
        if (error)
            *error = reader.error();
        return std::nullopt;
    }
    return user;
}

// Only a JSON object passes. Broken text reports Qt's parse message; valid JSON of another kind,
// such as an array, reports that the record is not an object.
std::optional<UserModel> UserModel::fromJson(const QByteArray &json, QString *error)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    if (!document.isObject()) {
        if (error)
            *error = parseError.error != QJsonParseError::NoError ? parseError.errorString()
                                                                  : QStringLiteral("the user record is not an object");
        return std::nullopt;
    }
    return fromMap(document.object(), error);
}

QByteArray UserModel::toJson() const
{
    return orderedMap(*this).toJson();
}

QJsonObject UserModel::toMap() const
{
    // Goes through the text, so the map holds exactly what toJson writes, including no
    // Access_Token key when the token is empty.
    return QJsonDocument::fromJson(toJson()).object();
}

// Only the four fields that Changes carries can be replaced. A set optional overwrites even when
// it holds empty text; an unset one keeps the copied value.
UserModel UserModel::copyWith(const Changes &changes) const
{
    UserModel copy = *this;
    if (changes.isLogin)
        copy.isLogin = *changes.isLogin;
    if (changes.userType)
        copy.userType = *changes.userType;
    if (changes.staffName)
        copy.staffName = *changes.staffName;
    if (changes.accessToken)
        copy.accessToken = *changes.accessToken;
    return copy;
}

// The token stays out: this text is what the provider logger writes.
QString UserModel::toString() const
{
    // The integer id takes its own arg call after the two texts. The table's fields follow Id, and
    // the closing parenthesis is added after the loop.
    QString text = QStringLiteral("UserModel(isLogin: %1, userType: %2, Id: %3")
                       .arg(isLogin ? QStringLiteral("true") : QStringLiteral("false"), userType)
                       .arg(id);
    for (const auto &[key, field] : userTextFields())
        text += QStringLiteral(", %1: %2").arg(QString::fromLatin1(key), this->*field);
    return text + u')';
}

// Covers every member that the defaulted operator== compares, including the token, so equal users
// hash equally; the seed is mixed in last.
size_t qHash(const UserModel &user, size_t seed)
{
    size_t hash = ::qHash(user.isLogin) ^ ::qHash(user.userType) ^ ::qHash(user.id);
    for (const auto &[key, field] : userTextFields())
        hash ^= ::qHash(user.*field);
    return hash ^ ::qHash(user.accessToken) ^ seed;
}

} // namespace solvanta

#pragma once

#include <QJsonObject>
#include <QString>

#include <optional>

namespace solvanta {

// The signed-in user as the service sends it, completed with the sign-in flag and user type.
struct UserModel {
    bool isLogin = false;
    QString userType;
    qint64 id = 0;
    QString staffCode;
    QString orgCode;
    QString staffName;
    QString staffShortName;
    QString empCode;
    QString designation;
    QString emailId;
    QString mobNo;
    QString altMobNo;
    QString staffType;
    QString employmentType;
    QString status;
    QString staffTypeName;
    QString employmentTypeName;
    QString createdBy;
    QString createdDate;
    QString modifiedBy;
    QString modifiedDate;
    QString dflag;
    QString mappStatusMsg;
    // The session the service opened at this sign-in ("Access_Token", its last key); empty when
    // the service issues none. A secret: kept out of the text form.
    QString accessToken;

    // Fails (with a description in `error`) when a value has the wrong JSON kind.
    static std::optional<UserModel> fromMap(const QJsonObject &map, QString *error = nullptr);
    static std::optional<UserModel> fromJson(const QByteArray &json, QString *error = nullptr);
    [[nodiscard]] QByteArray toJson() const;
    [[nodiscard]] QJsonObject toMap() const;

    struct Changes {
        std::optional<bool> isLogin = std::nullopt;
        std::optional<QString> userType = std::nullopt;
        std::optional<QString> staffName = std::nullopt;
        std::optional<QString> accessToken = std::nullopt;
    };
    [[nodiscard]] UserModel copyWith(const Changes &changes) const;

    [[nodiscard]] QString toString() const;
    friend bool operator==(const UserModel &, const UserModel &) = default;
};

size_t qHash(const UserModel &user, size_t seed = 0);

} // namespace solvanta

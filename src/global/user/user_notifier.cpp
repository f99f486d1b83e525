/*
 * Keeps the signed-in user in a key-value box and publishes it as provider state. build takes the
 * box and reads the stored entry. saveUser and clearUser write the box first and update the state
 * only after the write succeeds, so the state follows what was stored. The entry is the record's
 * JSON, encoded once more as a JSON string, and the sign-in way is kept under a second key.
 */
#include "global/user/user_notifier.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>
#include <QLoggingCategory>

namespace solvanta {

Q_LOGGING_CATEGORY(lcUser, "solvanta.user")

const state::Provider<std::shared_ptr<Box>> userBoxProvider{QStringLiteral("userBoxProvider"),
                                                            [](const state::Ref &) -> std::shared_ptr<Box> {
                                                                // With no override there is no box: reads then give
                                                                // no user, and saves and clears return false.
                                                                qCCritical(lcUser, "appBoxProvider is not overriden");
                                                                return nullptr;
                                                            }};

const state::NotifierProvider<UserNotifier> userProvider{QStringLiteral("userProvide")};

std::optional<UserModel> UserNotifier::build()
{
    // Kept for the writes below; getUser reads the current entry through it.
    m_box = ref().watch(userBoxProvider);
    return getUser();
}

std::optional<UserModel> UserNotifier::getUser() const
{
    if (!m_box)
        return std::nullopt;
    const auto stored = m_box->get(boxKey);
    if (!stored || stored->isEmpty())
        return std::nullopt;
    // The entry is the record's JSON text, encoded once more as a JSON string.
    const QJsonDocument outer = QJsonDocument::fromJson(QByteArray("[") + stored->toUtf8() + "]");
    const QJsonValue inner = outer.isArray() ? outer.array().at(0) : QJsonValue();
    if (!inner.isString()) {
        qCWarning(lcUser) << "stored user entry is not a JSON string; treated as signed out";
        return std::nullopt;
    }
    QString error;
    auto user = UserModel::fromJson(inner.toString().toUtf8(), &error);
    if (!user)
        qCWarning(lcUser) << "stored user record is unreadable; treated as signed out:" << error;
    return user;
}

bool UserNotifier::saveUser(const UserModel &user, const std::optional<SignInWay> &way)
{
    if (!m_box)
        return false;
    const QByteArray record = user.toJson();
    QByteArray encoded = QJsonDocument(QJsonArray{QString::fromUtf8(record)}).toJson(QJsonDocument::Compact);
    // Strips the brackets the compact array adds, leaving just the quoted, escaped string that
    // getUser wraps again.
    encoded = encoded.mid(1, encoded.size() - 2);
    const Box::Change entry{boxKey, QString::fromUtf8(encoded)};
    // When a way is given, both keys go in one update call.
    const bool saved =
        way ? m_box->update({entry, {signInWayKey, QString::fromUtf8(way->toJson())}}) : m_box->update({entry});
    if (!saved)
        return false;
    // The state is read back from the box rather than taken from user, so watchers see exactly
    // what getUser returns.
    setState(getUser());
    return true;
}

bool UserNotifier::clearUser()
{
    // Both keys are set to nothing in one update. On failure the state stays as it was, and
    // storeError tells why.
    if (!m_box || !m_box->update({{boxKey, std::nullopt}, {signInWayKey, std::nullopt}}))
        return false;
    setState(std::nullopt);
    return true;
}

QString UserNotifier::storeError() const
{
    return m_box ? m_box->errorString() : QStringLiteral("appBoxProvider is not overriden");
}

std::optional<SignInWay> UserNotifier::signInWay() const
{
    const auto stored = m_box ? m_box->get(signInWayKey) : std::nullopt;
    // No box or no entry gives nothing; otherwise the result is whatever SignInWay::fromJson makes
    // of the text.
    return stored ? SignInWay::fromJson(stored->toUtf8()) : std::nullopt;
}

namespace user {
QString staffCode(const std::optional<UserModel> &user)
{
    return user ? user->staffCode : QString();
}
QString userType(const std::optional<UserModel> &user)
{
    return user ? user->userType : QString();
}
QString staffName(const std::optional<UserModel> &user)
{
    return user ? user->staffName : QString();
}
std::pair<QString, QString> codeAndType(const state::Ref &ref)
{
    // A read, not a watch: the caller gets the current values once.
    const auto user = ref.read(userProvider);
    return {staffCode(user), userType(user)};
}

QString selectStaffCode(const state::Ref &ref)
{
    // Selecting just the staff code ties the caller to that value rather than to the whole record.
    return ref.select(userProvider, [](const std::optional<UserModel> &user) { return staffCode(user); });
}
} // namespace user

} // namespace solvanta

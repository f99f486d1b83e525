#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <optional>

namespace solvanta::service {

class SqlConnection;

enum class SignInWay { Password, Otp };

// The sessions that sign-ins open, kept in the database by the digest of their token only, so
// that every instance honours a token at once and a sign-out or password change ends it
// everywhere. Timed on the service's clock.
class SessionRegistry
{
public:
    struct Session {
        QByteArray digest;
        QString staffCode;
        QString userType;
    };
    enum class Refused { Unknown, Expired };

    // "Last use" is written at most this often per session: the boards poll every few seconds.
    static constexpr qint64 kLastUseResolutionMs = 60 * 1000;

    SessionRegistry(SqlConnection &db, qint64 lifetimeSeconds);

    // Within the caller's transaction, so the session and its audit row commit together. Expired
    // sessions go as new ones come. Returns the token, which is kept nowhere.
    QByteArray open(const QString &staffCode, const QString &userType, SignInWay way, const QString &client,
                    const QDateTime &now);
    // The live session of a token; otherwise why not (an ended session is as unknown as a made-up token).
    std::optional<Session> find(const QByteArray &token, const QDateTime &now, Refused *why = nullptr);
    // Each within the caller's transaction, beside the audit row that records it.
    // Ends the token's session and tells whose it was; none when there was none.
    std::optional<Session> end(const QByteArray &token);
    // Every session of the staff member but the one with `keepDigest`; how many ended.
    int endOthers(const QString &staffCode, const QByteArray &keepDigest);

    [[nodiscard]] qint64 lifetimeSeconds() const { return m_lifetimeSeconds; }

private:
    SqlConnection &m_db;
    qint64 m_lifetimeSeconds;
};

} // namespace solvanta::service

/*
 * Keeps sign-in sessions as rows of the sessions table, keyed by the digest of the bearer token
 * rather than by the token itself. open purges expired rows and inserts a new one, find checks a
 * presented token against its expiry and refreshes its last use at a coarse grain, and end and
 * endOthers delete rows. Nothing is cached in memory, so every instance that shares the database
 * sees the same sessions.
 */
#include "session_registry.h"

#include "access_token.h"
#include "sql_connection.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace solvanta::service {

// Lifetimes under a minute are raised to 60 seconds: 30 becomes 60, while 3600 stays as it is.
SessionRegistry::SessionRegistry(SqlConnection &db, qint64 lifetimeSeconds)
    : m_db(db),
      m_lifetimeSeconds(std::max<qint64>(60, lifetimeSeconds))
{}

QByteArray SessionRegistry::open(const QString &staffCode, const QString &userType, SignInWay way,
                                 const QString &client, const QDateTime &now)
{
    const qint64 nowMs = now.toMSecsSinceEpoch();
    // Rows whose expires_ms is at or before now are dropped, so a session that expires exactly now
    // is already gone.
    m_db.run(u"DELETE FROM sessions WHERE expires_ms <= ?"_s, {nowMs});
    QByteArray token = access_token::generate();
    // The expiry is the issue time plus the lifetime in milliseconds: with 3600 seconds, nowMs +
    // 3,600,000.
    m_db.run(u"INSERT INTO sessions (token_digest, staff_code, user_type, sign_in_way, issued_ms, last_used_ms, "
             "expires_ms, client_address) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"_s,
             {QString::fromLatin1(access_token::digest(token)), staffCode, userType,
              way == SignInWay::Password ? u"password"_s : u"otp"_s, nowMs, nowMs, nowMs + m_lifetimeSeconds * 1000,
              client});
    return token;
}

std::optional<SessionRegistry::Session> SessionRegistry::find(const QByteArray &token, const QDateTime &now,
                                                              Refused *why)
{
    const QString digest = QString::fromLatin1(access_token::digest(token));
    QSqlQuery query = m_db.run(
        u"SELECT staff_code, user_type, last_used_ms, expires_ms FROM sessions WHERE token_digest = ?"_s, {digest});
    if (!query.next()) {
        if (why)
            *why = Refused::Unknown;
        return std::nullopt;
    }
    const qint64 nowMs = now.toMSecsSinceEpoch();
    Session session{digest.toLatin1(), query.value(0).toString(), query.value(1).toString()};
    const qint64 lastUsedMs = query.value(2).toLongLong();
    const qint64 expiresMs = query.value(3).toLongLong();
    // The result set is released before the possible UPDATE on the same connection.
    query.finish();
    if (expiresMs <= nowMs) {
        if (why)
            *why = Refused::Expired;
        return std::nullopt;
    }
    // With a 60000 ms grain, a session last used 59 s ago is left alone and one used 60 s ago is
    // refreshed.
    if (nowMs - lastUsedMs >= kLastUseResolutionMs) {
        // Conditional, so two instances seeing the same stale value write it once.
        m_db.run(u"UPDATE sessions SET last_used_ms = ? WHERE token_digest = ? AND last_used_ms = ?"_s,
                 {nowMs, digest, lastUsedMs});
    }
    return session;
}

std::optional<SessionRegistry::Session> SessionRegistry::end(const QByteArray &token)
{
    const QString digest = QString::fromLatin1(access_token::digest(token));
    QSqlQuery query = m_db.run(u"SELECT staff_code, user_type FROM sessions WHERE token_digest = ?"_s, {digest});
    if (!query.next())
        return std::nullopt;
    Session session{digest.toLatin1(), query.value(0).toString(), query.value(1).toString()};
    query.finish();
    // The row is read before it is deleted, so the caller learns whose session ended.
    m_db.run(u"DELETE FROM sessions WHERE token_digest = ?"_s, {digest});
    return session;
}

int SessionRegistry::endOthers(const QString &staffCode, const QByteArray &keepDigest)
{
    const QSqlQuery query = m_db.run(u"DELETE FROM sessions WHERE staff_code = ? AND token_digest <> ?"_s,
                                     {staffCode, QString::fromLatin1(keepDigest)});
    return query.numRowsAffected();
}

} // namespace solvanta::service

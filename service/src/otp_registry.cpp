/*
 * Issues and checks one-time codes held in otp_codes, one row per mobile and user type, with two
 * sliding-window budgets keyed by mobile alone. issue and check each run in a transaction after
 * locking a key per number, so calls for one number are serialised on whichever instance they
 * arrive. issue checks the wrong-try lock, then the issuing budget, before writing a code; check
 * consults the same lock before reading, and each wrong guess feeds both the row's own counter and
 * the number's budget.
 */
#include "otp_registry.h"

#include "sql_connection.h"

#include <QRandomGenerator>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace solvanta::service {

OtpRegistry::OtpRegistry(SqlConnection &db)
    : m_db(db),
      m_issued(db, u"otp-issued"_s, kCodesPerWindow, kCodeWindowSeconds),
      m_wrongTries(db, u"otp-wrong"_s, kWrongTriesPerWindow, kWrongTryWindowSeconds)
{}

OtpRegistry::Issued OtpRegistry::issue(const QString &mobile, const QString &userType, const QDateTime &now)
{
    Issued issued = m_db.inTransaction([&] {
        // The same key as in check, whatever the user type.
        m_db.lockKey(u"otp|"_s + mobile);
        // A locked number is told how long it stays locked, before the issuing budget is
        // consulted.
        if (const qint64 locked = m_wrongTries.waitSeconds(mobile, now); locked > 0)
            return Issued{{}, locked, 0};
        if (const qint64 wait = m_issued.waitSeconds(mobile, now); wait > 0)
            return Issued{{}, 0, wait};
        // Recorded before the insert, so each issued code counts against the window.
        m_issued.record(mobile, now);
        // Zero-padded to four digits, so 42 becomes "0042".
        const QString code = u"%1"_s.arg(QRandomGenerator::system()->bounded(10000), 4, 10, QChar(u'0'));
        // The upsert replaces any earlier code for this mobile and user type and resets its wrong
        // tries to 0.
        m_db.run(u"INSERT INTO otp_codes (mobile, user_type, code, issued_ms, wrong_tries) VALUES (?, ?, ?, ?, 0) "
                 "ON CONFLICT (mobile, user_type) DO UPDATE SET code = excluded.code, "
                 "issued_ms = excluded.issued_ms, wrong_tries = 0"_s,
                 {mobile, userType, code, now.toMSecsSinceEpoch()});
        return Issued{code, 0, 0};
    });
    // Stored only on success, after the transaction returns.
    if (!issued.code.isEmpty())
        m_lastByMobile.insert(mobile, issued.code);
    return issued;
}

OtpRegistry::Check OtpRegistry::check(const QString &mobile, const QString &userType, const QString &code,
                                      const QDateTime &now, qint64 *lockedFor)
{
    return m_db.inTransaction([&] {
        m_db.lockKey(u"otp|"_s + mobile);
        // Even the right code is refused while the number is locked: that is what bounds guessing.
        if (const qint64 locked = m_wrongTries.waitSeconds(mobile, now); locked > 0) {
            *lockedFor = locked;
            return Check::NumberLocked;
        }
        QSqlQuery query =
            m_db.run(u"SELECT code, issued_ms, wrong_tries FROM otp_codes WHERE mobile = ? AND user_type = ?"_s,
                     {mobile, userType});
        if (!query.next())
            return Check::Missing;
        const QString stored = query.value(0).toString();
        const qint64 issuedMs = query.value(1).toLongLong();
        const int wrongTries = query.value(2).toInt();
        query.finish();
        const QVariantList key{mobile, userType};
        // A code with kMaxWrongTries wrong tries stays refused until a new issue replaces its row;
        // it is not deleted here.
        if (wrongTries >= kMaxWrongTries)
            return Check::Locked;
        // Exactly 300 seconds after issue still counts as valid; one millisecond more and the row
        // is deleted.
        if (now.toMSecsSinceEpoch() - issuedMs > kValiditySeconds * 1000) {
            m_db.run(u"DELETE FROM otp_codes WHERE mobile = ? AND user_type = ?"_s, key);
            return Check::Expired;
        }
        if (stored != code) {
            m_db.run(u"UPDATE otp_codes SET wrong_tries = wrong_tries + 1 WHERE mobile = ? AND user_type = ?"_s, key);
            m_wrongTries.record(mobile, now);
            // The fifth wrong try, with 4 already stored, returns Locked.
            return wrongTries + 1 >= kMaxWrongTries ? Check::Locked : Check::Wrong;
        }
        m_db.run(u"DELETE FROM otp_codes WHERE mobile = ? AND user_type = ?"_s, key); // one-time
        return Check::Accepted;
    });
}

QString OtpRegistry::lastIssued(const QString &mobile) const
{
    return m_lastByMobile.value(mobile);
}

} // namespace solvanta::service

#pragma once

#include "rate_budget.h"

#include <QDateTime>
#include <QHash>
#include <QString>

namespace solvanta::service {

// One-time sign-in codes, kept in memory only: a restart voids them.
//
// A code is four digits, so guessing is bounded per mobile number, whatever
// the user type asked for and however many codes are requested: at most
// kCodesPerWindow codes per kCodeWindowSeconds, and at most kWrongTriesPerWindow
// wrong tries per kWrongTryWindowSeconds, after which the number is locked
// (codes neither issued nor checked) until the window has passed.
class OtpRegistry
{
public:
    static constexpr qint64 kValiditySeconds = 5 * 60;
    static constexpr int kMaxWrongTries = 5; // per code
    // A person may go back and ask again at once, or resend after the countdown.
    static constexpr int kCodesPerWindow = 5;
    static constexpr qint64 kCodeWindowSeconds = 15 * 60;
    static constexpr int kWrongTriesPerWindow = 10;
    static constexpr qint64 kWrongTryWindowSeconds = 60 * 60;

    enum class Check { Accepted, Wrong, Expired, Missing, Locked };

    OtpRegistry();

    // Seconds until the number may get a code again; 0 when it may now.
    [[nodiscard]] qint64 issueWait(const QString &mobile, const QDateTime &now);
    // Seconds the number stays locked after too many wrong tries; 0 when it is not.
    [[nodiscard]] qint64 lockWait(const QString &mobile, const QDateTime &now);

    // A new code replaces any earlier one for the same number and user type.
    QString issue(const QString &mobile, const QString &userType, const QDateTime &now);
    Check check(const QString &mobile, const QString &userType, const QString &code, const QDateTime &now);
    [[nodiscard]] QString lastIssued(const QString &mobile) const;

private:
    struct Entry {
        QString code;
        QDateTime issuedAt;
        int wrongTries = 0;
    };

    QHash<QString, Entry> m_entries;
    QHash<QString, QString> m_lastByMobile;
    SlidingWindowBudget m_issued;
    SlidingWindowBudget m_wrongTries;
};

} // namespace solvanta::service

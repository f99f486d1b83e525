#pragma once

#include "rate_budget.h"

#include <QDateTime>
#include <QHash>
#include <QString>

namespace solvanta::service {

class SqlConnection;

// One-time sign-in codes, kept in the database so that a code asked for on one
// instance is checked on any other, and the budgets below hold across them.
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

    enum class Check { Accepted, Wrong, Expired, Missing, Locked, NumberLocked };

    struct Issued {
        QString code;         // empty when refused
        qint64 lockedFor = 0; // seconds the number stays locked after too many wrong tries
        qint64 waitFor = 0;   // seconds until the number may get a code again
    };

    explicit OtpRegistry(SqlConnection &db);

    // A new code replaces any earlier one for the same number and user type.
    Issued issue(const QString &mobile, const QString &userType, const QDateTime &now);
    // NumberLocked sets `lockedFor`. Each code is accepted once, on whichever instance comes first.
    Check check(const QString &mobile, const QString &userType, const QString &code, const QDateTime &now,
                qint64 *lockedFor);
    // The last code this instance issued for the number, for tests.
    [[nodiscard]] QString lastIssued(const QString &mobile) const;

private:
    SqlConnection &m_db;
    SlidingWindowBudget m_issued;
    SlidingWindowBudget m_wrongTries;
    QHash<QString, QString> m_lastByMobile;
};

} // namespace solvanta::service

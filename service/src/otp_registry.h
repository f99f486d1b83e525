#pragma once

#include <QDateTime>
#include <QHash>
#include <QString>

namespace solvanta::service {

// One-time sign-in codes, kept in memory only: a restart voids them.
class OtpRegistry
{
public:
    static constexpr qint64 kValiditySeconds = 5 * 60;
    static constexpr int kMaxWrongTries = 5;

    enum class Check { Accepted, Wrong, Expired, Missing, Locked };

    // A new code replaces any earlier one for the same number and user type.
    QString issue(const QString& mobile, const QString& userType, const QDateTime& now);
    Check check(const QString& mobile, const QString& userType, const QString& code,
                const QDateTime& now);
    [[nodiscard]] QString lastIssued(const QString& mobile) const;

private:
    struct Entry
    {
        QString code;
        QDateTime issuedAt;
        int wrongTries = 0;
    };

    QHash<QString, Entry> m_entries;
    QHash<QString, QString> m_lastByMobile;
};

} // namespace solvanta::service

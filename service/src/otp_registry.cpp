#include "otp_registry.h"

#include <QRandomGenerator>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace solvanta::service {

namespace {

QString keyOf(const QString &mobile, const QString &userType)
{
    return mobile + u'|' + userType;
}

} // namespace

OtpRegistry::OtpRegistry()
    : m_issued(kCodesPerWindow, kCodeWindowSeconds),
      m_wrongTries(kWrongTriesPerWindow, kWrongTryWindowSeconds)
{}

qint64 OtpRegistry::issueWait(const QString &mobile, const QDateTime &now)
{
    return std::max(lockWait(mobile, now), m_issued.waitSeconds(mobile, now));
}

qint64 OtpRegistry::lockWait(const QString &mobile, const QDateTime &now)
{
    return m_wrongTries.waitSeconds(mobile, now);
}

QString OtpRegistry::issue(const QString &mobile, const QString &userType, const QDateTime &now)
{
    m_issued.record(mobile, now);
    QString code = u"%1"_s.arg(QRandomGenerator::system()->bounded(10000), 4, 10, QChar(u'0'));
    m_entries.insert(keyOf(mobile, userType), Entry{code, now, 0});
    m_lastByMobile.insert(mobile, code);
    return code;
}

OtpRegistry::Check OtpRegistry::check(const QString &mobile, const QString &userType, const QString &code,
                                      const QDateTime &now)
{
    const auto it = m_entries.find(keyOf(mobile, userType));
    if (it == m_entries.end())
        return Check::Missing;
    if (it->wrongTries >= kMaxWrongTries)
        return Check::Locked;
    if (it->issuedAt.secsTo(now) > kValiditySeconds) {
        m_entries.erase(it);
        return Check::Expired;
    }
    if (it->code != code) {
        ++it->wrongTries;
        m_wrongTries.record(mobile, now);
        return it->wrongTries >= kMaxWrongTries ? Check::Locked : Check::Wrong;
    }
    m_entries.erase(it); // one-time
    return Check::Accepted;
}

QString OtpRegistry::lastIssued(const QString &mobile) const
{
    return m_lastByMobile.value(mobile);
}

} // namespace solvanta::service

/*
 * Holds the lock time and name-hiding choices. It reads them from an optional QSettings store when
 * built, and writes each change to the store before notifying. patientInitials shortens names for
 * when they are hidden.
 */
#include "global/privacy/privacy_settings.h"

#include <QRegularExpression>
#include <QSettings>

namespace solvanta {

namespace {
const QString lockKey = QStringLiteral("privacy/lockAfterMinutes");
const QString hideKey = QStringLiteral("privacy/hidePatientNames");
} // namespace

const state::Provider<std::shared_ptr<PrivacySettings>> privacySettingsProvider{
    QStringLiteral("privacySettingsProvider"), [](const state::Ref &) { return std::make_shared<PrivacySettings>(); },
    false};

QString patientInitials(const QString &name)
{
    // Splits on runs of whitespace. An empty or all-blank name comes back unchanged.
    const QStringList words = name.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    if (words.isEmpty())
        return name;
    QStringList initials;
    for (const QString &word : words) {
        // A whole character, even one outside the basic plane.
        const qsizetype length = word.at(0).isHighSurrogate() && word.size() > 1 ? 2 : 1;
        // "anita sharma" gives "A. S.", upper-cased, each initial followed by a dot, joined by
        // single spaces.
        initials << word.left(length).toUpper() + QLatin1Char('.');
    }
    return initials.join(QLatin1Char(' '));
}

PrivacySettings::PrivacySettings(QSettings *store) : m_store(store)
{
    if (!m_store)
        return;
    bool ok = false;
    const int minutes = m_store->value(lockKey).toInt(&ok);
    // Anything but one of the choices (an edited or older file) reads as the default.
    if (ok && lockChoices.contains(minutes))
        m_lockAfterMinutes = minutes;
    // A missing or unreadable entry leaves names shown in full.
    m_hidePatientNames = m_store->value(hideKey, false).toBool();
}

void PrivacySettings::setLockAfterMinutes(int minutes)
{
    // Values that are not a choice (for example 7) and repeats are ignored, so nothing is stored
    // or signalled.
    if (!lockChoices.contains(minutes) || minutes == m_lockAfterMinutes)
        return;
    m_lockAfterMinutes = minutes;
    if (m_store)
        m_store->setValue(lockKey, minutes);
    Q_EMIT lockAfterMinutesChanged();
}

void PrivacySettings::setHidePatientNames(bool hide)
{
    if (hide == m_hidePatientNames)
        return;
    m_hidePatientNames = hide;
    if (m_store)
        m_store->setValue(hideKey, hide);
    Q_EMIT hidePatientNamesChanged();
}

QString PrivacySettings::patientName(const QString &name) const
{
    return m_hidePatientNames ? patientInitials(name) : name;
}

QString PrivacySettings::patientName(const std::optional<QString> &name) const
{
    // A missing name gives the literal "null", never initials.
    return name ? patientName(*name) : QStringLiteral("null");
}

} // namespace solvanta

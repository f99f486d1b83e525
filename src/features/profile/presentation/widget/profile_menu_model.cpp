/*
 * Backs the profile menu: the privacy choices, the lock, the route to the password change and the
 * sign-out. Until attach reads the shared privacy settings, the getters return the default lock
 * minutes and false, and the setters do nothing. After attach, both setting signals are relayed as
 * privacyChanged, which every privacy property notifies on.
 */
#include "features/profile/presentation/widget/profile_menu_model.h"

#include "core/routes/app_router.h"
#include "global/privacy/app_lock.h"
#include "global/privacy/privacy_settings.h"
#include "global/user/user_logout.h"

namespace solvanta {

void ProfileMenuModel::attach(state::ProviderContainer &container)
{
    m_privacy = container.read(privacySettingsProvider);
    connect(m_privacy.get(), &PrivacySettings::lockAfterMinutesChanged, this, &ProfileMenuModel::privacyChanged);
    connect(m_privacy.get(), &PrivacySettings::hidePatientNamesChanged, this, &ProfileMenuModel::privacyChanged);
    // Emitted once so that bindings read before attach pick up the real values.
    Q_EMIT privacyChanged();
}

int ProfileMenuModel::lockAfterMinutes() const
{
    return m_privacy ? m_privacy->lockAfterMinutes() : PrivacySettings::defaultLockMinutes;
}

void ProfileMenuModel::setLockAfterMinutes(int minutes)
{
    if (m_privacy)
        m_privacy->setLockAfterMinutes(minutes);
}

bool ProfileMenuModel::hidePatientNames() const
{
    // False while no settings are held.
    return m_privacy && m_privacy->hidePatientNames();
}

void ProfileMenuModel::setHidePatientNames(bool hide)
{
    if (m_privacy)
        m_privacy->setHidePatientNames(hide);
}

QString ProfileMenuModel::choiceText(int minutes)
{
    // Zero reads "Off"; any other value is shown as that number of minutes, e.g. 5 gives "5
    // minutes".
    return minutes == 0 ? QStringLiteral("Off") : QStringLiteral("%1 minutes").arg(minutes);
}

QVariantList ProfileMenuModel::lockChoices()
{
    QVariantList choices;
    // One map per entry of PrivacySettings::lockChoices, in that order, each holding its minutes
    // and its label.
    for (const int minutes : PrivacySettings::lockChoices)
        choices << QVariantMap{{QStringLiteral("minutes"), minutes}, {QStringLiteral("text"), choiceText(minutes)}};
    return choices;
}

void ProfileMenuModel::lockNow()
{
    // Needs the container, so it does nothing before attach, as changePassword does.
    if (isAttached())
        container().read(appLockProvider)->lock();
}

void ProfileMenuModel::changePassword()
{
    if (isAttached())
        container().read(appRouterProvider)->navigate(ChangePasswordRouteArgs{});
}

void ProfileMenuModel::logout(QQuickItem *menu)
{
    // Does not need attach; the menu item is passed with the "LOGOUT" title to userLogout.
    userLogout(menu, QStringLiteral("LOGOUT"));
}

} // namespace solvanta

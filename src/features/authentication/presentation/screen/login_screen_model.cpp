/*
 * Backs the user-name and password sign-in screen. Both fields are required, and the password
 * starts hidden. Once attached, the sign-in button follows the sign-in notifier. submit validates
 * the fields and passes the trimmed texts and the user type to that notifier. A successful sign-in
 * replaces every route with the dashboard, while openMobileNumber takes the same user type to the
 * number screen.
 */
#include "features/authentication/presentation/screen/login_screen_model.h"

#include "core/routes/app_router.h"
#include "features/authentication/application/signin_notifier.h"
#include "utils/constants/form_validators.h"
#include "utils/extensions/assign_changed.h"

namespace solvanta {

LoginScreenModel::LoginScreenModel(QObject *parent)
    : ScreenModel(parent),
      m_userName(new FormField(FormValidators::requiredWithFieldName(QStringLiteral("User name")), this)),
      m_password(new FormField(FormValidators::requiredWithFieldName(QStringLiteral("Password")), this)),
      m_signinAction(new ActionButtonModel(this))
{}

void LoginScreenModel::attach(state::ProviderContainer &container)
{
    // The action's state lives as long as the screen.
    m_signinAction->watch(container, signinProvider, screenItem(), {.onLoaded = [&container] {
                              // The dashboard replaces every route on the stack, not just this
                              // screen.
                              container.read(appRouterProvider)->replaceAll(DashboardRouteArgs{});
                          }});
}

void LoginScreenModel::setUserType(const QString &userType)
{
    if (assignChanged(m_userType, userType))
        Q_EMIT userTypeChanged();
}

void LoginScreenModel::togglePassword()
{
    m_passwordHidden = !m_passwordHidden;
    Q_EMIT passwordHiddenChanged();
}

bool LoginScreenModel::submit()
{
    // Nothing is sent while detached, because there is no container to reach the notifier, or
    // while the button's action is not enabled, such as during a sign-in that is still loading.
    if (!FormField::validateAll({m_userName, m_password}) || !isAttached() || !m_signinAction->actionEnabled())
        return false;
    container()
        .notifier(signinProvider)
        ->signin(m_userName->text().trimmed(), m_password->text().trimmed(), m_userType);
    return true;
}

void LoginScreenModel::openMobileNumber()
{
    if (isAttached())
        container().read(appRouterProvider)->navigate(MobileNumberRouteArgs{.userType = m_userType});
}

} // namespace solvanta

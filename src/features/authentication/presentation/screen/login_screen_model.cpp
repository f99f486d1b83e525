#include "login_screen_model.h"

#include "../../../../core/routes/app_router.h"
#include "../../../../utils/constants/form_validators.h"
#include "../../application/signin_notifier.h"

namespace solvanta {

void LoginScreenModel::attach(state::ProviderContainer &)
{
    // The action's state lives as long as the screen, not only while the button is built.
    watch(signinProvider, [] {});
}

void LoginScreenModel::setUserType(const QString &userType)
{
    if (userType == m_userType)
        return;
    m_userType = userType;
    Q_EMIT userTypeChanged();
}

QString LoginScreenModel::userNameRule(const QString &text)
{
    return FormValidators::required(QStringLiteral("User name"), text);
}

QString LoginScreenModel::passwordRule(const QString &text)
{
    return FormValidators::required(QStringLiteral("Password"), text);
}

void LoginScreenModel::togglePassword()
{
    m_passwordHidden = !m_passwordHidden;
    Q_EMIT passwordHiddenChanged();
}

bool LoginScreenModel::signin(bool formValid, const QString &userName, const QString &password)
{
    if (!formValid || !isAttached())
        return false;
    container().notifier(signinProvider)->signin(userName.trimmed(), password.trimmed(), m_userType);
    return true;
}

void LoginScreenModel::openMobileNumber()
{
    if (isAttached())
        container().read(appRouterProvider)
            ->navigate(QStringLiteral("MobileNumberRoute"), {{QStringLiteral("userType"), m_userType}});
}

} // namespace solvanta

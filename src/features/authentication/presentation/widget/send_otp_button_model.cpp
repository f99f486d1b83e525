#include "send_otp_button_model.h"

#include "../../../../core/routes/app_router.h"
#include "../../application/send_otp_notifier.h"

namespace solvanta {

void SendOtpButtonModel::setMobileNoController(TextHolder *holder)
{
    if (holder == m_mobileNoController)
        return;
    m_mobileNoController = holder;
    Q_EMIT inputsChanged();
}

void SendOtpButtonModel::setUserType(const QString &userType)
{
    if (userType == m_userType)
        return;
    m_userType = userType;
    Q_EMIT inputsChanged();
}

void SendOtpButtonModel::attach(state::ProviderContainer &)
{
    watchAction(sendOtpProvider);
}

void SendOtpButtonModel::onLoaded()
{
    // Opening it again while the code screen is on top (a resend) returns to that same page.
    container().read(appRouterProvider)
        ->navigate(QStringLiteral("VerifyOtpRoute"),
                   {{QStringLiteral("mobileNoController"), QVariant::fromValue<QObject *>(m_mobileNoController.data())},
                    {QStringLiteral("userType"), m_userType}});
}

} // namespace solvanta

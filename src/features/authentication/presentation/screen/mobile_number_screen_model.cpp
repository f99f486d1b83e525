#include "features/authentication/presentation/screen/mobile_number_screen_model.h"

#include "core/routes/app_router.h"
#include "features/authentication/application/send_otp_notifier.h"
#include "features/authentication/presentation/screen/verify_otp_route_args.h"
#include "utils/extensions/assign_changed.h"

namespace solvanta {

MobileNumberScreenModel::MobileNumberScreenModel(QObject *parent)
    : ScreenModel(parent),
      m_mobileNoController(new TextHolder(this)),
      m_numberFilter(new DigitsInputFilter(numberLength, this)),
      m_sendOtpAction(new ActionButtonModel(this))
{}

void MobileNumberScreenModel::attach(state::ProviderContainer &container)
{
    // The code request's state lives while this screen is in the stack, also under the code screen,
    // where a resend's failure shows through this button.
    m_sendOtpAction->watch(
        container, sendOtpProvider, screenItem(), {.onLoaded = [this, &container] {
            // Opening it again while the code screen is on top (a resend) returns to that same page.
            container.read(appRouterProvider)
                ->navigate(VerifyOtpRouteArgs{.mobileNoController = m_mobileNoController, .userType = m_userType});
        }});
}

void MobileNumberScreenModel::setUserType(const QString &userType)
{
    if (assignChanged(m_userType, userType))
        Q_EMIT userTypeChanged();
}

QString MobileNumberScreenModel::numberProblem(const QString &number)
{
    return digitsProblem(number, numberLength, emptyNumberMessage, shortNumberMessage);
}

bool MobileNumberScreenModel::isValidated()
{
    return acceptOrToast(numberProblem(m_mobileNoController->text()), isAttached() ? &container() : nullptr);
}

bool MobileNumberScreenModel::sendOtp()
{
    if (!isValidated() || !isAttached() || !m_sendOtpAction->actionEnabled())
        return false;
    container().notifier(sendOtpProvider)->sendOtp(m_mobileNoController->text().trimmed(), m_userType);
    return true;
}

} // namespace solvanta

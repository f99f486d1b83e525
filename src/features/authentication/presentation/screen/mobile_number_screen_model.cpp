#include "mobile_number_screen_model.h"

#include "../../../../global/helper/toaster.h"
#include "../../application/send_otp_notifier.h"

namespace solvanta {

MobileNumberScreenModel::MobileNumberScreenModel(QObject *parent)
    : ScreenModel(parent),
      m_mobileNoController(new TextHolder(this)),
      m_numberFilter(new DigitsInputFilter(numberLength, this))
{
}

void MobileNumberScreenModel::attach(state::ProviderContainer &)
{
    // The code request's state lives while this screen is in the stack, also under the code screen.
    watch(sendOtpProvider, [] {});
}

void MobileNumberScreenModel::setUserType(const QString &userType)
{
    if (userType == m_userType)
        return;
    m_userType = userType;
    Q_EMIT userTypeChanged();
}

QString MobileNumberScreenModel::numberProblem(const QString &number)
{
    if (number.isEmpty())
        return emptyNumberMessage;
    if (number.size() < numberLength)
        return shortNumberMessage;
    return {};
}

bool MobileNumberScreenModel::isValidated()
{
    const QString problem = numberProblem(m_mobileNoController->text());
    if (problem.isEmpty())
        return true;
    if (isAttached())
        container().read(toasterProvider)->show(problem);
    return false;
}

bool MobileNumberScreenModel::sendOtp()
{
    if (!isValidated() || !isAttached())
        return false;
    container().notifier(sendOtpProvider)->sendOtp(m_mobileNoController->text().trimmed(), m_userType);
    return true;
}

} // namespace solvanta

/*
 * Ties the OTP button to the verify-OTP action and, once that action succeeds, replaces the whole
 * route stack with the dashboard.
 */
#include "verify_otp_button_model.h"

#include "../../../../core/routes/app_router.h"
#include "../../application/verify_otp_notifier.h"

namespace solvanta {

void VerifyOtpButtonModel::attach(state::ProviderContainer &)
{
    watchAction(verifyOtpProvider);
}

void VerifyOtpButtonModel::onLoaded()
{
    container().read(appRouterProvider)->replaceAll(QStringLiteral("DashboardRoute"));
}

} // namespace solvanta

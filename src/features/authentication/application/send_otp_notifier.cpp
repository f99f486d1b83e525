/*
 * Defines the send-code provider and runs the repository's sendOtp through the notifier's shared
 * run helper.
 */
#include "features/authentication/application/send_otp_notifier.h"

#include "features/authentication/data/repo/auth_repo_provider.h"

namespace solvanta {

const state::NotifierProvider<SendOtpNotifier> sendOtpProvider{QStringLiteral("sendOtpProvider")};

QCoro::Task<> SendOtpNotifier::sendOtp(const QString &mobileNo, const QString &userType)
{
    return run([repo = ref().read(authRepoProvider), mobileNo, userType] { return repo->sendOtp(mobileNo, userType); });
}

} // namespace solvanta

#include "features/authentication/application/verify_otp_notifier.h"

#include "features/authentication/application/sign_in_result.h"
#include "features/authentication/data/repo/auth_repo_provider.h"

namespace solvanta {

const state::NotifierProvider<VerifyOtpNotifier> verifyOtpProvider{QStringLiteral("verifyOtpProvider")};

QCoro::Task<> VerifyOtpNotifier::verifyOtp(QString mobileNo, QString otp, QString userType)
{
    return run([repo = ref().read(authRepoProvider), mobileNo, otp,
                userType] { return repo->verifyOtp(mobileNo, otp, userType); },
               [this, userType](const UserModel &user) {
                   signin_result::storeSignedIn(ref(), user, userType);
                   return VerifyOtpLoaded{};
               });
}

} // namespace solvanta

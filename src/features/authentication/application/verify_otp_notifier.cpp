/*
 * Defines the code-check provider and runs the repository's verifyOtp through the notifier's run
 * helper.
 */
#include "features/authentication/application/verify_otp_notifier.h"

#include "features/authentication/application/sign_in_result.h"
#include "features/authentication/data/repo/auth_repo_provider.h"

namespace solvanta {

const state::NotifierProvider<VerifyOtpNotifier> verifyOtpProvider{QStringLiteral("verifyOtpProvider")};

QCoro::Task<> VerifyOtpNotifier::verifyOtp(const QString &mobileNo, const QString &otp, const QString &userType)
{
    // On success, signedIn stores the record and yields VerifyOtpLoaded. The way is kept as a code
    // sign-in keyed by the mobile number.
    return run([repo = ref().read(authRepoProvider), mobileNo, otp,
                userType] { return repo->verifyOtp(mobileNo, otp, userType); },
               signin_result::signedIn<VerifyOtpLoaded>(ref(), userType, {SignInWay::Kind::Code, mobileNo}));
}

} // namespace solvanta

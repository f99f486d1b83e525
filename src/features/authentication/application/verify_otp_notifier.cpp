#include "verify_otp_notifier.h"

#include "../data/repo/auth_repo_provider.h"
#include "sign_in_result.h"

namespace solvanta {

const state::NotifierProvider<VerifyOtpNotifier> verifyOtpProvider{QStringLiteral("verifyOtpProvider")};

state::AsyncValue<VerifyOtpState> VerifyOtpNotifier::build()
{
    return state::AsyncValue<VerifyOtpState>::data(VerifyOtpInitial{});
}

QCoro::Task<> VerifyOtpNotifier::verifyOtp(QString mobileNo, QString otp, QString userType)
{
    auto self = keepSelf(this);
    setState(state::AsyncValue<VerifyOtpState>::loading());
    const auto repo = ref().read(authRepoProvider);
    const ServiceResult<UserModel> result = co_await repo->verifyOtp(mobileNo, otp, userType);
    if (!mounted())
        co_return;
    result.when(
        [&](const UserModel &user) {
            signin_result::storeSignedIn(ref(), user, userType);
            setState(state::AsyncValue<VerifyOtpState>::data(VerifyOtpLoaded{}));
        },
        [&](const APIException &e) {
            setState(state::AsyncValue<VerifyOtpState>::error(signin_result::errorOf(e, fallbackMessage)));
        });
}

} // namespace solvanta

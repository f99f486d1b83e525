#include "send_otp_notifier.h"

#include "../data/repo/auth_repo_provider.h"
#include "sign_in_result.h"

namespace solvanta {

const state::NotifierProvider<SendOtpNotifier> sendOtpProvider{QStringLiteral("sendOtpProvider")};

state::AsyncValue<SendOtpState> SendOtpNotifier::build()
{
    return state::AsyncValue<SendOtpState>::data(SendOtpInitial{});
}

QCoro::Task<> SendOtpNotifier::sendOtp(QString mobileNo, QString userType)
{
    auto self = keepSelf(this);
    setState(state::AsyncValue<SendOtpState>::loading());
    const auto repo = ref().read(authRepoProvider);
    const ServiceResult<QString> result = co_await repo->sendOtp(mobileNo, userType);
    if (!mounted())
        co_return;
    result.when([&](const QString &) { setState(state::AsyncValue<SendOtpState>::data(SendOtpLoaded{})); },
                [&](const APIException &e) {
                    setState(state::AsyncValue<SendOtpState>::error(signin_result::errorOf(e, fallbackMessage)));
                });
}

} // namespace solvanta

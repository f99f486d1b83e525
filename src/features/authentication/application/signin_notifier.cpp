#include "signin_notifier.h"

#include "../data/repo/auth_repo_provider.h"
#include "sign_in_result.h"

namespace solvanta {

const state::NotifierProvider<SigninNotifier> signinProvider{QStringLiteral("signinProvider")};

state::AsyncValue<SigninState> SigninNotifier::build()
{
    return state::AsyncValue<SigninState>::data(SigninInitial{});
}

QCoro::Task<> SigninNotifier::signin(QString userName, QString password, QString userType)
{
    auto self = keepSelf(this);
    setState(state::AsyncValue<SigninState>::loading());
    const auto repo = ref().read(authRepoProvider);
    const ServiceResult<UserModel> result = co_await repo->signin(userName, password, userType);
    if (!mounted())
        co_return;
    result.when(
        [&](const UserModel &user) {
            signin_result::storeSignedIn(ref(), user, userType);
            setState(state::AsyncValue<SigninState>::data(SigninLoaded{}));
        },
        [&](const APIException &e) {
            setState(state::AsyncValue<SigninState>::error(signin_result::errorOf(e, fallbackMessage)));
        });
}

} // namespace solvanta

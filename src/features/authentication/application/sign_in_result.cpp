#include "sign_in_result.h"

#include "user_notifier.h"

namespace solvanta::signin_result {

void storeSignedIn(const state::Ref &ref, const UserModel &user, const QString &userType)
{
    ref.notifier(userProvider)->saveUser(user.copyWith({.isLogin = true, .userType = userType}));
}

state::AsyncError errorOf(const APIException &exception, const QString &fallback)
{
    return {exception.errorMessage.value_or(fallback)};
}

} // namespace solvanta::signin_result

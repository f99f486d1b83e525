/*
 * Stores the record as signed in with the chosen type, together with its sign-in way, through the
 * user notifier.
 */
#include "features/authentication/application/sign_in_result.h"

#include "global/user/user_notifier.h"

namespace solvanta::signin_result {

void storeSignedIn(const state::Ref &ref, const UserModel &user, const QString &userType, const SignInWay &way)
{
    ref.notifier(userProvider)->saveUser(user.copyWith({.isLogin = true, .userType = userType}), way);
}

} // namespace solvanta::signin_result

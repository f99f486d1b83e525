/*
 * Defines the password sign-in provider and runs the repository's signin through the notifier's
 * run helper.
 */
#include "features/authentication/application/signin_notifier.h"

#include "features/authentication/application/sign_in_result.h"
#include "features/authentication/data/repo/auth_repo_provider.h"

namespace solvanta {

const state::NotifierProvider<SigninNotifier> signinProvider{QStringLiteral("signinProvider")};

QCoro::Task<> SigninNotifier::signin(const QString &userName, const QString &password, const QString &userType)
{
    // On success, signedIn stores the record and yields SigninLoaded. The way is kept as a
    // password sign-in keyed by the user name.
    return run([repo = ref().read(authRepoProvider), userName, password,
                userType] { return repo->signin(userName, password, userType); },
               signin_result::signedIn<SigninLoaded>(ref(), userType, {SignInWay::Kind::Password, userName}));
}

} // namespace solvanta

#pragma once

#include "features/authentication/application/signin_state.h"
#include "global/action/action_notifier.h"

namespace solvanta {

class SigninNotifier : public ActionNotifier<SigninNotifier, SigninState>
{
public:
    static inline const QString fallbackMessage = QStringLiteral("Invalid user name and password !");

    // Checks the user name and password with the service; on success stores the user as signed in.
    QCoro::Task<> signin(const QString &userName, const QString &password, const QString &userType);
};

extern const state::NotifierProvider<SigninNotifier> signinProvider;

} // namespace solvanta

#pragma once

#include "../../../core/state/providers.h"
#include "signin_state.h"

namespace solvanta {

class SigninNotifier : public state::NotifierOf<SigninNotifier, state::AsyncValue<SigninState>>
{
public:
    static inline const QString fallbackMessage = QStringLiteral("Invalid user name and password !");

    // Checks the user name and password with the service; on success stores the user as signed in.
    QCoro::Task<> signin(QString userName, QString password, QString userType);

protected:
    state::AsyncValue<SigninState> build() override;
};

extern const state::NotifierProvider<SigninNotifier> signinProvider;

} // namespace solvanta

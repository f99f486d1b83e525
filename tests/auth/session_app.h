#pragma once

// The whole app signed in with a session token, its service a scripted loopback server.

#include "scripted_app.h"

#include "utils/extensions/app_snack_bar.h"

namespace solvanta::testing {

inline const QString kSessionToken = QStringLiteral("c2Vzc2lvbi1vZi1hbml0YS1vbi10aGlzLWRldmljZQ");

inline UserModel withToken(UserModel user, const QString &token)
{
    user.accessToken = token;
    return user;
}

struct SessionApp : ScriptedApp {
    explicit SessionApp(const QString &userType = QStringLiteral("T"), const QString &token = kSessionToken)
        : ScriptedApp(withToken(signedInUser(QStringLiteral("S1"), userType, QStringLiteral("Anita Sharma")), token))
    {}

    [[nodiscard]] std::shared_ptr<MessageQueue> snackBars() const { return app->container()->read(snackBarProvider); }
    // The "Logout" of the dashboard's bar, answered "Yes".
    [[nodiscard]] bool logout() const
    {
        return app->click(QStringLiteral("logoutButton")) && app->answer(QStringLiteral("Yes"));
    }
};

} // namespace solvanta::testing

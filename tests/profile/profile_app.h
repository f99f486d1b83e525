#pragma once

// A therapist signed in over a scripted service, with the steps to the profile screens.

#include "scripted_app.h"

namespace solvanta::testing {

inline UserModel therapistAnita()
{
    UserModel user = signedInUser(QStringLiteral("S1"), QStringLiteral("T"), QStringLiteral("Anita Sharma"));
    user.mobNo = QStringLiteral("9800000001");
    user.emailId = QStringLiteral("anita@centre.test");
    return user;
}

struct ProfileApp : ScriptedApp {
    explicit ProfileApp(const UserModel &user = therapistAnita()) : ScriptedApp(user) {}

    bool openProfile()
    {
        app->router()->navigate(ProfileRouteArgs{});
        return app->waitForPage(QStringLiteral("ProfileScreen"));
    }
    bool openChangePassword()
    {
        return openProfile() && app->click(QStringLiteral("changePasswordTile")) &&
            app->waitForPage(QStringLiteral("ChangePasswordScreen"));
    }
    void shot(const QString &name) const { app->shot(name); }

    // The bodies sent to "/ChangePassword", in order.
    [[nodiscard]] QList<QByteArray> changes() const { return bodies("/ChangePassword"); }
};

} // namespace solvanta::testing

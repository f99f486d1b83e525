#pragma once

// The whole app with a signed-in user, its service a scripted loopback server answering by path.

#include "app_fixture.h"
#include "test_server.h"

#include <map>

namespace solvanta::testing {

using test::Answer;
using test::RecordedRequest;
using test::TestServer;

inline UserModel therapistAnita()
{
    UserModel user;
    user.isLogin = true;
    user.userType = QStringLiteral("T");
    user.staffCode = QStringLiteral("S1");
    user.staffName = QStringLiteral("Anita Sharma");
    user.mobNo = QStringLiteral("9800000001");
    user.emailId = QStringLiteral("anita@centre.test");
    return user;
}

struct ProfileApp {
    TestServer server;
    // Answers by path prefix (longest first); anything else gets an empty object.
    std::map<QByteArray, Answer, std::greater<>> answers;
    std::unique_ptr<AppFixture> app;

    explicit ProfileApp(const UserModel &user = therapistAnita())
    {
        server.setHandler([this](const RecordedRequest &request) {
            const QByteArray path = request.target.mid(TestServer::servicePath.size());
            for (const auto &[prefix, answer] : answers) {
                if (path.startsWith(prefix))
                    return answer;
            }
            return Answer::json(200, "{}");
        });
        server.listen();
        app = std::make_unique<AppFixture>(server.baseUrl());
        app->storeUser(user);
    }
    ~ProfileApp() { app.reset(); }

    void answer(const char *prefix, Answer a) { answers[QByteArray(prefix)] = std::move(a); }
    bool start() { return app->start() && app->waitForPage(QStringLiteral("DashboardScreen")); }
    bool openProfile()
    {
        app->router()->navigate(QStringLiteral("ProfileRoute"));
        return app->waitForPage(QStringLiteral("ProfileScreen"));
    }
    bool openChangePassword()
    {
        return openProfile() && app->click(QStringLiteral("changePasswordTile")) &&
            app->waitForPage(QStringLiteral("ChangePasswordScreen"));
    }

    // With SOLVANTA_SHOT_DIR set, saves what the window shows (for looking at the screens).
    void shot(const QString &name) const
    {
        const QString dir = qEnvironmentVariable("SOLVANTA_SHOT_DIR");
        if (dir.isEmpty())
            return;
        QTest::qWait(400); // let transitions settle
        app->window()->grabWindow().save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
    }

    // The bodies sent to "/ChangePassword", in order.
    [[nodiscard]] QList<QByteArray> changes() const
    {
        QList<QByteArray> out;
        for (const auto &request : server.requests()) {
            if (request.target == TestServer::servicePath.toLatin1() + "/ChangePassword")
                out << request.body;
        }
        return out;
    }
};

} // namespace solvanta::testing

#pragma once

// The whole app with a signed-in user stored, its service a scripted loopback server answering by
// path.

#include "app_fixture.h"
#include "scripted_service.h"

namespace solvanta::testing {

using test::Answer;
using test::listBody;
using test::RecordedRequest;
using test::ScriptedService;
using test::slotJson;
using test::TestServer;

// One session of today (the fixture's clock stands at 10:00 on 5 January 2025), yet to start.
inline QJsonObject todaysSlot()
{
    return slotJson({{"RS_Slot_Id", 57},
                     {"RS_P_Name", "Anita Rao"},
                     {"RS_Doctor_Name", "Daniel Roy"},
                     {"RS_Slot_Type", "Regular"},
                     {"RS_Slot_Status", "Yet To Start"},
                     {"RS_Start_Time", "10:05 AM"},
                     {"Slot_Start_Time", "2025-01-05 10:05"}});
}

inline UserModel signedInUser(const QString &staffCode, const QString &userType, const QString &staffName)
{
    UserModel user;
    user.isLogin = true;
    user.staffCode = staffCode;
    user.userType = userType;
    user.staffName = staffName;
    return user;
}

struct ScriptedApp : ScriptedService {
    std::unique_ptr<AppFixture> app;

    explicit ScriptedApp(const UserModel &user)
    {
        app = std::make_unique<AppFixture>(server.baseUrl());
        app->storeUser(user);
    }
    ~ScriptedApp() { app.reset(); }

    bool start() { return app->start() && app->waitForPage(QStringLiteral("DashboardScreen")); }

    // The requests after the service path, optionally only those starting so.
    [[nodiscard]] QList<QByteArray> targets(const QByteArray &prefix = {}) const
    {
        QList<QByteArray> out;
        for (const auto &request : requests(prefix))
            out << pathOf(request);
        return out;
    }
    [[nodiscard]] QList<QByteArray> bodies(const QByteArray &prefix) const
    {
        QList<QByteArray> out;
        for (const auto &request : requests(prefix))
            out << request.body;
        return out;
    }
};

} // namespace solvanta::testing

#pragma once

// The whole app with a signed-in user stored, its service a scripted loopback server answering by
// path.

#include "app_fixture.h"
#include "test_server.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <map>

namespace solvanta::testing {

using test::Answer;
using test::RecordedRequest;
using test::TestServer;

// A record as the service sends it; keys left out stay absent.
inline QJsonObject slotJson(std::initializer_list<std::pair<const char *, QJsonValue>> fields)
{
    QJsonObject slot;
    for (const auto &[key, value] : fields)
        slot.insert(QString::fromUtf8(key), value);
    return slot;
}

// A list answer: {key: [entries]}.
inline QByteArray listBody(const char *key, const QList<QJsonObject> &entries)
{
    QJsonArray array;
    for (const auto &entry : entries)
        array.append(entry);
    return QJsonDocument(QJsonObject{{QString::fromUtf8(key), array}}).toJson(QJsonDocument::Compact);
}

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

struct ScriptedApp {
    TestServer server;
    // Answers by path prefix (longest first); anything else gets an empty object.
    std::map<QByteArray, Answer, std::greater<>> answers;
    std::unique_ptr<AppFixture> app;

    explicit ScriptedApp(const UserModel &user)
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
    ~ScriptedApp() { app.reset(); }

    void answer(const char *prefix, Answer a) { answers[QByteArray(prefix)] = std::move(a); }
    bool start() { return app->start() && app->waitForPage(QStringLiteral("DashboardScreen")); }

    // The requests after the service path, optionally only those starting so.
    [[nodiscard]] QList<QByteArray> targets(const QByteArray &prefix = {}) const
    {
        QList<QByteArray> out;
        for (const auto &request : server.requests()) {
            const QByteArray path = request.target.mid(TestServer::servicePath.size());
            if (path.startsWith(prefix))
                out << path;
        }
        return out;
    }
    [[nodiscard]] QList<QByteArray> bodies(const QByteArray &prefix) const
    {
        QList<QByteArray> out;
        for (const auto &request : server.requests()) {
            if (request.target.mid(TestServer::servicePath.size()).startsWith(prefix))
                out << request.body;
        }
        return out;
    }
};

} // namespace solvanta::testing

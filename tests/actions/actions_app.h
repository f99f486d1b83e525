#pragma once

// The whole app signed in, its service a scripted loopback server answering by path.

#include "app_fixture.h"
#include "global/model/alloted_slot_response_model.h"
#include "test_server.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <map>

namespace solvanta::testing {

using test::Answer;
using test::RecordedRequest;
using test::TestServer;

inline QJsonObject slotJson(std::initializer_list<std::pair<const char *, QJsonValue>> fields)
{
    QJsonObject slot;
    for (const auto &[key, value] : fields)
        slot.insert(QString::fromUtf8(key), value);
    return slot;
}

inline QByteArray listBody(const char *key, const QList<QJsonObject> &entries)
{
    QJsonArray array;
    for (const auto &entry : entries)
        array.append(entry);
    return QJsonDocument(QJsonObject{{QString::fromUtf8(key), array}}).toJson(QJsonDocument::Compact);
}

struct ServedApp {
    TestServer server;
    // Answers by path prefix (longest first); anything else gets an empty list.
    std::map<QByteArray, Answer, std::greater<>> answers;
    std::unique_ptr<AppFixture> app;

    explicit ServedApp(const QString &staffCode = QStringLiteral("S7"), const QString &userType = QStringLiteral("E"))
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
        UserModel user;
        user.isLogin = true;
        user.staffCode = staffCode;
        user.userType = userType;
        user.staffName = QStringLiteral("Meera Kapoor");
        app->storeUser(user);
    }
    ~ServedApp() { app.reset(); }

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

    // Opens an action screen for a slot, as a board's menu does.
    bool open(const char *route, const char *screen, const AllotSlots &slot)
    {
        app->router()->navigate(QString::fromLatin1(route), {{QStringLiteral("allotSlots"), QVariant::fromValue(slot)}});
        return app->waitForPage(QString::fromLatin1(screen));
    }
    // Chooses an entry of the screen's choice at `index` by its text.
    bool choose(int index, const QString &text)
    {
        auto *field = app->onPage(QStringLiteral("choiceField_%1").arg(index));
        auto *combo = field ? field->findChild<QQuickItem *>(QStringLiteral("comboBox")) : nullptr;
        if (!testing::click(combo))
            return false;
        const QString entry = QStringLiteral("choice_") + text;
        return QTest::qWaitFor([&] { return app->item(entry) != nullptr; }) && testing::click(app->item(entry)) &&
            QTest::qWaitFor([&] { return app->item(entry) == nullptr; });
    }
    [[nodiscard]] QString message(int index) const
    {
        auto *field = app->onPage(QStringLiteral("choiceField_%1").arg(index));
        return field ? field->property("errorText").toString() : QStringLiteral("<no field>");
    }
    [[nodiscard]] QString shown(int index) const
    {
        auto *field = app->onPage(QStringLiteral("choiceField_%1").arg(index));
        return field ? field->property("value").toString() : QStringLiteral("<no field>");
    }
    // What the drop-down reads on screen: the chosen entry or its hint.
    [[nodiscard]] QString label(int index) const
    {
        auto *field = app->onPage(QStringLiteral("choiceField_%1").arg(index));
        auto *shown = field ? AppFixture::visualChild(field, QStringLiteral("shownChoice")) : nullptr;
        return shown ? shown->property("text").toString() : QStringLiteral("<no field>");
    }
};

} // namespace solvanta::testing

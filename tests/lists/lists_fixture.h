#pragma once

// A list screen on a container with virtual time, a signed-in user and a scripted loopback server.

#include "core/state/providers.h"
#include "core/time/time_source.h"
#include "global/api_client/http_client.h"
#include "global/api_client/http_client_provider.h"
#include "global/helper/app_scope.h"
#include "global/helper/box_store.h"
#include "global/helper/toaster.h"
#include "global/user/user_notifier.h"
#include "round_trip.h"
#include "scripted_service.h"
#include "ui_driver.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <functional>
#include <memory>

namespace solvanta::test {

inline const QDateTime kJanuary5{QDate(2025, 1, 5), QTime(10, 0)};

// A slot list answer.
inline QByteArray listBody(const QList<QJsonObject> &list)
{
    return listBody("AllotSlots", list);
}

struct ListsFixture : ScriptedService {
    ManualTimeSource time{kJanuary5};
    std::unique_ptr<state::ProviderContainer> container = std::make_unique<state::ProviderContainer>(&time);
    QTemporaryDir dir;
    std::shared_ptr<Toaster> toaster = std::make_shared<Toaster>();
    QSignalSpy toasts{toaster.get(), &Toaster::toastRequested};
    std::unique_ptr<QQmlApplicationEngine> engine;
    QQuickWindow *window = nullptr;
    std::weak_ptr<HttpClient> client;

    // Anything unscripted gets 404.
    ListsFixture(const QString &staffCode = QStringLiteral("S1"), const QString &userType = QStringLiteral("T"))
        : ScriptedService(Answer::json(404, "{}"))
    {
        BoxStore store(dir.path());
        store.init();
        container->overrideWithValue(userBoxProvider, store.openBox(QStringLiteral("userBox")));
        if (!staffCode.isNull()) {
            UserModel user;
            user.isLogin = true;
            user.staffCode = staffCode;
            user.userType = userType;
            container->notifier(userProvider)->saveUser(user);
        }
        useService(server.baseUrl());
    }
    ~ListsFixture() { drain(); }

    void useService(const QString &baseUrl)
    {
        auto made = std::make_shared<HttpClient>(baseUrl, time, toaster);
        client = made;
        container->overrideWithValue(httpClientProvider, made);
    }
    // Lets requests still on the way finish while their server and clock live.
    void drain()
    {
        engine.reset();
        container.reset();
        const bool finished = QTest::qWaitFor([this] { return client.expired(); }, 5000);
        Q_UNUSED(finished);
    }

    // A request of the test's own through the client, answered (see round_trip.h).
    [[nodiscard]] bool roundTrip() const
    {
        const auto made = client.lock();
        return made && test::roundTrip(*made);
    }

    // The request targets after the service path, in arrival order, optionally only those starting so.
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

    bool show(const QString &route)
    {
        if (!engine) {
            engine = std::make_unique<QQmlApplicationEngine>();
            AppScope::install(engine.get(), container.get());
            engine->addImportPath(QStringLiteral("qrc:/"));
            engine->load(QUrl(QStringLiteral("qrc:/lists/ListsHarness.qml")));
            window =
                engine->rootObjects().isEmpty() ? nullptr : qobject_cast<QQuickWindow *>(engine->rootObjects().first());
            if (!window || !QTest::qWaitForWindowExposed(window))
                return false;
        }
        window->setProperty("route", route);
        return true;
    }

    // The first visible item of that name in the visual tree (list delegates and open popups included).
    [[nodiscard]] QQuickItem *item(const QString &name, QQuickItem *under = nullptr) const
    {
        QQuickItem *root = under ? under : (window ? window->contentItem() : nullptr);
        return root ? testing::findFirstVisible(root, name) : nullptr;
    }
    // How many visible items of that name the window shows (one "dialogMessage" per open dialog).
    [[nodiscard]] int shownCount(const QString &name) const
    {
        int count = 0;
        const std::function<void(QQuickItem *)> walk = [&](QQuickItem *at) {
            if (!at->isVisible())
                return;
            count += at->objectName() == name ? 1 : 0;
            for (auto *child : at->childItems())
                walk(child);
        };
        if (window)
            walk(window->contentItem());
        return count;
    }
    [[nodiscard]] QQuickItem *cardPart(int card, const QString &name) const
    {
        auto *c = item(QStringLiteral("slotCard_%1").arg(card));
        return c ? item(name, c) : nullptr;
    }
    [[nodiscard]] QString text(QQuickItem *found) const
    {
        return found ? found->property("text").toString() : QString();
    }
    static bool click(QQuickItem *target) { return testing::click(target); }
    bool click(const QString &name) const { return click(item(name)); }
    // The dialog's action button with that label.
    bool dialogAction(const QString &label) const { return click(QStringLiteral("dialogAction_") + label); }
    // The confirmation dialog while it is on screen (its closing transition included).
    [[nodiscard]] QObject *dialog() const
    {
        for (auto *found : window->findChildren<QObject *>(QStringLiteral("confirmDialog"))) {
            if (found->property("visible").toBool())
                return found;
        }
        // The dialog's content is in the overlay while it is open.
        if (auto *message = item(QStringLiteral("dialogMessage"))) {
            for (QObject *o = message; o; o = o->parent()) {
                if (o->objectName() == QLatin1String("confirmDialog") && o->property("visible").toBool())
                    return o;
            }
        }
        return nullptr;
    }
    void advance(std::chrono::milliseconds by) { time.advance(by); }

    // With SOLVANTA_SHOT_DIR set, saves what the window shows (for looking at the screens).
    void shot(const QString &name) const
    {
        const QString dir = qEnvironmentVariable("SOLVANTA_SHOT_DIR");
        if (dir.isEmpty() || !window)
            return;
        QTest::qWait(400); // let transitions settle
        window->grabWindow().save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
    }

    // Opens a card's menu and chooses an entry.
    bool choose(int card, int entry)
    {
        if (!click(cardPart(card, QStringLiteral("slotMenuButton"))))
            return false;
        const QString name = QStringLiteral("slotMenuEntry_%1").arg(entry);
        return QTest::qWaitFor([&] { return item(name) != nullptr; }, 3000) && click(item(name));
    }
    // Answers "Yes" in the confirmation dialog once it is open.
    bool confirm()
    {
        return QTest::qWaitFor([&] { return dialog() != nullptr; }, 3000) && dialogAction(QStringLiteral("Yes"));
    }
};

} // namespace solvanta::test

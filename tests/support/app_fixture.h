#pragma once

// The whole app, started offscreen on virtual time with its service client pointed at a loopback
// base URL, and driven by objectName like a person.

#include "app/startup.h"
#include "core/routes/app_router.h"
#include "core/time/time_source.h"
#include "global/api_client/http_client.h"
#include "global/api_client/http_client_provider.h"
#include "global/helper/box_store.h"
#include "global/helper/toaster.h"
#include "global/user/user_notifier.h"
#include "global/user/user_session.h"
#include "probe_target.h"
#include "round_trip.h"
#include "ui_driver.h"
#include "utils/extensions/app_snack_bar.h"
#include "utils/extensions/app_toast.h"

#include <QDir>
#include <QFile>
#include <QQmlApplicationEngine>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>

namespace solvanta::testing {

using namespace std::chrono_literals;

class AppFixture
{
public:
    explicit AppFixture(QString baseUrl) : m_baseUrl(std::move(baseUrl)) {}
    ~AppFixture() { stop(); }

    // Requests are never cancelled, so a client may outlive its app; the clock it uses must too.
    ManualTimeSource &time = *lastingClock();

    // Signs a user in on the device before the app starts, as an earlier sign-in would have.
    void storeUser(const UserModel &user, const std::optional<SignInWay> &way = std::nullopt)
    {
        BoxStore store(m_dir.path());
        store.init();
        state::ProviderContainer scratch(&time);
        scratch.overrideWithValue(userBoxProvider, store.openBox(QStringLiteral("userBox")));
        scratch.notifier(userProvider)->saveUser(user, way);
    }

    // Starts the app and lets the splash screen route after its three seconds. The connectivity
    // probe goes to the service's own address: the internet is there exactly when the service is.
    bool start()
    {
        m_engine = std::make_unique<QQmlApplicationEngine>();
        m_startup = std::make_unique<Startup>(Startup::Options{m_dir.path(), &time});
        m_startup->prepare();
        auto *c = container();
        auto client = std::make_shared<HttpClient>(m_baseUrl, time, c->read(toasterProvider));
        client->setSession(c->read(userSessionProvider));
        c->overrideWithValue(httpClientProvider, client);
        const QUrl service(m_baseUrl);
        test::probeAt(*c, service.host(), quint16(service.port()));
        if (!m_startup->load(*m_engine) || !QTest::qWaitForWindowExposed(window()))
            return false;
        time.advance(3s);
        return true;
    }

    void stop()
    {
        m_engine.reset();
        m_startup.reset();
    }

    [[nodiscard]] state::ProviderContainer *container() const { return m_startup->container(); }
    [[nodiscard]] QQuickWindow *window() const { return appWindow(*m_engine); }
    [[nodiscard]] AppRouter *router() const { return container()->read(appRouterProvider).get(); }
    [[nodiscard]] QStringList stack() const { return router()->stackNames(); }
    [[nodiscard]] QQuickItem *routeStack() const
    {
        return window()->findChild<QQuickItem *>(QStringLiteral("routeStack"));
    }
    [[nodiscard]] QQuickItem *topPage() const
    {
        auto *stack = routeStack();
        return stack ? stack->property("currentItem").value<QQuickItem *>() : nullptr;
    }
    [[nodiscard]] QString page() const { return topPage() ? topPage()->objectName() : QString(); }
    [[nodiscard]] std::optional<UserModel> storedUser() const { return container()->read(userProvider); }
    // The record as a fresh start reads it from the disk.
    [[nodiscard]] std::optional<UserModel> userOnDisk() const
    {
        BoxStore store(m_dir.path());
        ManualTimeSource clock(time.now());
        state::ProviderContainer fresh(&clock);
        fresh.overrideWithValue(userBoxProvider, store.openBox(QStringLiteral("userBox")));
        return fresh.read(userProvider);
    }
    // The box's folder moved aside with its file, and a plain file put in its place: every write
    // of the user box fails (whoever runs the test) and what was stored stays as it was.
    bool breakTheBox() const
    {
        QFile blocker(m_dir.path());
        return QDir().rename(m_dir.path(), m_dir.path() + QStringLiteral(".aside")) &&
            blocker.open(QIODevice::WriteOnly);
    }
    bool mendTheBox() const
    {
        return QFile::remove(m_dir.path()) && QDir().rename(m_dir.path() + QStringLiteral(".aside"), m_dir.path());
    }
    // What a failing write of the box says on this platform, as the app shows it.
    static QString brokenBoxText() { return QStringLiteral("Could not sign out: Not a directory"); }
    // A request of the test's own through the app's client, answered (see round_trip.h).
    [[nodiscard]] bool roundTrip() const { return test::roundTrip(*container()->read(httpClientProvider)); }

    [[nodiscard]] QQuickItem *item(const QString &name) const { return findItem(window(), name); }
    // The first visible item of that name on the top page, searched along the visual tree
    // (delegates of views are not QObject children of the page).
    [[nodiscard]] QQuickItem *onPage(const QString &name) const { return visualChild(topPage(), name); }
    static QQuickItem *visualChild(QQuickItem *root, const QString &name)
    {
        if (!root)
            return nullptr;
        for (auto *child : root->childItems()) {
            if (!child->isVisible())
                continue;
            if (child->objectName() == name)
                return child;
            if (auto *found = visualChild(child, name))
                return found;
        }
        return nullptr;
    }
    // The objects of a type that items of the window hold, along the visual tree (a page that a
    // Loader made is not a QObject child of the window).
    template<typename T>
    [[nodiscard]] QList<T *> held(const QString &name = {}) const
    {
        QList<T *> found;
        const std::function<void(QQuickItem *)> walk = [&](QQuickItem *item) {
            auto *self = qobject_cast<T *>(item);
            if (self && (name.isEmpty() || self->objectName() == name) && !found.contains(self))
                found << self;
            for (auto *child : item->children()) {
                auto *object = qobject_cast<T *>(child);
                if (object && (name.isEmpty() || object->objectName() == name) && !found.contains(object))
                    found << object;
            }
            for (auto *child : item->childItems())
                walk(child);
        };
        QQuickItem *root = window()->contentItem();
        while (root->parentItem())
            root = root->parentItem();
        walk(root);
        for (auto *child : window()->findChildren<T *>(name))
            if (!found.contains(child))
                found << child;
        return found;
    }
    // The list on screen. The dashboard keeps every tab's list in its swipe view: the shown one is
    // the current tab's, once the swipe has brought it to the window's left edge.
    [[nodiscard]] QQuickItem *restingList() const
    {
        auto *pages = onPage(QStringLiteral("dashboardPages"));
        if (!pages)
            return onPage(QStringLiteral("slotList"));
        auto *current = pages ? pages->property("currentItem").value<QQuickItem *>() : nullptr;
        auto *list = visualChild(current, QStringLiteral("slotList"));
        return list && qAbs(list->mapToScene({0, 0}).x()) < 0.5 ? list : nullptr;
    }
    bool click(const QString &name) const { return testing::click(onPage(name)); }
    // The text input inside a TextFieldWidget.
    [[nodiscard]] QQuickItem *input(const QString &field) const
    {
        auto *outer = onPage(field);
        return outer ? outer->findChild<QQuickItem *>(QStringLiteral("textInput")) : nullptr;
    }
    void typeInto(QQuickItem *target, const QString &text) const { testing::type(target, text); }
    void erase(QQuickItem *target, int count) const
    {
        target->forceActiveFocus();
        QTest::keyClick(window(), Qt::Key_End);
        for (int i = 0; i < count; ++i)
            QTest::keyClick(window(), Qt::Key_Backspace);
    }
    [[nodiscard]] QString text(const QString &name) const
    {
        auto *found = onPage(name);
        return found ? found->property("text").toString() : QStringLiteral("<no %1>").arg(name);
    }

    // What the snack bar and the toast show now; empty when none is shown.
    [[nodiscard]] QString snackBar() const
    {
        auto *snack = item(QStringLiteral("snackBar"));
        return snack ? snack->property("message").toString() : QString();
    }
    [[nodiscard]] QString toast() const
    {
        auto *label = item(QStringLiteral("toastText"));
        return label && container()->read(toastProvider)->showing() ? label->property("text").toString() : QString();
    }
    void clearFeedback() const
    {
        container()->read(snackBarProvider)->clear();
        container()->read(toastProvider)->clear();
    }

    // Saves the window when SOLVANTA_SHOT_DIR is set, for looking at a screen a test reached.
    void shot(const QString &name) const
    {
        const QString dir = qEnvironmentVariable("SOLVANTA_SHOT_DIR");
        if (dir.isEmpty())
            return;
        QTest::qWait(400); // let transitions settle
        window()->grabWindow().save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
    }

    // The titles (or another property) of the dialogs open on screen, the newest last.
    [[nodiscard]] QStringList dialogs(const char *property = "title") const
    {
        QStringList texts;
        for (auto *dialog : held<QObject>(QStringLiteral("confirmDialog"))) {
            if (dialog->property("visible").toBool() && dialog->property("opened").toBool())
                texts << dialog->property("model").value<QObject *>()->property(property).toString();
        }
        return texts;
    }
    // The dialogs on screen, closing ones included: their barrier takes clicks until they are gone.
    [[nodiscard]] qsizetype dialogsShown() const
    {
        const auto all = held<QObject>(QStringLiteral("confirmDialog"));
        return std::count_if(all.begin(), all.end(), [](QObject *d) { return d->property("visible").toBool(); });
    }
    [[nodiscard]] bool dialogsGone() const { return dialogsShown() == 0; }
    // Presses a dialog's action ("No", "Yes", "OK") once a dialog offering it is open.
    [[nodiscard]] bool answer(const QString &action) const
    {
        const QString name = QStringLiteral("dialogAction_") + action;
        return QTest::qWaitFor([&] { return item(name) && !dialogs().isEmpty(); }) && testing::click(item(name));
    }

    // Waits until the page on top is `name` and no other page of that screen lingers.
    [[nodiscard]] bool waitForPage(const QString &name) const
    {
        const bool ok = QTest::qWaitFor([&] { return page() == name && !routeStack()->property("busy").toBool(); });
        if (!ok)
            qWarning() << "waiting for" << name << "on" << page() << stack();
        return ok;
    }

private:
    static ManualTimeSource *lastingClock()
    {
        static std::vector<std::unique_ptr<ManualTimeSource>> clocks;
        clocks.push_back(std::make_unique<ManualTimeSource>(QDateTime(QDate(2025, 1, 5), QTime(10, 0))));
        return clocks.back().get();
    }

    QString m_baseUrl;
    QTemporaryDir m_dir;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    std::unique_ptr<Startup> m_startup;
};

} // namespace solvanta::testing

/*
 * Starts the whole app in a QML engine over a fresh temporary directory and a manual clock. It
 * then checks where the splash leads, what the first frame holds, how content scales, when the
 * feedback hosts are made and how the sign-out dialog behaves. Before each test, init wipes the
 * directory and makes a new clock. storeUser, when used, writes a user into that directory's
 * userBox through a separate container before start, so the app finds it at launch. start builds
 * the engine and Startup, prepares it, hands the container to the probe and loads the QML; cleanup
 * then drops the engine before the Startup.
 */
#include "app/startup.h"
#include "core/routes/app_router.h"
#include "core/time/time_source.h"
#include "global/helper/box_store.h"
#include "global/pod/internet_checker_pod.h"
#include "global/user/user_notifier.h"
#include "probe_target.h"
#include "test_main.h"
#include "ui_driver.h"
#include "utils/extensions/app_toast.h"
#include "utils/extensions/message_queue.h"

#include <QFontDatabase>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickStyle>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <algorithm>

using namespace solvanta;
using namespace solvanta::testing;
using namespace std::chrono_literals;

class TstAppStart : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Never freed: requests of a finished test may still wait on their clock.
    ManualTimeSource *m_time = nullptr;
    // Reset before m_startup in cleanup, so the loaded QML is torn down while the Startup it came
    // from still exists.
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    std::unique_ptr<Startup> m_startup;
    // Checked to be listening once in initTestCase. It is reused across tests and handed to each
    // new container by start.
    test::ProbeTarget m_probe;

    // The probe goes into the container after prepare and before load, so it is in place before
    // any QML runs. A failed QVERIFY here only leaves start, so callers check currentTestFailed
    // afterwards.
    void start()
    {
        m_engine = std::make_unique<QQmlApplicationEngine>();
        m_startup = std::make_unique<Startup>(Startup::Options{m_dir.path(), m_time});
        m_startup->prepare();
        m_probe.useIn(*m_startup->container());
        QVERIFY(m_startup->load(*m_engine));
        QVERIFY(QTest::qWaitForWindowExposed(appWindow(*m_engine)));
    }
    AppRouter *router() { return m_startup->container()->read(appRouterProvider).get(); }

    // Writes through its own BoxStore and container over the same directory. isLogin decides
    // whether the launch goes to the dashboard or to the user-type screen.
    void storeUser(bool isLogin)
    {
        BoxStore store(m_dir.path());
        store.init();
        state::ProviderContainer container(m_time);
        container.overrideWithValue(userBoxProvider, store.openBox(QStringLiteral("userBox")));
        UserModel user;
        user.isLogin = isLogin;
        user.userType = QStringLiteral("T");
        user.staffName = QStringLiteral("Anita Rao");
        QVERIFY(container.notifier(userProvider)->saveUser(user));
    }

private Q_SLOTS:
    void initTestCase()
    {
        QQuickStyle::setStyle(QStringLiteral("Material"));
        QVERIFY(m_probe.isListening());
    }
    // Removing and recreating the directory means each test starts with no stored user unless it
    // calls storeUser.
    void init()
    {
        QVERIFY(m_dir.isValid());
        QDir(m_dir.path()).removeRecursively();
        QDir().mkpath(m_dir.path());
        m_time = new ManualTimeSource(QDateTime(QDate(2025, 1, 5), QTime(10, 0)));
    }
    void cleanup()
    {
        m_engine.reset();
        m_startup.reset();
    }

    void withoutStoredUserSplashLeadsToUserTypeAndBackLeavesTheApp()
    {
        start();
        if (QTest::currentTestFailed())
            return;
        auto *window = appWindow(*m_engine);
        QCOMPARE(window->title(), QStringLiteral("Solvanta"));
        QCOMPARE(window->width(), 420);
        QCOMPARE(currentPage(window), QStringLiteral("SplashScreen"));
        auto *logo = findItem(window, QStringLiteral("splashLogo"));
        QVERIFY(logo);
        // The logo is a quarter of the window height, rounded to thousandths; a window 801 high
        // gives 200.25.
        QCOMPARE(logo->height(), qRound(window->height() / 4.0 * 1000) / 1000.0);

        // The splash lasts exactly 3 seconds of the manual clock: still showing at 2900 ms, and
        // replaced once the last 100 ms pass.
        m_time->advance(2900ms);
        QCOMPARE(currentPage(window), QStringLiteral("SplashScreen"));
        m_time->advance(100ms);
        QCOMPARE(router()->stackNames(), QStringList{"UserTypeRoute"});
        QTRY_COMPARE(currentPage(window), QStringLiteral("UserTypeScreen"));

        QSignalSpy quit(m_engine.get(), &QQmlEngine::quit);
        // Escape pops the only route, leaving depth 0, and the engine's quit signal fires exactly
        // once.
        QTest::keyClick(window, Qt::Key_Escape);
        QCOMPARE(router()->depth(), 0);
        QCOMPARE(quit.size(), 1);
    }

    void storedSignedInUserLeadsToDashboardWithNothingBelow()
    {
        storeUser(true);
        start();
        if (QTest::currentTestFailed())
            return;
        m_time->advance(3s);
        // A stored signed-in user goes straight to the dashboard, with no user-type route beneath
        // it.
        QCOMPARE(router()->stackNames(), QStringList{"DashboardRoute"});
        QTRY_COMPARE(currentPage(appWindow(*m_engine)), QStringLiteral("DashboardScreen"));
    }

    void storedSignedOutUserLeadsToUserType()
    {
        storeUser(false);
        start();
        if (QTest::currentTestFailed())
            return;
        m_time->advance(3s);
        QCOMPARE(router()->stackNames(), QStringList{"UserTypeRoute"});
    }

    // Repeats start step by step but stops before the window is exposed, so it can check what
    // exists before the first frame.
    void whatTheSplashDoesNotShowComesAfterItsFirstFrame()
    {
        m_engine = std::make_unique<QQmlApplicationEngine>();
        m_startup = std::make_unique<Startup>(Startup::Options{m_dir.path(), m_time});
        m_startup->prepare();
        m_probe.useIn(*m_startup->container());
        QVERIFY(m_startup->load(*m_engine));
        auto *window = appWindow(*m_engine);
        // Made with the root: the splash with its logo, and the banner's progress bar until the
        // first status.
        QCOMPARE(currentPage(window), QStringLiteral("SplashScreen"));
        auto *logo = findItem(window, QStringLiteral("splashLogo"));
        QVERIFY(logo);
        QCOMPARE(logo->property("status").toInt(), 1); // Image.Ready
        QCOMPARE(logo->property("sourceSize").toSize(), QSize(256, 256));
        QVERIFY(findItem(window, QStringLiteral("noInternetProgress"))->isVisible());
        // Not yet: the probes and the icon font.
        QVERIFY(!m_startup->container()->exists(connectivityCheckerPod));

        // The spy is attached before exposure, so the pod appearing only after at least one
        // swapped frame is what is shown.
        QSignalSpy frames(window, &QQuickWindow::frameSwapped);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QTRY_VERIFY(m_startup->container()->exists(connectivityCheckerPod));
        QVERIFY(!frames.empty());
        QVERIFY(QFontDatabase::families().contains(QStringLiteral("Material Icons")));
        QCOMPARE(currentPage(window), QStringLiteral("SplashScreen"));
        // Nor the feedback hosts, or the banner's message row, until there is something to show.
        for (const char *name : {"snackBar", "warningBar", "toast", "noInternetBanner"})
            QVERIFY2(!window->findChild<QQuickItem *>(QLatin1String(name)), name);
    }

    void theFirstMessageMakesTheFeedbackHostsAndStillEntersAnimated()
    {
        start();
        if (QTest::currentTestFailed())
            return;
        auto *window = appWindow(*m_engine);
        QVERIFY(!window->findChild<QQuickItem *>(QStringLiteral("toast")));
        m_startup->container()->read(toastProvider)->show(QStringLiteral("first"));
        auto *toast = window->findChild<QQuickItem *>(QStringLiteral("toast"));
        QVERIFY(toast);
        for (const char *host : {"snackBar", "warningBar"})
            QVERIFY2(window->findChild<QQuickItem *>(QLatin1String(host)), host);
        // It fades in through values between 0 and 1, as every later toast does.
        QCOMPARE(toast->opacity(), 0.0);
        // Records every opacity step; at least one must lie strictly between 0 and 1 to prove a
        // fade rather than a jump.
        QList<qreal> seen;
        connect(toast, &QQuickItem::opacityChanged, this, [&] { seen << toast->opacity(); });
        QTRY_COMPARE(toast->opacity(), 1.0);
        QVERIFY2(std::any_of(seen.cbegin(), seen.cend(), [](qreal o) { return o > 0 && o < 1; }),
                 "the first toast appeared without fading in");
    }

    void contentIsLaidOutAtTheBreakpointWidthAndScaled()
    {
        start();
        if (QTest::currentTestFailed())
            return;
        auto *window = appWindow(*m_engine);
        auto *content = findItem(window, QStringLiteral("responsiveContent"));
        QVERIFY(content);
        window->resize(360, 800);
        // A 360-wide window lays content out at 420 and scales it by 360/420 ≈ 0.857. At 600 it
        // lays out at 800 and scales by 600/800 = 0.75.
        QTRY_COMPARE(content->width(), 420.0);
        QTRY_COMPARE(content->scale(), 360.0 / 420.0);
        window->resize(600, 800);
        QTRY_COMPARE(content->width(), 800.0);
        QTRY_COMPARE(content->scale(), 0.75);
    }

    void signOutDialogClearsTheUserAndStartsOver()
    {
        storeUser(true);
        start();
        if (QTest::currentTestFailed())
            return;
        m_time->advance(3s);
        auto *window = appWindow(*m_engine);
        QTRY_COMPARE(currentPage(window), QStringLiteral("DashboardScreen"));
        QVERIFY(click(findItem(window, QStringLiteral("logoutButton"))));
        QTRY_VERIFY(findItem(window, QStringLiteral("dialogAction_No")));
        // "No" closes the dialog and keeps the user.
        QVERIFY(click(findItem(window, QStringLiteral("dialogAction_No"))));
        QTRY_VERIFY(!findItem(window, QStringLiteral("dialogAction_No")));
        QVERIFY(m_startup->container()->read(userProvider));

        QVERIFY(click(findItem(window, QStringLiteral("logoutButton"))));
        QTRY_VERIFY(findItem(window, QStringLiteral("dialogAction_Yes")));
        QVERIFY(click(findItem(window, QStringLiteral("dialogAction_Yes"))));
        // Checked right after the click with no wait, so "Yes" must replace the stack with the
        // user-type route synchronously.
        QCOMPARE(router()->stackNames(), QStringList{"UserTypeRoute"});
        QVERIFY(!m_startup->container()->read(userProvider));
    }
};

SOLVANTA_TEST(TstAppStart)
#include "tst_app_start.moc"

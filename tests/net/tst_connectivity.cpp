// Connectivity: the checker, internetCheckerPod and the banner over a page, with a loopback probe server.

#include "test_main.h"
#include "test_server.h"

#include "core/state/providers.h"
#include "core/time/time_source.h"
#include "global/helper/app_scope.h"
#include "global/pod/internet_checker_pod.h"
#include "global/pod/no_internet_model.h"

#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

using namespace solvanta;
using namespace solvanta::test;
using namespace std::chrono_literals;

namespace {
using Status = state::AsyncValue<ConnectivityStatus>;

// Loading is checked before the error and the error before the value, and the last line
// dereferences value() unchecked, so a value must be present when neither of the first two holds.
QString describe(const Status &value)
{
    if (value.isLoading())
        return QStringLiteral("loading");
    if (value.error())
        return QStringLiteral("error: ") + value.error()->message;
    return toString(*value.value());
}
} // namespace

class ConnectivityTest : public QObject
{
    Q_OBJECT

private:
    // One manual clock shared by checkers and containers: probe periods and time-outs fire only
    // when a test calls advance, never on real time.
    ManualTimeSource m_time{QDateTime(QDate(2025, 1, 5), QTime(10, 0))};

    // Swaps the real checker in the container for one on the given endpoints and the manual clock.
    // Each test calls this before anything reads internetCheckerPod.
    void useProbe(state::ProviderContainer &container, const QList<ProbeEndpoint> &endpoints)
    {
        container.overrideWithValue(connectivityCheckerPod, std::make_shared<ConnectivityChecker>(endpoints, m_time));
    }

private Q_SLOTS:
    void endpointsParse()
    {
        // Entries are split on commas with spaces trimmed and IPv6 brackets removed. Entries with
        // no port, an empty host, a non-numeric port or a port above 65535 are dropped, and the
        // rest keep their order.
        const auto endpoints = ConnectivityChecker::parseEndpoints(
            QStringLiteral("127.0.0.1:8787, [::1]:9000,localhost:1,nohost,bad:port,:80,x:70000"));
        QCOMPARE(endpoints, (QList<ProbeEndpoint>{{"127.0.0.1", 8787}, {"::1", 9000}, {"localhost", 1}}));
    }

    void statusFollowsTheProbeServerAndDropsRepeats()
    {
        TestServer probe;
        QVERIFY(probe.listen());
        RefusedPort refused;
        QVERIFY(refused.isValid());
        state::ProviderContainer container(&m_time);
        // One endpoint listens and one refuses, and the status still comes out connected.
        useProbe(container, {{"127.0.0.1", probe.port()}, {"127.0.0.1", refused.port()}});

        const auto checker = container.read(connectivityCheckerPod);
        // Counts finished probe rounds, so the test can wait for each round even when nothing new
        // is published.
        QSignalSpy rounds(checker.get(), &ConnectivityChecker::roundFinished);
        QStringList seen;
        // Read through the subscription: a rebuild notifies while the provider is still building.
        state::ProviderSubscription subscription;
        // The callback appends each published value in its text form, building the history the
        // assertions below check.
        subscription = container.listen(internetCheckerPod, [&] {
            seen << describe(decltype(internetCheckerPod)::valueOf(*subscription.element()));
        });
        // Right after the first read no round has finished, so the value is still loading.
        QCOMPARE(describe(container.read(internetCheckerPod)), QStringLiteral("loading"));
        QTRY_COMPARE(seen, QStringList{"InternetConnectionStatus.connected"});

        // Further checks with the same outcome publish nothing.
        for (int round = 2; round <= 3; ++round) {
            // Each 5 s of manual time starts one more round. Three rounds make three connections
            // to the probe, but the unchanged status adds nothing to the history.
            m_time.advance(5s);
            QTRY_COMPARE(rounds.count(), round);
        }
        QCOMPARE(probe.connectionCount(), 3);
        QCOMPARE(seen, QStringList{"InternetConnectionStatus.connected"});

        // With the probe server stopped and the other port refused, the next round publishes
        // disconnected.
        probe.stop();
        m_time.advance(5s);
        QTRY_COMPARE(rounds.count(), 4);
        QCOMPARE(seen.last(), QStringLiteral("InternetConnectionStatus.disconnected"));

        // Looking it up afresh shows loading, then the status again.
        container.invalidate(internetCheckerPod);
        // The loading value is published synchronously during invalidate, before any new round
        // finishes.
        QCOMPARE(seen.last(), QStringLiteral("loading"));
        QTRY_COMPARE(seen.last(), QStringLiteral("InternetConnectionStatus.disconnected"));

        // Unwatched, the checker stops probing.
        subscription.close();
        // Closing the only subscription leaves the checker with no listeners.
        QCOMPARE(checker->listenerCount(), 0);
    }

    void probeTimesOutAfterThreeSeconds()
    {
        StalledListener stalled;
        // Skipped, not failed, where the machine cannot provide a listener whose connections
        // stall.
        if (!stalled.isValid())
            QSKIP("needs a listener whose connects stall");
        ConnectivityChecker checker({{"127.0.0.1", stalled.port()}}, m_time);
        std::optional<ConnectivityStatus> result;
        checker.checkOnce([&](ConnectivityStatus status) { result = status; }, [](const QString &) {});
        // A probe started later to a listening port has its answer first: the stalled one is still
        // waiting, not merely slower.
        TestServer live;
        QVERIFY(live.listen());
        ConnectivityChecker later({{"127.0.0.1", live.port()}}, m_time);
        std::optional<ConnectivityStatus> laterResult;
        later.checkOnce([&](ConnectivityStatus status) { laterResult = status; }, [](const QString &) {});
        QTRY_COMPARE(live.connectionCount(), 1);
        QTRY_VERIFY(laterResult == ConnectivityStatus::Connected);
        QVERIFY(!result);
        // At 2999 ms of manual time there is still no answer, and 1 ms more gives Disconnected, so
        // the probe time-out is exactly 3 s on the injected clock.
        m_time.advance(2999ms);
        QVERIFY(!result);
        m_time.advance(1ms);
        QVERIFY(result == ConnectivityStatus::Disconnected);
    }

    void failedCheckAndSwitchedOff()
    {
        {
            state::ProviderContainer container(&m_time);
            useProbe(container, {});
            NoInternetModel model;
            model.attachTo(container);
            // With no endpoints the model first shows Checking, then Failed with the reason in its
            // message and "Retry" as its action.
            QCOMPARE(model.shown(), NoInternetModel::Checking);
            QTRY_COMPARE(model.shown(), NoInternetModel::Failed);
            QCOMPARE(model.message(),
                     QStringLiteral("Unable to check internet due to no probe endpoints are configured"));
            QCOMPARE(model.actionText(), QStringLiteral("Retry"));
        }
        state::ProviderContainer container(&m_time);
        // With the checker switched off, the status is connected at once, with no loading step and
        // no probing, even with no endpoints.
        container.overrideWithValue(enableInternetCheckerPod, false);
        useProbe(container, {});
        QCOMPARE(describe(container.read(internetCheckerPod)), QStringLiteral("InternetConnectionStatus.connected"));
    }

    void bannerOverAPage()
    {
        TestServer probe;
        QVERIFY(probe.listen());
        state::ProviderContainer container(&m_time);
        useProbe(container, {{"127.0.0.1", probe.port()}});

        QQmlApplicationEngine engine;
        // The engine is given this container before any QML is loaded.
        AppScope::install(&engine, &container);
        engine.addImportPath(QStringLiteral("qrc:/"));
        // A full-window button with the objectName "pageButton" is wrapped in
        // MonitorConnectionView, so the tests can see whether clicks still reach the page under
        // the banner.
        engine.loadData(
            "\n            import QtQuick\n            import QtQuick.Controls\n            import Solvanta\n          "
            "  Window {\n                width: 400; height: 600; visible: true\n                MonitorConnectionView "
            "{\n                    anchors.fill: parent\n                    Button { objectName: \"pageButton\"; "
            "text: \"page\"; anchors.fill: parent }\n                }\n            }");
        QCOMPARE(engine.rootObjects().size(), 1);
        auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().first());
        QVERIFY(QTest::qWaitForWindowExposed(window));
        auto *banner = window->findChild<QQuickItem *>(QStringLiteral("defaultNoInternetWidget"));
        auto *progress = window->findChild<QQuickItem *>(QStringLiteral("noInternetProgress"));
        auto *page = window->findChild<QQuickItem *>(QStringLiteral("pageButton"));
        QVERIFY(banner && progress && page);
        QSignalSpy pageClicks(page, SIGNAL(clicked()));

        // Connected: no banner at all, and its message row is not even made.
        QTRY_COMPARE(banner->implicitHeight(), 0.0);
        QVERIFY(!progress->isVisible());
        QVERIFY(!window->findChild<QQuickItem *>(QStringLiteral("noInternetText")));

        // Offline: the banner appears within one check period.
        probe.stop();
        m_time.advance(5s);
        // Lets the round started by the advance run before polling for the banner's text item,
        // which is only created once offline.
        QCoreApplication::processEvents();
        QQuickItem *text = nullptr;
        QTRY_VERIFY((text = window->findChild<QQuickItem *>(QStringLiteral("noInternetText"))));
        QTRY_COMPARE(text->property("text").toString(), QStringLiteral("No internet available"));
        QTRY_VERIFY(text->isVisible());
        QVERIFY(banner->implicitHeight() > 0);
        // The banner grows over 2 s on Qt Quick's own animation clock; its button is usable once grown.
        auto *slot = window->findChild<QQuickItem *>(QStringLiteral("connectivityBannerSlot"));
        // Right after appearing, the slot is shorter than the banner's implicit height, so it is
        // still growing. The 5000 ms wait is real time because this animation does not follow the
        // manual clock.
        QVERIFY(slot && slot->height() < banner->implicitHeight());
        QTRY_COMPARE_WITH_TIMEOUT(slot->height(), banner->implicitHeight(), 5000);
        auto *ok = window->findChild<QQuickItem *>(QStringLiteral("noInternetOkButton"));
        QVERIFY(ok && ok->isVisible());
        QCOMPARE(ok->property("text").toString(), QStringLiteral("OK"));

        // The page still takes clicks, above the banner and through its text.
        QTest::mouseClick(window, Qt::LeftButton, {}, QPoint(200, 100));
        QTRY_COMPARE(pageClicks.count(), 1);
        // Clicks 4 px into the message text, halfway down, to show the text does not swallow
        // clicks meant for the page.
        const QPointF onText = text->mapToScene(QPointF(4, text->height() / 2));
        QTest::mouseClick(window, Qt::LeftButton, {}, onText.toPoint());
        QTRY_COMPARE(pageClicks.count(), 2);

        // "OK" looks the status up afresh: the progress bar, then the banner again.
        const QPointF onOk = ok->mapToScene(QPointF(ok->width() / 2, ok->height() / 2));
        QTest::mouseClick(window, Qt::LeftButton, {}, onOk.toPoint());
        // The click on OK is handled by the banner and does not reach the page, so the count stays
        // at 2.
        QCOMPARE(pageClicks.count(), 2);
        // Right after OK the progress bar shows and the text hides, synchronously, until the fresh
        // check publishes again.
        QVERIFY(progress->isVisible());
        QVERIFY(!text->isVisible());
        QTRY_VERIFY(text->isVisible());
        QCOMPARE(text->property("text").toString(), QStringLiteral("No internet available"));

        // Back online: the banner goes away at the next check.
        QVERIFY(probe.listen());
        m_time.advance(5s);
        // One check period after the probe listens again, the banner collapses back to zero
        // height.
        QTRY_COMPARE(banner->implicitHeight(), 0.0);
    }
};

SOLVANTA_TEST(ConnectivityTest)
#include "tst_connectivity.moc"

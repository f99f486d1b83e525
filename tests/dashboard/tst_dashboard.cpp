/*
 * Drives the whole app through Startup and a QML engine to check the dashboard screen: its tabs,
 * title, actions, lazily made pages, freshness line, search hand-off, back handling and drawer.
 * The five slot-list providers are replaced by elements that fetch from FakeList entries, so each
 * test decides what every list answers and when. The virtual clock's advance drives the splash and
 * the five-second polls. startOnDashboard writes a signed-in user to the box on disk, prepares
 * Startup, installs the fakes, loads the QML and waits for the dashboard. Tests read the UI
 * through objectNames found in the window and through the router.
 */
#include "app/startup.h"
#include "core/routes/app_router.h"
#include "core/time/time_source.h"
#include "global/data/executive_list_providers.h"
#include "global/data/therapist_list_providers.h"
#include "global/helper/box_store.h"
#include "global/pod/internet_checker_pod.h"
#include "global/user/user_notifier.h"
#include "probe_target.h"
#include "slot_samples.h"
#include "test_main.h"
#include "ui_driver.h"
#include "utils/extensions/cache_extension.h"

#include <QAccessible>
#include <QJsonDocument>
#include <QQuickStyle>
#include <QSignalSpy>
#include <QTemporaryDir>

using namespace solvanta;
using namespace solvanta::testing;
using namespace std::chrono_literals;

namespace {
using ListProvider = state::FutureProvider<AllotedSlotResponseModel>;

// A list source the test controls: each fetch is counted and answers what `next` holds,
// or stays pending while `next` is empty.
struct FakeList {
    // Incremented as soon as a fetch starts, before it waits, so fetches still pending are counted
    // too.
    int fetches = 0;
    // Body handed to the next fetch; std::nullopt keeps new fetches pending.
    std::optional<QByteArray> next;
    // Fetches suspended while next was empty. Setting next does not wake them; the test resumes
    // them itself, as in the freshness test.
    std::vector<std::coroutine_handle<>> waiting;
};

struct PendingAwaiter {
    FakeList *list;
    // next is checked only at the moment of co_await; if it is set, the coroutine runs straight on
    // without suspending.
    bool await_ready() const noexcept { return list->next.has_value(); }
    void await_suspend(std::coroutine_handle<> h) const { list->waiting.push_back(h); }
    void await_resume() const noexcept {}
};

// Counts the fetch, waits if no body is queued, then parses the body. A body that
// AllotedSlotResponseModel::fromJson rejects, such as [], gives a failed outcome with the message
// "unreadable".
QCoro::Task<state::Outcome<AllotedSlotResponseModel>> fakeFetch(FakeList *list)
{
    ++list->fetches;
    co_await PendingAwaiter{list};
    auto model = AllotedSlotResponseModel::fromJson(*list->next);
    co_return model ? state::Outcome<AllotedSlotResponseModel>::ok(*model)
                    : state::Outcome<AllotedSlotResponseModel>::fail(QStringLiteral("unreadable"));
}

} // namespace

class TstDashboard : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Never freed: requests of a finished test may still wait on their clock.
    ManualTimeSource *m_time = nullptr;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    std::unique_ptr<Startup> m_startup;
    // Keyed by provider address. std::map keeps each entry at a fixed address, so the FakeList
    // pointers captured by the overrides stay valid until init clears the map, which happens only
    // after cleanup has destroyed the Startup holding them.
    std::map<const ListProvider *, FakeList> m_lists;
    // Probe endpoint installed into each container by startOnDashboard.
    test::ProbeTarget m_probe;
    // Off: the app takes the internet as there without probing (the splash's three virtual
    // seconds can time a real probe out).
    bool m_probing = true;

    state::ProviderContainer &container() { return *m_startup->container(); }
    AppRouter *router() { return container().read(appRouterProvider).get(); }
    QQuickWindow *window() { return appWindow(*m_engine); }

    // Writes the user into the box under the directory root that Startup is later given, so the
    // app starts signed in. The scratch container exists only for this write.
    void storeUser(const QString &type, const QString &name)
    {
        BoxStore store(m_dir.path());
        store.init();
        state::ProviderContainer scratch(m_time);
        scratch.overrideWithValue(userBoxProvider, store.openBox(QStringLiteral("userBox")));
        UserModel user;
        user.isLogin = true;
        user.userType = type;
        user.staffName = name;
        user.staffCode = QStringLiteral("S1");
        QVERIFY(scratch.notifier(userProvider)->saveUser(user));
    }

    // Starts the app signed in and lands on the dashboard, every list answered by a fake.
    void startOnDashboard(const QString &type, const QString &name,
                          const QByteArray &lists = testing::numberedSlotsJson(3))
    {
        // The order matters. The user is stored before Startup is created. The overrides are
        // installed after prepare and before load, when the QML begins reading providers.
        storeUser(type, name);
        m_engine = std::make_unique<QQmlApplicationEngine>();
        m_startup = std::make_unique<Startup>(Startup::Options{m_dir.path(), m_time});
        m_startup->prepare();
        m_probe.useIn(container());
        // Turns the internet check off so the app treats the connection as present.
        if (!m_probing)
            container().overrideWithValue(enableInternetCheckerPod, false);
        for (const ListProvider *provider :
             {&onGoingProvider, &completedSessionProvider, &allotedSlotAllTherapistProvider,
              &completedSlotAllTherapistProvider, &cancelledSlotProvider}) {
            // Creates or reuses this provider's entry and starts it with the given body.
            FakeList *list = &m_lists[provider];
            list->next = lists;
            // The two ongoing lists poll, as the real ones do.
            const bool polls = provider == &onGoingProvider || provider == &allotedSlotAllTherapistProvider;
            // Each time the container builds this provider's element, the fetch is a fakeFetch on
            // this provider's list. The polling lists also register CacheExtension::autoRefresh on
            // that ref.
            container().overrideElement(*provider, [provider, list, polls](state::ProviderContainer &c) {
                return std::make_shared<ListProvider::Element>(c, *provider, [list, polls](const state::Ref &ref) {
                    if (polls)
                        CacheExtension::autoRefresh(ref);
                    return fakeFetch(list);
                });
            });
        }
        QVERIFY(m_startup->load(*m_engine));
        // Three virtual seconds carry the app past the splash.
        m_time->advance(3s);
        QTRY_COMPARE(currentPage(window()), QStringLiteral("DashboardScreen"));
    }

    // Reads the labels of tab_0 to tab_2, skipping absent tabs, so a therapist's dashboard yields
    // two labels.
    QStringList tabLabels()
    {
        QStringList labels;
        for (int i = 0; i < 3; ++i) {
            if (auto *tab = findItem(window(), QStringLiteral("tab_%1").arg(i)))
                labels << tab->property("text").toString();
        }
        return labels;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Set once for the test class, before any engine exists.
        QQuickStyle::setStyle(QStringLiteral("Material"));
        QVERIFY(m_probe.isListening());
    }
    void init()
    {
        QDir(m_dir.path()).removeRecursively();
        QDir().mkpath(m_dir.path());
        m_time = new ManualTimeSource(QDateTime(QDate(2025, 1, 5), QTime(10, 0)));
        // A new clock and empty fake lists for each test; probing defaults to on.
        m_lists.clear();
        m_probing = true;
    }
    void cleanup()
    {
        // The engine is destroyed first, so the QML goes away before the Startup that built its
        // container.
        m_engine.reset();
        m_startup.reset();
    }

    void tabsTitleAndActionsByUserType_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("tabs");
        QTest::addColumn<bool>("search");
        // Type T shows the staff name as title and two tabs. Type E and any other type show the
        // clock's date and three tabs, and only E gets the search button. Each count is 3, from
        // the default three-slot body.
        QTest::newRow("therapist") << "T"
                                   << "Anita Sharma"
                                   << "Anita Sharma" << QStringList{"ONGOING(3)", "COMPLETED(3)"} << false;
        QTest::newRow("therapist without name") << "T"
                                                << ""
                                                << "" << QStringList{"ONGOING(3)", "COMPLETED(3)"} << false;
        QTest::newRow("executive") << "E"
                                   << "Meera Kapoor"
                                   << "2025-01-05" << QStringList{"ONGOING(3)", "COMPLETED(3)", "CANCELLED(3)"} << true;
        QTest::newRow("other type") << "X"
                                    << "Someone"
                                    << "2025-01-05" << QStringList{"ONGOING(3)", "COMPLETED(3)", "CANCELLED(3)"}
                                    << false;
    }
    void tabsTitleAndActionsByUserType()
    {
        QFETCH(QString, type);
        QFETCH(QString, name);
        QFETCH(QString, title);
        QFETCH(QStringList, tabs);
        QFETCH(bool, search);
        startOnDashboard(type, name);
        QCOMPARE(findItem(window(), QStringLiteral("dashboardTitle"))->property("text").toString(), title);
        QTRY_COMPARE(tabLabels(), tabs);
        QCOMPARE(findItem(window(), QStringLiteral("searchButton")) != nullptr, search);
        QVERIFY(findItem(window(), QStringLiteral("logoutButton")));
        // Only the user type's own lists are fetched and kept alive.
        const bool therapist = type == QStringLiteral("T");
        // For a therapist, only its own two lists are fetched, once each. For every other type,
        // its own lists are not fetched and the other three are fetched once each.
        for (auto &[provider, list] : m_lists) {
            const bool own = provider == &onGoingProvider || provider == &completedSessionProvider;
            QCOMPARE(list.fetches, own == therapist ? 1 : 0);
        }
    }

    void emptyAndAbsentListsBothCountZero_data()
    {
        QTest::addColumn<QByteArray>("body");
        // A present but empty AllotSlots array and a missing one must both count zero.
        QTest::newRow("empty") << QByteArray("{\"AllotSlots\": []}");
        QTest::newRow("absent") << QByteArray("{}");
    }
    void emptyAndAbsentListsBothCountZero()
    {
        QFETCH(QByteArray, body);
        startOnDashboard(QStringLiteral("T"), QStringLiteral("Anita"), body);
        QTRY_COMPARE(tabLabels().value(0), QStringLiteral("ONGOING(0)"));
    }

    // A list that never had data shows no count, loading or failed; once it has data, a failed
    // refresh (the service went away) keeps its cards and count instead of the error view.
    void failedRefreshKeepsDataAndCount()
    {
        // Every list starts unreadable. The cancelled list is then set to never answer and
        // invalidated, so it is loading. All three tabs show no count, and the error view appears.
        m_probing = false;
        startOnDashboard(QStringLiteral("E"), QStringLiteral("Meera"), QByteArray("[]")); // unreadable
        m_lists[&cancelledSlotProvider].next.reset();                                     // never answers
        container().invalidate(cancelledSlotProvider);
        QTRY_COMPARE(tabLabels(), (QStringList{"ONGOING", "COMPLETED", "CANCELLED"}));
        QTRY_VERIFY(findItem(window(), QStringLiteral("errorView")));

        FakeList &board = m_lists[&allotedSlotAllTherapistProvider];
        // The next five-second poll of the executive's ongoing board gets three slots, giving a
        // count and cards.
        board.next = testing::numberedSlotsJson(3);
        m_time->advance(5s);
        QTRY_COMPARE(tabLabels().value(0), QStringLiteral("ONGOING(3)"));
        QTRY_VERIFY(findItem(window(), QStringLiteral("slotCard_2")));

        // The following poll fails again. It is fetched exactly once more, but the count, cards
        // and missing error view stay as before.
        board.next = QByteArray("[]");
        const int fetches = board.fetches;
        m_time->advance(5s);
        QCOMPARE(board.fetches, fetches + 1);
        QCOMPARE(tabLabels().value(0), QStringLiteral("ONGOING(3)"));
        QVERIFY(findItem(window(), QStringLiteral("slotCard_2")));
        QVERIFY(!findItem(window(), QStringLiteral("errorView")));
        // 5 s at the failed poll plus 35 s more makes 40 s since the last good data, which the
        // line reports while retrying.
        m_time->advance(35s);
        QCOMPARE(findItem(window(), QStringLiteral("freshnessLine"))->property("text").toString(),
                 QStringLiteral("Not updated for 40 s — retrying"));
    }

    void tabPagesAreMadeWhenFirstShownOrSwipedTowards()
    {
        startOnDashboard(QStringLiteral("E"), QStringLiteral("Meera"));
        auto *pages = findItem(window(), QStringLiteral("dashboardPages"));
        // Asks the pages view for its loader at index and reports whether that loader has created
        // its item.
        const auto made = [pages](int index) {
            QQuickItem *loader = nullptr;
            QMetaObject::invokeMethod(pages, "itemAt", Q_RETURN_ARG(QQuickItem *, loader), Q_ARG(int, index));
            return loader && loader->property("item").value<QObject *>() != nullptr;
        };
        // Only the shown board is made; every tab still counts its list.
        QVERIFY(made(0));
        QVERIFY(!made(1));
        QVERIFY(!made(2));
        QCOMPARE(tabLabels().value(0), QStringLiteral("ONGOING(3)"));
        QVERIFY(tabLabels().value(1).endsWith(QStringLiteral("(3)")));
        QVERIFY(tabLabels().value(2).endsWith(QStringLiteral("(3)")));

        // A swipe shows its neighbour as soon as it moves, not once it has landed.
        auto *strip = pages->property("contentItem").value<QQuickItem *>();
        // A fast flick with negative x velocity moves the strip towards the next page. Page 1 must
        // already exist while the strip is still moving.
        QVERIFY(QMetaObject::invokeMethod(strip, "flick", Q_ARG(qreal, -3000), Q_ARG(qreal, 0)));
        QVERIFY(strip->property("moving").toBool());
        QVERIFY(made(1));
        QTRY_VERIFY(!strip->property("moving").toBool());

        // A board once made stays, with its place in the list.
        QVERIFY(click(findItem(window(), QStringLiteral("tab_0"))));
        QTRY_COMPARE(pages->property("currentIndex").toInt(), 0);
        QVERIFY(made(1));
    }

    void selectedTabStaysWhenACounterChanges_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("tab");
        // Every row selects a tab other than the first, whose count is about to change under it.
        QTest::newRow("therapist on the completed tab") << "T" << 1;
        QTest::newRow("executive on the completed tab") << "E" << 1;
        QTest::newRow("executive on the cancelled tab") << "E" << 2;
    }
    void selectedTabStaysWhenACounterChanges()
    {
        QFETCH(QString, type);
        QFETCH(int, tab);
        startOnDashboard(type, QStringLiteral("Someone"));
        auto *pages = findItem(window(), QStringLiteral("dashboardPages"));
        QVERIFY(click(findItem(window(), QStringLiteral("tab_%1").arg(tab))));
        QTRY_COMPARE(pages->property("currentIndex").toInt(), tab);
        // A poll brings one more ongoing slot, and a refresh one more of the shown tab's.
        for (auto &[provider, list] : m_lists)
            list.next = testing::numberedSlotsJson(4);
        m_time->advance(5s);
        for (auto &[provider, list] : m_lists)
            container().invalidate(*provider);
        QTRY_COMPARE(tabLabels().value(0), QStringLiteral("ONGOING(4)"));
        QTRY_VERIFY(tabLabels().value(tab).endsWith(QStringLiteral("(4)")));
        // Both the pages view and the tab bar must still be on the chosen tab after the counters
        // change.
        QCOMPARE(pages->property("currentIndex").toInt(), tab);
        QCOMPARE(findItem(window(), QStringLiteral("dashboardTabs"))->property("currentIndex").toInt(), tab);
    }

    void routeWithoutTransitionComesAndGoesAtOnce()
    {
        startOnDashboard(QStringLiteral("T"), QStringLiteral("Anita"));
        auto *stack = findItem(window(), QStringLiteral("routeStack"));
        // Leave status has no transition, so the stack is not busy at once, either pushing or
        // popping.
        router()->navigate(LeaveStatusRouteArgs{});
        QVERIFY(!stack->property("busy").toBool());
        QCOMPARE(currentPage(window()), QStringLiteral("LeaveStatusScreen"));
        router()->back();
        QVERIFY(!stack->property("busy").toBool());
        QCOMPARE(currentPage(window()), QStringLiteral("DashboardScreen"));
        // Any other route slides in and out.
        router()->navigate(ProfileRouteArgs{});
        // Profile animates, so the stack is busy right after navigate and again right after back.
        QVERIFY(stack->property("busy").toBool());
        QTRY_COMPARE(currentPage(window()), QStringLiteral("ProfileScreen"));
        router()->back();
        QVERIFY(stack->property("busy").toBool());
    }

    void ongoingListsPollEveryFiveSecondsEvenUnderAnotherScreen()
    {
        startOnDashboard(QStringLiteral("T"), QStringLiteral("Anita"));
        router()->navigate(ProfileRouteArgs{});
        QTRY_COMPARE(currentPage(window()), QStringLiteral("ProfileScreen"));
        // Two polls while another screen is on top: one initial fetch plus two makes 3 for the
        // ongoing list, while the completed list, which does not poll, stays at 1.
        m_time->advance(5s);
        m_time->advance(5s);
        QCOMPARE(m_lists[&onGoingProvider].fetches, 3);
        QCOMPARE(m_lists[&completedSessionProvider].fetches, 1);
        // A therapist asks nothing of the executive's boards, which are not theirs to read.
        QCOMPARE(m_lists[&allotedSlotAllTherapistProvider].fetches, 0);
        QCOMPARE(m_lists[&cancelledSlotProvider].fetches, 0);
    }

    // The line under the tabs: fresh, then counting, then amber while a poll hangs, and the
    // selected tab's own list.
    void freshnessLineFollowsTheSelectedList()
    {
        // With probing off, the only timing is the clock and the fake lists.
        m_probing = false;
        startOnDashboard(QStringLiteral("T"), QStringLiteral("Anita"));
        QQuickItem *line = findItem(window(), QStringLiteral("freshnessLine"));
        QVERIFY(line);
        const auto text = [line] { return line->property("text").toString(); };
        QTRY_COMPARE(text(), QStringLiteral("Updated just now"));
        FakeList &ongoing = m_lists[&onGoingProvider];
        // The next poll hangs. At 5 s it starts, making 2 fetches, and it never finishes on its
        // own.
        ongoing.next.reset();
        m_time->advance(5s);
        QCOMPARE(ongoing.fetches, 2);
        // At 9 s the text still reads just now; at 10 s it turns to an age in the first color.
        m_time->advance(4s);
        QCOMPARE(text(), QStringLiteral("Updated just now"));
        m_time->advance(1s);
        QCOMPARE(text(), QStringLiteral("Updated 10 s ago"));
        QCOMPARE(line->property("color").value<QColor>(), QColor(0xFF616161));
        // At 15 s, with the poll still pending, the text and color switch to the not-updated
        // state. No further fetch starts while one hangs, so the count stays at 2.
        m_time->advance(5s);
        QCOMPARE(text(), QStringLiteral("Not updated for 15 s — retrying"));
        QCOMPARE(line->property("color").value<QColor>(), QColor(0xFF9A5B00));
        QCOMPARE(ongoing.fetches, 2);
        // Screen readers hear the age once, when the line turns, not every second.
        const QString spoken = QAccessible::queryAccessibleInterface(line)->text(QAccessible::Name);
        QCOMPARE(spoken, QStringLiteral("Not updated for 15 seconds, retrying"));
        // 15 s plus 45 s makes a minute. The visible text moves to minutes, but the spoken name
        // stays as it was when the line turned.
        m_time->advance(45s);
        QCOMPARE(text(), QStringLiteral("Not updated for 1 min — retrying"));
        QCOMPARE(QAccessible::queryAccessibleInterface(line)->text(QAccessible::Name), spoken);

        // A slot joins (one leaving would fetch the completed list again, to tell a completion).
        ongoing.next = testing::numberedSlotsJson(4);
        // std::exchange empties the waiting list before any handle resumes, so a fetch that
        // suspends during resumption lands in the fresh list.
        for (auto handle : std::exchange(ongoing.waiting, {}))
            handle.resume();
        QTRY_COMPARE(text(), QStringLiteral("Updated just now"));
        QCOMPARE(QAccessible::queryAccessibleInterface(line)->text(QAccessible::Name), QStringLiteral("Updated"));

        // The completed tab was fetched once, at the start: it only counts.
        QVERIFY(click(findItem(window(), QStringLiteral("tab_1"))));
        // The completed list's only fetch was at the start, a minute of virtual time ago, and it
        // is shown in the first color.
        QTRY_COMPARE(text(), QStringLiteral("Updated 1 min ago"));
        QCOMPARE(line->property("color").value<QColor>(), QColor(0xFF616161));
        // A failed pull there promises no retry: it is not polled.
        FakeList &completed = m_lists[&completedSessionProvider];
        completed.next = QByteArray("[]");
        // Refreshing the completed list with an unreadable body fails. Because this list does not
        // poll, the text shows no retrying part.
        container().invalidate(completedSessionProvider);
        QTRY_COMPARE(text(), QStringLiteral("Not updated for 1 min"));
        QCOMPARE(QAccessible::queryAccessibleInterface(line)->text(QAccessible::Name),
                 QStringLiteral("Not updated for 1 minute"));
    }

    void searchWhileBoardLoadsOpensEmptyOngoingSearch()
    {
        startOnDashboard(QStringLiteral("E"), QStringLiteral("Meera"));
        // The board is refreshing with no answer; the search still receives the three slots loaded
        // before.
        m_lists[&allotedSlotAllTherapistProvider].next.reset();
        container().invalidate(allotedSlotAllTherapistProvider); // refreshing: the old list still counts
        QVERIFY(click(findItem(window(), QStringLiteral("searchButton"))));
        QCOMPARE(router()->currentRoute(), QStringLiteral("CustomOngoingSearch"));
        QCOMPARE(router()->stack().back().args.value("slots").toList().size(), 3);
        router()->back();
        QTRY_COMPARE(currentPage(window()), QStringLiteral("DashboardScreen"));

        // A board that never loaded hands over no slots.
        m_lists[&completedSlotAllTherapistProvider].next.reset();
        // Disposing the element with no body queued means the completed board starts a load that
        // never finishes. The search for that tab hands over an empty slot list.
        container().element(completedSlotAllTherapistProvider)->dispose();
        QVERIFY(click(findItem(window(), QStringLiteral("tab_1"))));
        QTRY_COMPARE(findItem(window(), QStringLiteral("dashboardPages"))->property("currentIndex").toInt(), 1);
        QVERIFY(click(findItem(window(), QStringLiteral("searchButton"))));
        QCOMPARE(router()->currentRoute(), QStringLiteral("CustomCompletedSearch"));
        QCOMPARE(router()->stack().back().args.value("slots").toList().size(), 0);
    }

    void backAsksBeforeLeaving()
    {
        startOnDashboard(QStringLiteral("T"), QStringLiteral("Anita"));
        // Counts quit requests from the engine.
        QSignalSpy quit(m_engine.get(), &QQmlEngine::quit);
        QTest::keyClick(window(), Qt::Key_Escape);
        QTRY_VERIFY(findItem(window(), QStringLiteral("dialogAction_No")));
        QVERIFY(click(findItem(window(), QStringLiteral("dialogAction_No"))));
        // Answering No leaves only the dashboard on the stack and no quit.
        QCOMPARE(router()->stackNames(), QStringList{"DashboardRoute"});
        QCOMPARE(quit.size(), 0);
        QTest::keyClick(window(), Qt::Key_Escape);
        QTRY_VERIFY(findItem(window(), QStringLiteral("dialogAction_Yes")));
        QVERIFY(click(findItem(window(), QStringLiteral("dialogAction_Yes"))));
        // Answering Yes empties the stack and requests quit once.
        QCOMPARE(router()->depth(), 0);
        QCOMPARE(quit.size(), 1);
    }

    void drawerMarksTheCurrentScreenAndNavigates()
    {
        startOnDashboard(QStringLiteral("T"), QStringLiteral("Anita Sharma"));
        QVERIFY(click(findItem(window(), QStringLiteral("menuButton"))));
        // The drawer is looked up by objectName under the dashboard page; the menu button opens
        // it.
        QTRY_VERIFY(findItem(window(), QStringLiteral("drawerTile_Dashboard")));
        auto *drawer =
            findItem(window(), QStringLiteral("DashboardScreen"))->findChild<QObject *>(QStringLiteral("drawer"));
        QVERIFY(drawer);
        QTRY_VERIFY(drawer->property("opened").toBool());
        QTRY_VERIFY(findItem(window(), QStringLiteral("drawerStaffName")));
        QCOMPARE(findItem(window(), QStringLiteral("drawerStaffName"))->property("text").toString(),
                 QStringLiteral("Anita Sharma"));
        QCOMPARE(findItem(window(), QStringLiteral("drawerTile_Dashboard"))->property("isSelected").toBool(), true);
        QVERIFY(findItem(window(), QStringLiteral("drawerTile_Session Report")));

        // The marked entry does nothing.
        QVERIFY(click(findItem(window(), QStringLiteral("drawerTile_Dashboard"))));
        QVERIFY(drawer->property("visible").toBool());
        QCOMPARE(router()->depth(), 1);

        // Another entry pushes its route above the dashboard and closes the drawer.
        QVERIFY(click(findItem(window(), QStringLiteral("drawerTile_Tomorrow Session"))));
        QCOMPARE(router()->stackNames(), (QStringList{"DashboardRoute", "TomorrowSessionRoute"}));
        QTRY_VERIFY(!drawer->property("visible").toBool());

        // "Dashboard" from a screen above returns to the dashboard page already in the stack.
        router()->navigate(DashboardRouteArgs{});
        QCOMPARE(router()->stackNames(), QStringList{"DashboardRoute"});
    }

    void executiveMenuHasSixEntries()
    {
        startOnDashboard(QStringLiteral("E"), QStringLiteral("Meera"));
        QVERIFY(click(findItem(window(), QStringLiteral("menuButton"))));
        QTRY_VERIFY(findItem(window(), QStringLiteral("drawerTile_leave Status")));
        auto *drawer =
            findItem(window(), QStringLiteral("DashboardScreen"))->findChild<QObject *>(QStringLiteral("drawer"));
        QTRY_VERIFY(drawer->property("opened").toBool());
        // The executive drawer's six entries, spelled as their objectName suffixes, including the
        // lowercase in leave Status. The therapist-only Session Report is absent.
        for (const char *title : {"Dashboard", "Profile", "Apply Leave", "Tomorrow Session", "leave Status", "Logout"})
            QVERIFY2(findItem(window(), QStringLiteral("drawerTile_") + QLatin1String(title)), title);
        QVERIFY(!findItem(window(), QStringLiteral("drawerTile_Session Report")));
        QVERIFY(click(findItem(window(), QStringLiteral("drawerTile_Apply Leave"))));
        QCOMPARE(router()->currentRoute(), QStringLiteral("ExeApplyLeaveRoute"));
    }

    void drawerLogoutAsksFirst()
    {
        startOnDashboard(QStringLiteral("T"), QStringLiteral("Anita"));
        QVERIFY(click(findItem(window(), QStringLiteral("menuButton"))));
        QTRY_VERIFY(findItem(window(), QStringLiteral("drawerTile_Logout")));
        auto *drawer =
            findItem(window(), QStringLiteral("DashboardScreen"))->findChild<QObject *>(QStringLiteral("drawer"));
        QVERIFY(drawer);
        QTRY_VERIFY(drawer->property("opened").toBool());
        // The first logout is answered No, which keeps the drawer open; the second is answered
        // Yes.
        QVERIFY(click(findItem(window(), QStringLiteral("drawerTile_Logout"))));
        QTRY_VERIFY(findItem(window(), QStringLiteral("dialogAction_No")));
        QVERIFY(click(findItem(window(), QStringLiteral("dialogAction_No"))));
        QVERIFY(drawer->property("visible").toBool());
        QVERIFY(click(findItem(window(), QStringLiteral("drawerTile_Logout"))));
        QTRY_VERIFY(findItem(window(), QStringLiteral("dialogAction_Yes")));
        QVERIFY(click(findItem(window(), QStringLiteral("dialogAction_Yes"))));
        // Logging out replaces the whole stack with the user type screen and removes the stored
        // user.
        QCOMPARE(router()->stackNames(), QStringList{"UserTypeRoute"});
        QVERIFY(!container().read(userProvider));
    }
};

SOLVANTA_TEST(TstDashboard)
#include "tst_dashboard.moc"

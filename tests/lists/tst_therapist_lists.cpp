// The therapist's ongoing and completed tabs, driven like a person against a scripted loopback server.

#include "lists_fixture.h"
#include "test_main.h"

#include "features/therapist/application/session_notifiers.h"
#include "features/therapist/presentation/dashboard_controller.h"
#include "global/data/therapist_list_providers.h"
#include "global/widgets/slot_card_layouts.h"

#include <QAccessible>
#include <QQuickStyle>
#include <QRegularExpression>

using namespace std::chrono_literals;
using namespace solvanta;
using namespace solvanta::test;

namespace {
// Leading parts of the ongoing (status A) and completed (status C) list requests for staff S1. The
// requests actually sent also end in a Session_Date, so these are used to match answers and to
// count targets by prefix.
const char *const kOngoing = "/GetAllotedSlotDetails/?User_Id=S1&Session_Status=A";
const char *const kCompleted = "/GetAllotedSlotDetails/?User_Id=S1&Session_Status=C";

// Every test slot shares the type "Speech" and the start time "10:30 AM", which the card-row
// checks below expect. Only the id, the patient name and the status vary.
QJsonObject slot(qint64 id, const char *name, const char *status)
{
    return slotJson({{"RS_Slot_Id", id},
                     {"RS_P_Name", name},
                     {"RS_Slot_Type", "Speech"},
                     {"RS_Start_Time", "10:30 AM"},
                     {"RS_Slot_Status", status}});
}
} // namespace

class TherapistListsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs once before any test, so every window the fixtures show uses the same Quick Controls
    // style.
    void initTestCase() { QQuickStyle::setStyle(QStringLiteral("Material")); }
    // Runs before every test function and data row. Any warning that matches "Binding loop
    // detected" fails the current test instead of merely being logged.
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral("Binding loop detected"))); }

    // --- rules -----------------------------------------------------------------------------------

    void sessionDialogFollowsTheExactState_data()
    {
        // An empty title means no action is offered. Matching is exact and case sensitive, so
        // "started" and a literal "null" state give no dialog.
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("title");
        QTest::newRow("started") << "Started"
                                 << "Complete";
        QTest::newRow("yet to start") << "Yet To Start"
                                      << "Start";
        QTest::newRow("lower case") << "started"
                                    << "";
        QTest::newRow("cancelled") << "Cancelled"
                                   << "";
        QTest::newRow("absent") << "null"
                                << "";
    }
    void sessionDialogFollowsTheExactState()
    {
        QFETCH(QString, state);
        QFETCH(QString, title);
        // confirmationFor is only asked about real actions. SessionAction::None is compared
        // against the empty title instead.
        const auto action = DashboardController::actionFor(state);
        QCOMPARE(action == DashboardController::SessionAction::None
                     ? QString()
                     : DashboardController::confirmationFor(action).title,
                 title);
    }

    void completedCardShowsActualTimesAndNull()
    {
        AllotSlots slot;
        slot.rsTherapistStartTime = QStringLiteral("10:02");
        slot.rsTherapistEndTime = QStringLiteral("10:47");
        // actualTimes joins the therapist start and end times with " - ". A default slot shows the
        // text null for each missing time.
        QCOMPARE(SlotCardLayouts::actualTimes(slot), QStringLiteral("10:02 - 10:47"));
        QCOMPARE(SlotCardLayouts::actualTimes(AllotSlots{}), QStringLiteral("null - null"));
    }

    // --- requests --------------------------------------------------------------------------------

    void listRequestsOnJanuary5()
    {
        ListsFixture f;
        f.answer("/GetAllotedSlotDetails", Answer::json(200, listBody({})));
        // Both handles stay alive to the end of the test, so both providers fetch at the same
        // time. That gives exactly two requests.
        auto keepOngoing = f.container->listen(onGoingProvider, [] {});
        auto keepCompleted = f.container->listen(completedSessionProvider, [] {});
        QTRY_COMPARE(f.server.requests().size(), 2);
        // Each list request carries the day as month/day/year, here January 5 2025, after the user
        // id and status. Ongoing comes before completed.
        QCOMPARE(f.targets(),
                 QList<QByteArray>({"/GetAllotedSlotDetails/?User_Id=S1&Session_Status=A&Session_Date=01/05/2025",
                                    "/GetAllotedSlotDetails/?User_Id=S1&Session_Status=C&Session_Date=01/05/2025"}));
    }

    void startAndCompleteRequests_data()
    {
        QTest::addColumn<QString>("staffCode");
        QTest::addColumn<QString>("userType");
        QTest::addColumn<qint64>("slotId");
        QTest::addColumn<bool>("complete");
        QTest::addColumn<QByteArray>("target");
        // UserId and Type come from the fixture's staff code and user type. Slot id 0 is still
        // sent, and empty or null user fields become empty parameters rather than being dropped.
        QTest::newRow("start 57") << "S1"
                                  << "T" << qint64(57) << false << QByteArray("/SessionStart/?Id=57&Type=T&UserId=S1");
        QTest::newRow("complete 57") << "S1"
                                     << "T" << qint64(57) << true
                                     << QByteArray("/SessionCompleted/?Id=57&Type=T&UserId=S1");
        QTest::newRow("slot without id") << "S1"
                                         << "T" << qint64(0) << false
                                         << QByteArray("/SessionStart/?Id=0&Type=T&UserId=S1");
        QTest::newRow("user without code or type")
            << ""
            << "" << qint64(57) << false << QByteArray("/SessionStart/?Id=57&Type=&UserId=");
        QTest::newRow("no user at all") << QString() << QString() << qint64(57) << true
                                        << QByteArray("/SessionCompleted/?Id=57&Type=&UserId=");
    }
    void startAndCompleteRequests()
    {
        QFETCH(QString, staffCode);
        QFETCH(QString, userType);
        QFETCH(qint64, slotId);
        QFETCH(bool, complete);
        QFETCH(QByteArray, target);
        ListsFixture f(staffCode, userType);
        // Answers both /SessionStart and /SessionCompleted, since both start with /Session. A JSON
        // string body is the success reply.
        f.answer("/Session", Answer::json(200, "\"Session updated\""));
        auto keepStart = f.container->listen(startSessionProvider, [] {});
        auto keepComplete = f.container->listen(completeSessionProvider, [] {});
        if (complete)
            f.container->notifier(completeSessionProvider)->completeSession(slotId);
        else
            f.container->notifier(startSessionProvider)->startSession(slotId);
        // Loading is true as soon as the notifier is called, before the server has answered.
        QVERIFY(complete ? f.container->read(completeSessionProvider).isLoading()
                         : f.container->read(startSessionProvider).isLoading());
        QTRY_COMPARE(f.server.requests().size(), 1);
        QCOMPARE(f.targets().first(), target);
        QCOMPARE(f.server.requests().first().method, QByteArray("POST"));
        // The request is a POST with an empty body; every parameter travels in the query.
        QVERIFY(f.server.requests().first().body.isEmpty());
        // Both providers must settle without an error, whichever one was used.
        QTRY_VERIFY(!f.container->read(startSessionProvider).isLoading() &&
                    !f.container->read(completeSessionProvider).isLoading());
        QVERIFY(!f.container->read(startSessionProvider).hasError() &&
                !f.container->read(completeSessionProvider).hasError());
    }

    // --- ongoing tab -----------------------------------------------------------------------------

    void ongoingCardsActOnTheFirstOnly()
    {
        ListsFixture f;
        // The copy without RS_P_Name checks that a missing name is shown as the text null.
        QJsonObject nameless = slot(60, "x", "Yet To Start");
        nameless.remove(QStringLiteral("RS_P_Name"));
        f.answer(kOngoing,
                 Answer::json(200,
                              listBody({slot(57, "Anita", "Started"), slot(58, "Bala", "Yet To Start"),
                                        slot(59, "Chitra", "started"), nameless})));
        QVERIFY(f.show(QStringLiteral("OnGoingSessionRoute")));
        QTRY_VERIFY(f.item(QStringLiteral("slotCard_3")));

        struct Expect {
            const char *title;
            QColor colour;
            const char *action;
            bool enabled;
        };
        // Only the first card decides: it is Started, so it alone offers an enabled Complete with
        // its own colour. Every later card shows a disabled Start, whatever its own state,
        // including the lower-case "started".
        const QList<Expect> expected{{"Anita", QColor(0xFF2196F3), "Complete", true},
                                     {"Bala", QColor(0xFF00BCD4), "Start", false},
                                     {"Chitra", QColor(0xFF00BCD4), "Start", false},
                                     {"null", QColor(0xFF00BCD4), "Start", false}};
        for (int i = 0; i < expected.size(); ++i) {
            auto *card = f.item(QStringLiteral("slotCard_%1").arg(i));
            QCOMPARE(f.text(f.cardPart(i, QStringLiteral("slotTitle"))), QString::fromUtf8(expected[i].title));
            QCOMPARE(card->property("cardColor").value<QColor>(), expected[i].colour);
            auto *button = f.cardPart(i, QStringLiteral("slotAction"));
            QCOMPARE(f.text(button), QString::fromUtf8(expected[i].action));
            QCOMPARE(button->isEnabled(), expected[i].enabled);
            // A screen reader hears why a card's button does nothing.
            QCOMPARE(QAccessible::queryAccessibleInterface(button)->text(QAccessible::Description).isEmpty(),
                     expected[i].enabled);
        }
        QCOMPARE(f.text(f.cardPart(0, QStringLiteral("slotRow0Left"))), QStringLiteral("Speech"));
        QCOMPARE(f.text(f.cardPart(0, QStringLiteral("slotRow1Left"))), QStringLiteral("10:30 AM"));
        // The action label is not forced to capitals; it keeps the case it was written in.
        QCOMPARE(f.cardPart(0, QStringLiteral("slotAction"))->property("font").value<QFont>().capitalization(),
                 QFont::MixedCase);

        // A disabled button does nothing when clicked: the first card's, clicked next, opens the
        // only dialog.
        QVERIFY(f.click(f.cardPart(1, QStringLiteral("slotAction"))));
        // Clicking the disabled second button first proves it opens nothing. The single dialog
        // that follows must come from the first card.
        QVERIFY(f.click(f.cardPart(0, QStringLiteral("slotAction"))));
        QTRY_VERIFY(f.dialog());
        QCOMPARE(f.dialog()->property("title").toString(), QStringLiteral("Complete"));
        // Exactly one dialog message is shown, so the earlier click did not stack a second dialog.
        QCOMPARE(f.shownCount(QStringLiteral("dialogMessage")), 1);
    }

    void otherFirstStateOffersAnInertStart()
    {
        ListsFixture f;
        // A first card in any state other than the two known ones still gets a Start label and an
        // enabled button.
        f.answer(kOngoing, Answer::json(200, listBody({slot(57, "Anita", "Cancelled")})));
        QVERIFY(f.show(QStringLiteral("OnGoingSessionRoute")));
        QTRY_VERIFY(f.cardPart(0, QStringLiteral("slotAction")));
        auto *button = f.cardPart(0, QStringLiteral("slotAction"));
        QCOMPARE(f.text(button), QStringLiteral("Start"));
        QVERIFY(button->isEnabled());
        QVERIFY(f.click(button));
        // What the click set going has run by the time a request made after it is answered.
        QVERIFY(f.roundTrip());
        QVERIFY(!f.dialog());
        // The "/Session" prefix counts both start and complete requests, so none was sent.
        QCOMPARE(f.targets("/Session").size(), 0);
    }

    void yesStartsRefetchesAndCloses()
    {
        ListsFixture f;
        f.answer(kOngoing, Answer::json(200, listBody({slot(57, "Anita", "Yet To Start")})));
        f.answer("/SessionStart", Answer::json(200, "\"Session started\""));
        QVERIFY(f.show(QStringLiteral("OnGoingSessionRoute")));
        QTRY_VERIFY(f.cardPart(0, QStringLiteral("slotAction")));
        QVERIFY(f.click(f.cardPart(0, QStringLiteral("slotAction"))));
        QTRY_VERIFY(f.dialog());
        QCOMPARE(f.dialog()->property("title").toString(), QStringLiteral("Start"));
        QCOMPARE(f.text(f.item(QStringLiteral("dialogMessage"))), QStringLiteral("Are you want to start ?"));

        // The service now reports the slot started.
        f.answer(kOngoing, Answer::json(200, listBody({slot(57, "Anita", "Started")})));
        QVERIFY(f.dialogAction(QStringLiteral("Yes")));
        QVERIFY(f.dialog()); // open while the request runs
        QTRY_VERIFY(!f.dialog());
        QCOMPARE(f.targets("/SessionStart"), QList<QByteArray>({"/SessionStart/?Id=57&Type=T&UserId=S1"}));
        // Two list fetches: the first showing of the screen and one refetch after the start
        // succeeded.
        QCOMPARE(f.targets(kOngoing).size(), 2);
        QTRY_COMPARE(f.text(f.cardPart(0, QStringLiteral("slotAction"))), QStringLiteral("Complete"));
        // A successful start raises no toast.
        QCOMPARE(f.toasts.size(), 0);
    }

    void noSendsNothing()
    {
        ListsFixture f;
        f.answer(kOngoing, Answer::json(200, listBody({slot(57, "Anita", "Started")})));
        QVERIFY(f.show(QStringLiteral("OnGoingSessionRoute")));
        QTRY_VERIFY(f.cardPart(0, QStringLiteral("slotAction")));
        QVERIFY(f.click(f.cardPart(0, QStringLiteral("slotAction"))));
        QTRY_VERIFY(f.dialog());
        QCOMPARE(f.dialog()->property("title").toString(), QStringLiteral("Complete"));
        QCOMPARE(f.text(f.item(QStringLiteral("dialogMessage"))), QStringLiteral("Are you want to complete ?"));
        // Choosing No closes the dialog without sending anything and without refetching the list,
        // so the count stays at the first fetch.
        QVERIFY(f.dialogAction(QStringLiteral("No")));
        QTRY_VERIFY(!f.dialog());
        QVERIFY(f.roundTrip());
        QCOMPARE(f.targets("/Session").size(), 0);
        QCOMPARE(f.targets(kOngoing).size(), 1);
    }

    void failedStartShowsNothing_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        // A 400 refusal and a 200 whose body is an object instead of a string both count as a
        // failed start.
        QTest::newRow("refusal") << 400 << QByteArray(R"({"Message":"Not allowed"})");
        QTest::newRow("200 with an object") << 200 << QByteArray(R"({"Result":"ok"})");
    }
    void failedStartShowsNothing()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        ListsFixture f;
        f.answer(kOngoing, Answer::json(200, listBody({slot(57, "Anita", "Yet To Start")})));
        f.answer("/SessionStart", Answer::json(status, body));
        // Keeps the start provider listened to after the dialog closes, so its error can still be
        // read.
        auto keepNotifier = f.container->listen(startSessionProvider, [] {});
        QVERIFY(f.show(QStringLiteral("OnGoingSessionRoute")));
        QTRY_VERIFY(f.cardPart(0, QStringLiteral("slotAction")));
        QVERIFY(f.click(f.cardPart(0, QStringLiteral("slotAction"))));
        QTRY_VERIFY(f.dialog());
        QVERIFY(f.dialogAction(QStringLiteral("Yes")));
        QTRY_VERIFY(!f.dialog());
        // The list is refetched even after a failure, which takes the total to two fetches.
        QTRY_COMPARE(f.targets(kOngoing).size(), 2);
        QVERIFY(f.container->read(startSessionProvider).hasError());
        // The recorded status code is the HTTP status, including 200 for the object reply.
        QCOMPARE(f.container->notifier(startSessionProvider)->lastError()->statusCode, std::optional<int>(status));
        QCOMPARE(f.text(f.cardPart(0, QStringLiteral("slotAction"))), QStringLiteral("Start"));
        QCOMPARE(f.toasts.size(), 0);
        // A failed start is silent: no toast and no snack bar, and the card still offers Start.
        QVERIFY(!f.item(QStringLiteral("snackBar")));
    }

    void requestOutlivesItsScreen()
    {
        ListsFixture f;
        f.answer(kOngoing, Answer::json(200, listBody({slot(57, "Anita", "Yet To Start")})));
        // The start reply is held back until releaseHeld, so the screen can be left while the
        // request is still running.
        f.answer("/SessionStart", Answer::held(Answer::json(200, "\"ok\"")));
        // Watched from elsewhere too, as the dashboard does, so its invalidation shows.
        auto keepList = f.container->listen(onGoingProvider, [] {});
        QVERIFY(f.show(QStringLiteral("OnGoingSessionRoute")));
        QTRY_VERIFY(f.cardPart(0, QStringLiteral("slotAction")));
        QVERIFY(f.click(f.cardPart(0, QStringLiteral("slotAction"))));
        QTRY_VERIFY(f.dialog());
        QVERIFY(f.dialogAction(QStringLiteral("Yes")));
        QTRY_COMPARE(f.targets("/SessionStart").size(), 1);
        // Clearing the route leaves the ongoing screen, and its open dialog closes with it.
        f.window->setProperty("route", QString());
        QTRY_VERIFY(!f.dialog());
        // Counted after leaving the screen, so the next comparison sees only the fetch caused by
        // releasing the reply.
        const auto fetched = f.targets(kOngoing).size();
        // The flow ends without its screen: its last step invalidates the list, which fetches anew.
        QCOMPARE(f.server.releaseHeld(), 1);
        QTRY_COMPARE(f.targets(kOngoing).size(), fetched + 1);
        QVERIFY(!f.dialog());
    }

    void pollsEveryFiveSecondsWithoutFlashing()
    {
        ListsFixture f;
        f.answer(kOngoing, Answer::json(200, listBody({slot(57, "Anita", "Yet To Start")})));
        QVERIFY(f.show(QStringLiteral("OnGoingSessionRoute")));
        QTRY_VERIFY(f.item(QStringLiteral("slotCard_0")));
        // Each pass moves the fixture clock to just under and then exactly five seconds. For i =
        // 2, there is still one fetch at 4999 ms and a second one 1 ms later.
        for (int i = 2; i <= 4; ++i) {
            f.advance(4999ms);
            QVERIFY(f.roundTrip());
            QCOMPARE(f.targets(kOngoing).size(), i - 1);
            f.advance(1ms);
            // The loading view stays hidden and the card stays shown while a poll runs, so the
            // list does not flash.
            QVERIFY(!f.item(QStringLiteral("loadingView")));
            QVERIFY(f.item(QStringLiteral("slotCard_0")));
            QTRY_COMPARE(f.targets(kOngoing).size(), i);
        }
    }

    void emptyListRefreshes_data()
    {
        QTest::addColumn<QByteArray>("body");
        // An empty AllotSlots array and a missing AllotSlots key are both shown as an empty list
        // with a REFRESH button.
        QTest::newRow("empty list") << QByteArray("{\"AllotSlots\":[]}");
        QTest::newRow("no list") << QByteArray("{}");
    }
    void emptyListRefreshes()
    {
        QFETCH(QByteArray, body);
        ListsFixture f;
        f.answer("/GetAllotedSlotDetails", Answer::json(200, body));
        for (const QString &route : {QStringLiteral("OnGoingSessionRoute"), QStringLiteral("CompletedSessionRoute")}) {
            QVERIFY(f.show(route));
            QTRY_VERIFY(f.item(QStringLiteral("refreshButton")));
            QCOMPARE(f.text(f.item(QStringLiteral("refreshButton"))), QStringLiteral("REFRESH"));
            // Counted per route, because showing each route makes its own first fetch.
            const auto before = f.server.requests().size();
            QVERIFY(f.click(QStringLiteral("refreshButton")));
            QTRY_COMPARE(f.server.requests().size(), before + 1);
        }
    }

    void failedFetchOffersRetry()
    {
        ListsFixture f;
        f.answer(kOngoing, Answer::json(500, R"({"Message":"Down"})"));
        QVERIFY(f.show(QStringLiteral("OnGoingSessionRoute")));
        QTRY_VERIFY(f.item(QStringLiteral("retryButton")));
        // The answer is replaced before clicking, so the retry gets the list and cards replace the
        // retry button.
        f.answer(kOngoing, Answer::json(200, listBody({slot(57, "Anita", "Yet To Start")})));
        QVERIFY(f.click(QStringLiteral("retryButton")));
        QTRY_VERIFY(f.item(QStringLiteral("slotCard_0")));
    }

    void pullToRefreshWithTheMouse()
    {
        ListsFixture f;
        f.answer(kOngoing, Answer::json(200, listBody({slot(57, "Anita", "Yet To Start")})));
        QVERIFY(f.show(QStringLiteral("OnGoingSessionRoute")));
        QTRY_VERIFY(f.item(QStringLiteral("slotCard_0")));
        auto *list = f.item(QStringLiteral("slotList"));
        // Cards scrolled away are kept for the ones scrolled in.
        QVERIFY(list->property("reuseItems").toBool());
        // The drag starts 40 px below the list's top edge, in scene coordinates, and moves down
        // 300 px in 10 px steps with 5 ms between events. Releasing it triggers exactly one more
        // fetch.
        const QPoint start = list->mapToScene(QPointF(list->width() / 2, 40)).toPoint();
        QTest::mousePress(f.window, Qt::LeftButton, Qt::NoModifier, start);
        for (int dy = 10; dy <= 300; dy += 10)
            QTest::mouseMove(f.window, start + QPoint(0, dy), 5);
        QTest::mouseRelease(f.window, Qt::LeftButton, Qt::NoModifier, start + QPoint(0, 300), 5);
        QTRY_COMPARE(f.targets(kOngoing).size(), 2);
    }

    // --- completed tab ---------------------------------------------------------------------------

    void completedCards()
    {
        ListsFixture f;
        QJsonObject done = slotJson({{"RS_Slot_Id", 70},
                                     {"RS_P_Name", "Anita"},
                                     {"RS_Slot_Type", "Speech"},
                                     {"RS_Start_Time", "10:00 AM"},
                                     {"RS_Therapist_Start_Time", "10:02"},
                                     {"RS_Therapist_End_Time", "10:47"},
                                     {"RS_Duration", "45"}});
        // The same slot without RS_Duration checks that a missing duration is shown as the text
        // null.
        QJsonObject noDuration = done;
        noDuration.remove(QStringLiteral("RS_Duration"));
        f.answer(kCompleted, Answer::json(200, listBody({done, noDuration})));
        QVERIFY(f.show(QStringLiteral("CompletedSessionRoute")));
        QTRY_VERIFY(f.item(QStringLiteral("slotCard_1")));
        // Completed cards have a colour of their own. The first row's right side shows the
        // scheduled start, and the second row shows the actual times and the duration.
        QCOMPARE(f.item(QStringLiteral("slotCard_0"))->property("cardColor").value<QColor>(), QColor(0xFF4CAF50));
        QCOMPARE(f.text(f.cardPart(0, QStringLiteral("slotRow0Right"))), QStringLiteral("10:00 AM"));
        QCOMPARE(f.text(f.cardPart(0, QStringLiteral("slotRow1Left"))), QStringLiteral("10:02 - 10:47"));
        QCOMPARE(f.text(f.cardPart(0, QStringLiteral("slotRow1Right"))), QStringLiteral("45"));
        QCOMPARE(f.text(f.cardPart(1, QStringLiteral("slotRow1Right"))), QStringLiteral("null"));
        // Completed cards offer no action button.
        QVERIFY(!f.cardPart(0, QStringLiteral("slotAction")));
        // No self-refresh.
        f.advance(30s);
        // After 30 s there is still only the first fetch, since the completed list does not poll.
        QVERIFY(f.roundTrip());
        QCOMPARE(f.targets(kCompleted).size(), 1);
    }
};

SOLVANTA_TEST(TherapistListsTest)
#include "tst_therapist_lists.moc"

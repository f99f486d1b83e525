// The executive's ongoing, completed and cancelled boards, driven like a person against a
// scripted loopback server.

#include "lists_fixture.h"
#include "test_main.h"

#include "features/executive/application/clock.h"
#include "features/executive/application/exe_session_notifiers.h"
#include "features/executive/presentation/executive_ongoing_session_screen_model.h"
#include "global/data/executive_list_providers.h"
#include "global/data/repo/executive_repo_provider.h"

#include <QAccessible>
#include <QQuickStyle>
#include <QRegularExpression>

using namespace std::chrono_literals;
using namespace solvanta;
using namespace solvanta::test;
using Model = ExecutiveOngoingSessionScreenModel;

namespace {
// The three board fetches differ only in the Session_Status letter: A for the ongoing board, C for
// completed and D for cancelled. Tests answer and count each board's fetches by these strings, so
// the date parameter added to each request does not matter here.
const char *const kOngoing = "/GetAllotedSlotDetailsForAllTherapist/?Session_Status=A";
const char *const kCompleted = "/GetAllotedSlotDetailsForAllTherapist/?Session_Status=C";
const char *const kCancelled = "/GetAllotedSlotDetailsForAllTherapist/?Session_Status=D";

// Builds one slot as the server would send it. The doctor, slot type and session type are fixed,
// so a test only changes the fields it is checking. The default start, "2025-01-05 10:05", is
// written year-month-day, unlike the clock text checked later, which puts the day first.
QJsonObject slot(qint64 id, const char *name, const char *status, const char *start = "2025-01-05 10:05")
{
    return slotJson({{"RS_Slot_Id", id},
                     {"RS_P_Name", name},
                     {"RS_Doctor_Name", "Ravi"},
                     {"RS_Slot_Type", "Speech"},
                     {"RS_Session_Type", "Regular"},
                     {"Slot_Start_Time", start},
                     {"RS_Start_Time", "10:05 AM"},
                     {"RS_Slot_Status", status}});
}

// Builds an AllotSlots value directly, without going through JSON, for the pure menu rule. Every
// slot gets the same start time, so in each rule row only the status, session type, action and
// clock vary.
AllotSlots slotWith(std::optional<QString> status, std::optional<QString> sessionType = {},
                    std::optional<QString> action = {})
{
    AllotSlots s;
    s.rsSlotStatus = std::move(status);
    s.rsSessionType = std::move(sessionType);
    s.rsActionStatus = std::move(action);
    s.slotStartTime = QStringLiteral("2025-01-05 10:05");
    return s;
}

// An executive board fixture: staff S7, type E.
struct Board : ListsFixture {
    Board() : ListsFixture(QStringLiteral("S7"), QStringLiteral("E")) {}
};
} // namespace

// Each slot runs on a fresh fixture with its own scripted server and manual time source. Time
// moves only when a test calls advance, so polling and clock ticks happen exactly where the test
// puts them.
class ExecutiveBoardsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Sets the Quick Controls style once, before any route is shown.
    void initTestCase() { QQuickStyle::setStyle(QStringLiteral("Material")); }
    // Set again before every test function: any "Binding loop detected" warning fails the test
    // that caused it, not only the first test.
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral("Binding loop detected"))); }

    // --- rules -----------------------------------------------------------------------------------

    void startEntryFollowsStateAndClock_data()
    {
        // Each row pairs a slot and a clock string with what menu entry 3 should do. The other
        // entries are checked on the same row below.
        QTest::addColumn<AllotSlots>("slot");
        QTest::addColumn<QString>("clock");
        QTest::addColumn<int>("action");
        // With the clock at 10:00 and the slot starting at 10:05, "5 min ahead" means the session
        // is five minutes away.
        const QString at10 = QStringLiteral("2025-05-01 10:00"); // 5 January 2025 10:00, written day first
        // A started slot goes straight to Complete. The clock string is never parsed, so an
        // unreadable clock such as "garbage" does not matter.
        QTest::newRow("started completes without a time check")
            << slotWith(QStringLiteral("Started")) << QStringLiteral("garbage") << int(ExecutiveSlotMenu::Complete);
        QTest::newRow("started adjustment completes")
            << slotWith(QStringLiteral("Started"), QStringLiteral("Adjustment")) << at10
            << int(ExecutiveSlotMenu::Complete);
        // At 10:00 against a 10:05 start, the entry is Start. At 09:50 the start is fifteen
        // minutes away, which gives Warn instead.
        QTest::newRow("5 min ahead starts")
            << slotWith(QStringLiteral("Yet To Start")) << at10 << int(ExecutiveSlotMenu::Start);
        QTest::newRow("too early warns") << slotWith(QStringLiteral("Yet To Start"))
                                         << QStringLiteral("2025-05-01 09:50") << int(ExecutiveSlotMenu::Warn);
        // Drops the start time altogether. Without a time there is nothing to compare the clock
        // to, so the entry does nothing.
        AllotSlots noStart = slotWith(QStringLiteral("Yet To Start"));
        noStart.slotStartTime.reset();
        QTest::newRow("no start time does nothing") << noStart << at10 << int(ExecutiveSlotMenu::Nothing);
        // A start time that cannot be parsed as a date gives Nothing, the same as a missing one.
        AllotSlots unreadable = slotWith(QStringLiteral("Yet To Start"));
        unreadable.slotStartTime = QStringLiteral("soon");
        QTest::newRow("unreadable start time does nothing") << unreadable << at10 << int(ExecutiveSlotMenu::Nothing);
    }
    void startEntryFollowsStateAndClock()
    {
        QFETCH(AllotSlots, slot);
        QFETCH(QString, clock);
        QFETCH(int, action);
        // Only index 3 depends on the slot and the clock. Indices 0, 1, 2 and 4 map to fixed
        // actions on every row, and index 5, one past the last entry, maps to Nothing.
        QCOMPARE(int(Model::menuActionFor(slot, 3, clock)), action);
        QCOMPARE(int(Model::menuActionFor(slot, 0, clock)), int(ExecutiveSlotMenu::Reschedule));
        QCOMPARE(int(Model::menuActionFor(slot, 1, clock)), int(ExecutiveSlotMenu::ChangeTherapist));
        QCOMPARE(int(Model::menuActionFor(slot, 2, clock)), int(ExecutiveSlotMenu::Cancel));
        QCOMPARE(int(Model::menuActionFor(slot, 4, clock)), int(ExecutiveSlotMenu::History));
        QCOMPARE(int(Model::menuActionFor(slot, 5, clock)), int(ExecutiveSlotMenu::Nothing));
    }

    // --- requests --------------------------------------------------------------------------------

    void boardRequestsOnJanuary5()
    {
        // One prefix answers all three boards with empty lists. Each of the three providers is
        // listened to with an empty callback, only to make it fetch.
        Board f;
        f.answer("/GetAllotedSlotDetailsForAllTherapist", Answer::json(200, listBody({})));
        auto a = f.container->listen(allotedSlotAllTherapistProvider, [] {});
        auto c = f.container->listen(completedSlotAllTherapistProvider, [] {});
        auto d = f.container->listen(cancelledSlotProvider, [] {});
        // Waits until all three fetches have arrived before checking any of them.
        QTRY_COMPARE(f.server.requests().size(), 3);
        // Three requests at once arrive in any order.
        QList<QByteArray> sent = f.targets();
        // The three requests are in flight at the same time, so they arrive in any order. Sorting
        // puts them in A, C, D order before the comparison.
        std::sort(sent.begin(), sent.end());
        QCOMPARE(sent,
                 QList<QByteArray>({
                     "/GetAllotedSlotDetailsForAllTherapist/?Session_Status=A&Session_Date=01/05/2025",
                     "/GetAllotedSlotDetailsForAllTherapist/?Session_Status=C&Session_Date=01/05/2025",
                     "/GetAllotedSlotDetailsForAllTherapist/?Session_Status=D&Session_Date=01/05/2025",
                 }));
        // Invalidating the repository makes every list fetch anew.
        f.container->invalidate(executiveRepoProvider);
        // Invalidating the repository refetches all three lists, so each board is requested twice:
        // six requests in all.
        QTRY_COMPARE(f.server.requests().size(), 6);
    }

    // The column which picks the notifier: 0 starts, 1 completes, 2 resumes. The staff code and
    // user type come from the fixture, so the rows can test an empty user as well.
    void actionRequests_data()
    {
        QTest::addColumn<QString>("staffCode");
        QTest::addColumn<QString>("userType");
        QTest::addColumn<int>("which");
        QTest::addColumn<qint64>("slotId");
        QTest::addColumn<QByteArray>("target");
        QTest::addColumn<QByteArray>("body");
        // Start and complete put the slot id, user type and staff code in the query and send an
        // empty body.
        QTest::newRow("start 42") << "S7"
                                  << "E" << 0 << qint64(42) << QByteArray("/SessionStart/?Id=42&Type=E&UserId=S7")
                                  << QByteArray();
        QTest::newRow("complete 42") << "S7"
                                     << "E" << 1 << qint64(42)
                                     << QByteArray("/SessionCompleted/?Id=42&Type=E&UserId=S7") << QByteArray();
        // A zero slot id is still sent as written, as "Id=0".
        QTest::newRow("start without id")
            << "S7"
            << "E" << 0 << qint64(0) << QByteArray("/SessionStart/?Id=0&Type=E&UserId=S7") << QByteArray();
        // Resume is the one action that sends JSON. The body holds the user type, the staff code
        // as User_Id and the slot id as a number.
        QTest::newRow("resume 881") << "S102"
                                    << "E" << 2 << qint64(881) << QByteArray("/ResumeCancelledSession")
                                    << QByteArray(R"({"User_Type":"E","User_Id":"S102","Slot_Id":881})");
        // With no staff code or user type, the two fields go out as empty strings rather than
        // being left out.
        QTest::newRow("resume without user")
            << QString() << QString() << 2 << qint64(0) << QByteArray("/ResumeCancelledSession")
            << QByteArray(R"({"User_Type":"","User_Id":"","Slot_Id":0})");
    }
    void actionRequests()
    {
        QFETCH(QString, staffCode);
        QFETCH(QString, userType);
        QFETCH(int, which);
        QFETCH(qint64, slotId);
        QFETCH(QByteArray, target);
        QFETCH(QByteArray, body);
        // A plain ListsFixture instead of Board, so each row can set its own staff code and user
        // type.
        ListsFixture f(staffCode, userType);
        // Answers every path with "ok", so whichever action a row sends gets a reply.
        f.answer("/", Answer::json(200, "\"ok\""));
        // All three notifiers are kept alive for the whole test, so the one that is called still
        // exists while its request is sent.
        auto k0 = f.container->listen(exeStartSessionProvider, [] {});
        auto k1 = f.container->listen(exeCompleteSessionProvider, [] {});
        auto k2 = f.container->listen(resumeCancelledSessionProvider, [] {});
        if (which == 0)
            f.container->notifier(exeStartSessionProvider)->exeStartSession(slotId);
        else if (which == 1)
            f.container->notifier(exeCompleteSessionProvider)->exeCompleteSession(slotId);
        else
            f.container->notifier(resumeCancelledSessionProvider)->resumeCancelledSession(slotId);
        // Exactly one request must leave. The checks below read its method, its target and its
        // body.
        QTRY_COMPARE(f.server.requests().size(), 1);
        QCOMPARE(f.server.requests().first().method, QByteArray("POST"));
        QCOMPARE(f.targets().first(), target);
        QCOMPARE(f.server.requests().first().body, body);
    }

    // --- ongoing board ---------------------------------------------------------------------------

    void boardCardsColoursAndMenu()
    {
        // Five cards are built, one for each case the card colour depends on: a started
        // adjustment, a rescheduled adjustment, a plain reschedule, a therapist change, and a slot
        // with no action status and no doctor name.
        Board f;
        QJsonObject adjustmentStarted = slot(1, "Anita", "Started");
        adjustmentStarted.insert(QStringLiteral("RS_Session_Type"), QStringLiteral("Adjustment"));
        QJsonObject rescheduledAdjustment = slot(2, "Bala", "Yet To Start");
        rescheduledAdjustment.insert(QStringLiteral("RS_Session_Type"), QStringLiteral("Adjustment"));
        rescheduledAdjustment.insert(QStringLiteral("RS_Action_Status"), QStringLiteral("Rescheduled"));
        QJsonObject rescheduled = slot(3, "Chitra", "Yet To Start");
        rescheduled.insert(QStringLiteral("RS_Action_Status"), QStringLiteral("Rescheduled"));
        QJsonObject changed = slot(4, "Deepa", "Yet To Start");
        changed.insert(QStringLiteral("RS_Action_Status"), QStringLiteral("Change Therapist"));
        QJsonObject plain = slot(5, "Esha", "Yet To Start");
        // Removing the doctor name makes that card's third row show the text "null", as checked
        // below.
        plain.remove(QStringLiteral("RS_Doctor_Name"));
        f.answer(kOngoing,
                 Answer::json(200, listBody({adjustmentStarted, rescheduledAdjustment, rescheduled, changed, plain})));
        QVERIFY(f.show(QStringLiteral("ExecutiveOngoingSessionRoute")));
        // slotCard_4 is the fifth card, so the loop below only runs once all five cards are on
        // screen.
        QTRY_VERIFY(f.item(QStringLiteral("slotCard_4")));
        const QList<QColor> colours{QColor(0xFF2196F3), QColor(0xFF009688), QColor(0xFFB467ED), QColor(0xFFFF9800),
                                    QColor(0xFF00BCD4)};
        // Card i must have colour i, in the order the slots were listed.
        for (int i = 0; i < colours.size(); ++i)
            QCOMPARE(f.item(QStringLiteral("slotCard_%1").arg(i))->property("cardColor").value<QColor>(), colours[i]);
        // On card 0, the first row's right side shows the session type and the second row's right
        // side shows the status.
        QCOMPARE(f.text(f.cardPart(0, QStringLiteral("slotRow0Right"))), QStringLiteral("Adjustment"));
        QCOMPARE(f.text(f.cardPart(0, QStringLiteral("slotRow1Right"))), QStringLiteral("Started"));
        QCOMPARE(f.text(f.cardPart(0, QStringLiteral("slotRow2Left"))), QStringLiteral("Ravi"));
        QCOMPARE(f.text(f.cardPart(4, QStringLiteral("slotRow2Left"))), QStringLiteral("null"));

        // The labels are compared character for character. For a started slot, entry 3 reads
        // "Complete Session".
        const QStringList started{"Session Reschedule", "Change Therapist", " Session Cancellation", "Complete Session",
                                  "History"};
        QVERIFY(f.click(f.cardPart(0, QStringLiteral("slotMenuButton"))));
        QTRY_VERIFY(f.item(QStringLiteral("slotMenuEntry_4")));
        for (int i = 0; i < started.size(); ++i) {
            auto *entry = f.item(QStringLiteral("slotMenuEntry_%1").arg(i));
            QCOMPARE(f.text(entry), started[i]);
            QVERIFY(entry->isEnabled());
        }
        // Escape closes the menu. The test waits for its first entry to go before opening the next
        // card's menu.
        QTest::keyClick(f.window, Qt::Key_Escape);
        QTRY_VERIFY(!f.item(QStringLiteral("slotMenuEntry_0")));
        QVERIFY(f.click(f.cardPart(1, QStringLiteral("slotMenuButton"))));
        // Card 1 has not started yet, so the same entry 3 reads "Start Session" instead.
        QTRY_COMPARE(f.text(f.item(QStringLiteral("slotMenuEntry_3"))), QStringLiteral("Start Session"));
    }

    // Both an accepted and a refused start must close the dialog and refresh the board without
    // showing a toast.
    void confirmedStartRefreshesAndCloses_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("accepted") << 200 << QByteArray("\"Session started\"");
        QTest::newRow("refused") << 400 << QByteArray(R"({"Message":"Too early"})");
    }
    void confirmedStartRefreshesAndCloses()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        Board f;
        f.answer(kOngoing, Answer::json(200, listBody({slot(42, "Anita", "Yet To Start")})));
        f.answer("/SessionStart", Answer::json(status, body));
        QVERIFY(f.show(QStringLiteral("ExecutiveOngoingSessionRoute")));
        QTRY_VERIFY(f.item(QStringLiteral("slotCard_0")));
        // Picks menu entry 3 on card 0. With the fixture's clock this slot needs no warning, so
        // the confirm dialog opens.
        QVERIFY(f.choose(0, 3));
        QTRY_VERIFY(f.dialog());
        QCOMPARE(f.dialog()->property("title").toString(), QStringLiteral("Start Session"));
        QCOMPARE(f.text(f.item(QStringLiteral("dialogMessage"))), QStringLiteral("Are you sure want to start ? "));
        QVERIFY(f.dialogAction(QStringLiteral("Yes")));
        // The dialog is still open right after "Yes" and closes only later. The request has to be
        // answered first.
        QVERIFY(f.dialog());
        QTRY_VERIFY(!f.dialog());
        QCOMPARE(f.targets("/SessionStart"), QList<QByteArray>({"/SessionStart/?Id=42&Type=E&UserId=S7"}));
        // Two fetches: the first load, plus the refresh after the start request is answered,
        // whether it was accepted or refused.
        QTRY_COMPARE(f.targets(kOngoing).size(), 2);
        QCOMPARE(f.toasts.size(), 0);
    }

    void dialogAnswers()
    {
        Board f;
        f.answer(kOngoing, Answer::json(200, listBody({slot(42, "Anita", "Started")})));
        f.answer("/SessionCompleted", Answer::json(200, "\"done\""));
        QVERIFY(f.show(QStringLiteral("ExecutiveOngoingSessionRoute")));
        QTRY_VERIFY(f.item(QStringLiteral("slotCard_0")));
        // Finds the dashboard controller by its class name among every object under the window, to
        // listen to its answered signal.
        QObject *edc = nullptr;
        for (auto *o : f.window->findChildren<QObject *>()) {
            if (QByteArray(o->metaObject()->className()) == "solvanta::EDashboardController")
                edc = o;
        }
        QVERIFY(edc);
        QSignalSpy answered(edc, SIGNAL(answered(QVariant)));

        // "No" emits answered with false. No request leaves and the board is not fetched again.
        QVERIFY(f.choose(0, 3)); // "Complete Session": no time check
        QTRY_VERIFY(f.dialog());
        QCOMPARE(f.dialog()->property("title").toString(), QStringLiteral("Complete Session"));
        QCOMPARE(f.text(f.item(QStringLiteral("dialogMessage"))), QStringLiteral("Are you sure want to complete ? "));
        QVERIFY(f.dialogAction(QStringLiteral("No")));
        QTRY_COMPARE(answered.size(), 1);
        QCOMPARE(answered.at(0).at(0), QVariant(false));

        QVERIFY(f.choose(0, 3));
        QTRY_VERIFY(f.dialog());
        // Escape dismisses the dialog. answered is still emitted, but with an invalid QVariant, so
        // a dismissal can be told apart from "No".
        QTest::keyClick(f.window, Qt::Key_Escape); // dismissed: no answer
        QTRY_COMPARE(answered.size(), 2);
        QVERIFY(!answered.at(1).at(0).isValid());
        // Lets any pending request arrive before checking that neither a session request nor a
        // second board fetch was sent.
        QVERIFY(f.roundTrip());
        QCOMPARE(f.targets("/Session").size(), 0);
        QCOMPARE(f.targets(kOngoing).size(), 1);

        // Only "Yes" emits true and sends the complete request for slot 42.
        QVERIFY(f.choose(0, 3));
        QTRY_VERIFY(f.dialog());
        QVERIFY(f.dialogAction(QStringLiteral("Yes")));
        QTRY_COMPARE(answered.size(), 3);
        QCOMPARE(answered.at(2).at(0), QVariant(true));
        QCOMPARE(f.targets("/SessionCompleted"), QList<QByteArray>({"/SessionCompleted/?Id=42&Type=E&UserId=S7"}));
    }

    // Each row sets the slot's start time. warns tells whether entry 3 opens the "Warning !"
    // dialog or the normal confirm dialog.
    void startTooEarlyWarns_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<bool>("warns");
        QTest::newRow("11 min ahead") << "2025-01-05 10:11" << true;
        QTest::newRow("1 min ahead") << "2025-01-05 10:01" << true;
        QTest::newRow("10 min ahead") << "2025-01-05 10:10" << false;
        QTest::newRow("30 min past") << "2025-01-05 09:30" << false;
    }
    void startTooEarlyWarns()
    {
        QFETCH(QString, start);
        QFETCH(bool, warns);
        Board f;
        f.answer(kOngoing,
                 Answer::json(200, listBody({slot(42, "Anita", "Yet To Start", start.toUtf8().constData())})));
        QVERIFY(f.show(QStringLiteral("ExecutiveOngoingSessionRoute")));
        QTRY_VERIFY(f.item(QStringLiteral("slotCard_0")));
        QVERIFY(f.choose(0, 3));
        // A warning offers only "OK", which closes it. The other case is a confirm dialog, and
        // "No" is chosen there. In both cases no session request may leave.
        if (warns) {
            QTRY_VERIFY(f.dialog());
            f.shot(QStringLiteral("board_warning"));
            QCOMPARE(f.dialog()->property("title").toString(), QStringLiteral("Warning !"));
            QCOMPARE(f.text(f.item(QStringLiteral("dialogMessage"))),
                     QStringLiteral("You will start the session before 10 minutes"));
            QVERIFY(f.dialogAction(QStringLiteral("OK")));
            QTRY_VERIFY(!f.dialog());
        } else {
            QTRY_VERIFY(f.dialog());
            QVERIFY(f.dialogAction(QStringLiteral("No")));
        }
        QVERIFY(f.roundTrip());
        QCOMPARE(f.targets("/Session").size(), 0);
    }

    void idleBoardPollsAndTicks()
    {
        Board f;
        // Two seconds before 10:00, so the clock's minute changes inside the test.
        f.time.setNow(QDateTime(QDate(2025, 1, 5), QTime(9, 59, 58)));
        f.answer(kOngoing, Answer::json(200, listBody({slot(42, "Anita", "Yet To Start")})));
        f.answer(kCompleted, Answer::json(200, listBody({slot(43, "Bala", "Completed")})));
        f.answer(kCancelled, Answer::json(200, listBody({slot(44, "Chitra", "Cancelled")})));
        // The dashboard keeps all three lists watched; the board is the tab on show.
        auto c = f.container->listen(completedSlotAllTherapistProvider, [] {});
        auto d = f.container->listen(cancelledSlotProvider, [] {});
        QVERIFY(f.show(QStringLiteral("ExecutiveOngoingSessionRoute")));
        QTRY_VERIFY(f.item(QStringLiteral("slotCard_0")));
        auto *model = f.window->findChild<Model *>();
        QVERIFY(model);
        // The clock text puts the day before the month and drops the seconds. At 09:59:58, and
        // again one second later, it reads 09:59. The second step, to 10:00:00, moves it to 10:00.
        QCOMPARE(model->clockText(), QStringLiteral("2025-05-01 09:59"));
        f.advance(1s);
        QCOMPARE(model->clockText(), QStringLiteral("2025-05-01 09:59"));
        f.advance(1s);
        QCOMPARE(model->clockText(), QStringLiteral("2025-05-01 10:00"));
        // Each pass moves time five seconds, in two steps, and expects exactly one more ongoing
        // fetch: 2, 3, then 4. The card stays on screen through every poll.
        for (int i = 2; i <= 4; ++i) {
            f.advance(3s);
            f.advance(2s);
            QVERIFY(f.item(QStringLiteral("slotCard_0")));
            QTRY_COMPARE(f.targets(kOngoing).size(), i);
        }
        // The completed and cancelled lists, though listened to, are fetched only once.
        QCOMPARE(f.targets(kCompleted).size(), 1);
        QCOMPARE(f.targets(kCancelled).size(), 1);
    }

    // A late session carries its chip, in words for screen readers too, and the chip moves with
    // the clock between polls.
    void lateSessionsCarryAChip()
    {
        Board f;
        // At 10:00:50 the 09:48 slot is 12 min 50 s late and shows "Late 12 min". The 09:51 slot
        // is 9 min 50 s late and shows no chip.
        f.time.setNow(QDateTime(QDate(2025, 1, 5), QTime(10, 0, 50)));
        f.answer(kOngoing,
                 Answer::json(200,
                              listBody({slot(1, "Anita", "Yet To Start", "2025-01-05 09:48"),
                                        slot(2, "Bala", "Yet To Start", "2025-01-05 09:51")})));
        QVERIFY(f.show(QStringLiteral("ExecutiveOngoingSessionRoute")));
        QTRY_VERIFY(f.item(QStringLiteral("slotCard_1")));
        QCOMPARE(f.text(f.cardPart(0, QStringLiteral("slotChip"))), QStringLiteral("Late 12 min"));
        QVERIFY(!f.cardPart(1, QStringLiteral("slotChip")));
        // The card's accessible description joins the status and the chip text, so a screen reader
        // hears the lateness too.
        const QString described =
            QAccessible::queryAccessibleInterface(f.item(QStringLiteral("slotCard_0")))->text(QAccessible::Description);
        QCOMPARE(described, QStringLiteral("Yet to start, Late 12 min"));
        // 10:00:50 to 10:01:05 in poll-sized steps, each poll answered before the next.
        for (int poll = 2; poll <= 4; ++poll) {
            QCOMPARE(f.text(f.cardPart(0, QStringLiteral("slotChip"))), QStringLiteral("Late 12 min"));
            f.advance(5s);
            QTRY_COMPARE(f.targets(kOngoing).size(), poll);
            QVERIFY(f.roundTrip());
        }
        // At 10:01:05 the first slot is 13 min 5 s late and the second is 10 min 5 s late, so the
        // second card now has a chip as well.
        QCOMPARE(f.text(f.cardPart(0, QStringLiteral("slotChip"))), QStringLiteral("Late 13 min"));
        // A chip that comes with the clock takes its place beside the title, not over it.
        QQuickItem *chip = f.cardPart(1, QStringLiteral("slotChip"));
        QCOMPARE(f.text(chip), QStringLiteral("Late 10 min"));
        QQuickItem *title = f.cardPart(1, QStringLiteral("slotTitle"));
        // Compares scene positions: the chip's left edge must be at or right of the title's right
        // edge.
        QTRY_VERIFY(chip->mapToScene({}).x() >= title->mapToScene({}).x() + title->width());
    }

    // A service slower than the refresh: the list shows when its answer comes, the next fetch
    // leaves right after it, and never two at once.
    void aSlowServiceStillShowsTheBoard()
    {
        Board f;
        // The ongoing answer is held back until the test releases it, like a service slower than
        // the five-second refresh.
        f.answer(kOngoing, Answer::held(Answer::json(200, listBody({slot(42, "Anita", "Yet To Start")}))));
        QVERIFY(f.show(QStringLiteral("ExecutiveOngoingSessionRoute")));
        QTRY_COMPARE(f.server.heldCount(), 1);
        // Each pass waits seven seconds with a fetch held and checks that no second fetch left.
        // Then it releases the held one: the card appears, and the next fetch leaves at once and
        // is held in its turn.
        for (int fetch = 1; fetch <= 3; ++fetch) {
            f.advance(5s);
            QVERIFY(f.roundTrip());
            f.advance(2s);
            QVERIFY(f.roundTrip());
            QCOMPARE(f.targets(kOngoing).size(), fetch);
            QCOMPARE(f.server.releaseHeld(), 1);
            QTRY_VERIFY(f.item(QStringLiteral("slotCard_0")));
            QTRY_COMPARE(f.server.heldCount(), 1);
            QCOMPARE(f.targets(kOngoing).size(), fetch + 1);
        }
        // The fourth fetch answers at once: the refresh keeps its five seconds from the start of it.
        f.answer(kOngoing, Answer::json(200, listBody({slot(42, "Anita", "Started")})));
        QCOMPARE(f.server.releaseHeld(), 1);
        // Four seconds in there are still four fetches. At five seconds the fifth leaves, and five
        // seconds later the sixth. None of them is held.
        f.advance(4s);
        QVERIFY(f.roundTrip());
        QCOMPARE(f.targets(kOngoing).size(), 4);
        f.advance(1s);
        QTRY_COMPARE(f.targets(kOngoing).size(), 5);
        f.advance(5s);
        QTRY_COMPARE(f.targets(kOngoing).size(), 6);
        QCOMPARE(f.server.heldCount(), 0);
    }

    // A person half-way down a long board, with a card's menu open: polls that change other cards
    // move nothing under them; the menu closes only when its own card leaves.
    // In one column and in three, as in a wide window.
    void aPollHoldsTheBoardStill_data()
    {
        // 420 pixels gives a single-column list; 1400 gives the grid. The switch lies somewhere
        // above 900, as checked below.
        QTest::addColumn<int>("windowWidth");
        QTest::newRow("phone") << 420;
        QTest::newRow("three columns") << 1400;
    }
    void aPollHoldsTheBoardStill()
    {
        QFETCH(int, windowWidth);
        Board f;
        // Builds a board of 40 slots with ids 100 to 139. The slot at changedAt is renamed
        // "Changed", and the slot at without is left out. Passing -1 for either changes nothing.
        const auto board = [](int changedAt, int without) {
            QList<QJsonObject> list;
            for (int i = 0; i < 40; ++i) {
                if (i != without)
                    list << slot(100 + i, i == changedAt ? "Changed" : "Patient", "Yet To Start");
            }
            return Answer::json(200, listBody(list));
        };
        f.answer(kOngoing, board(-1, -1));
        QVERIFY(f.show(QStringLiteral("ExecutiveOngoingSessionRoute")));
        // The window is resized after the route is shown, so the layout has to react to a width
        // change.
        f.window->setWidth(windowWidth);
        QTRY_VERIFY(f.item(QStringLiteral("slotCard_0")));
        // True when the board's view is a GridView, that is, laid out in columns.
        const auto inColumns = [&] {
            QQuickItem *view = f.item(QStringLiteral("slotList"));
            return view && view->inherits("QQuickGridView");
        };
        QTRY_COMPARE(inColumns(), windowWidth > 900);
        QQuickItem *list = f.item(QStringLiteral("slotList"));
        QVERIFY(list);
        QVERIFY(QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, 20), Q_ARG(int, 1))); // Center
        QTRY_VERIFY(f.item(QStringLiteral("slotCard_20")));
        // Keeps this card's object and scene position, so the checks below can tell it was neither
        // rebuilt nor moved.
        QQuickItem *card = f.item(QStringLiteral("slotCard_20"));
        const qreal cardY = card->mapToScene({}).y();
        QVERIFY(f.click(f.cardPart(20, QStringLiteral("slotMenuButton"))));
        QTRY_VERIFY(f.item(QStringLiteral("slotMenuEntry_0")));
        QQuickItem *entry = f.item(QStringLiteral("slotMenuEntry_0"));

        // Another card changes, one above leaves: the menu and its card stay where they are.
        f.answer(kOngoing, board(21, 3));
        f.advance(5s);
        QTRY_COMPARE(f.targets(kOngoing).size(), 2);
        QTRY_COMPARE(list->property("count").toInt(), 39);
        QCOMPARE(f.item(QStringLiteral("slotCard_19")), card);
        // Index 20 now holds slot 121, which is the renamed one.
        QCOMPARE(f.text(f.cardPart(20, QStringLiteral("slotTitle"))), QStringLiteral("Changed"));
        QCOMPARE(f.item(QStringLiteral("slotMenuEntry_0")), entry);
        QCOMPARE(card->mapToScene({}).y(), cardY);

        // Its own card leaves: the menu goes with it.
        f.answer(kOngoing, board(-1, 20));
        f.advance(5s);
        QTRY_VERIFY(!f.item(QStringLiteral("slotMenuEntry_0")));
        // Nor does the card stay on screen (a list keeps it for reuse, culled, so only a grid can show it).
        if (windowWidth > 900)
            QVERIFY(!f.item(QStringLiteral("slotCard_-1")));
        // Three polls in all, and none of the changes sent a session request.
        QCOMPARE(f.targets(kOngoing).size(), 3);
        QCOMPARE(f.targets("/Session").size(), 0);
    }

    void completedAndCancelledBoards()
    {
        Board f;
        // The completed card has no menu. The cancelled cards show the reason in the third row, or
        // "null" when there is none.
        QJsonObject done = slot(43, "Bala", "Completed");
        QJsonObject cancelled = slot(44, "Chitra", "Cancelled");
        cancelled.insert(QStringLiteral("RS_Reason"), QStringLiteral("Patient unwell"));
        QJsonObject noReason = slot(45, "Deepa", "Cancelled");
        f.answer(kCompleted, Answer::json(200, listBody({done})));
        f.answer(kCancelled, Answer::json(200, listBody({cancelled, noReason})));
        QVERIFY(f.show(QStringLiteral("ExecutiveCompletedSessionRoute")));
        QTRY_VERIFY(f.item(QStringLiteral("slotCard_0")));
        QCOMPARE(f.item(QStringLiteral("slotCard_0"))->property("cardColor").value<QColor>(), QColor(0xFF4CAF50));
        // On the completed board, the doctor's name is in the second row's right side.
        QCOMPARE(f.text(f.cardPart(0, QStringLiteral("slotRow1Right"))), QStringLiteral("Ravi"));
        QVERIFY(!f.cardPart(0, QStringLiteral("slotMenuButton")));

        QVERIFY(f.show(QStringLiteral("ExecutiveCancelledSessionRoute")));
        QTRY_VERIFY(f.item(QStringLiteral("slotCard_1")));
        QCOMPARE(f.item(QStringLiteral("slotCard_0"))->property("cardColor").value<QColor>(), QColor(0xFFF44336));
        QCOMPARE(f.text(f.cardPart(0, QStringLiteral("slotRow2Left"))), QStringLiteral("Patient unwell"));
        QCOMPARE(f.text(f.cardPart(1, QStringLiteral("slotRow2Left"))), QStringLiteral("null"));
        // On the cancelled board, the menu's first entry is "Resume Session".
        QVERIFY(f.click(f.cardPart(0, QStringLiteral("slotMenuButton"))));
        QTRY_COMPARE(f.text(f.item(QStringLiteral("slotMenuEntry_0"))), QStringLiteral("Resume Session"));
        QTest::keyClick(f.window, Qt::Key_Escape);
        // Thirty seconds pass, and neither the completed nor the cancelled board is fetched again:
        // only the ongoing board polls.
        f.advance(30s);
        QVERIFY(f.roundTrip());
        QCOMPARE(f.targets(kCompleted).size(), 1);
        QCOMPARE(f.targets(kCancelled).size(), 1);
    }

    // Both a resumed and a refused answer must close the dialog and refetch the cancelled board
    // without a toast.
    void resumeRefreshesTheCancelledBoard_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("resumed") << 200 << QByteArray("\"Session resumed\"");
        QTest::newRow("refused") << 400 << QByteArray(R"({"Message":"Not cancelled"})");
    }
    void resumeRefreshesTheCancelledBoard()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        Board f;
        f.answer(kCancelled, Answer::json(200, listBody({slot(881, "Chitra", "Cancelled")})));
        f.answer("/ResumeCancelledSession", Answer::json(status, body));
        QVERIFY(f.show(QStringLiteral("ExecutiveCancelledSessionRoute")));
        QTRY_VERIFY(f.item(QStringLiteral("slotCard_0")));
        // Entry 0 on the cancelled card opens the resume dialog. "No" closes it and sends nothing.
        QVERIFY(f.choose(0, 0));
        QTRY_VERIFY(f.dialog());
        QCOMPARE(f.dialog()->property("title").toString(), QStringLiteral("Resume"));
        QCOMPARE(f.text(f.item(QStringLiteral("dialogMessage"))), QStringLiteral("Are you sure resume the session ?"));
        QVERIFY(f.dialogAction(QStringLiteral("No")));
        QTRY_VERIFY(!f.dialog());
        QVERIFY(f.roundTrip());
        QCOMPARE(f.targets("/Resume").size(), 0);

        QVERIFY(f.choose(0, 0));
        QTRY_VERIFY(f.dialog());
        QVERIFY(f.dialogAction(QStringLiteral("Yes")));
        QTRY_VERIFY(!f.dialog());
        QCOMPARE(f.targets("/Resume"), QList<QByteArray>({"/ResumeCancelledSession"}));
        // Checks the resume body: the Board fixture's user type and staff code, and slot 881.
        for (const auto &request : f.server.requests()) {
            if (request.target.endsWith("/ResumeCancelledSession"))
                QCOMPARE(request.body, QByteArray(R"({"User_Type":"E","User_Id":"S7","Slot_Id":881})"));
        }
        QTRY_COMPARE(f.targets(kCancelled).size(), 2);
        QCOMPARE(f.toasts.size(), 0);
    }

    void emptyBoardsRefresh()
    {
        Board f;
        // A "{}" body gives no slots, so each board shows its refresh button instead of cards.
        f.answer("/GetAllotedSlotDetailsForAllTherapist", Answer::json(200, "{}"));
        for (const QString &route :
             {QStringLiteral("ExecutiveOngoingSessionRoute"), QStringLiteral("ExecutiveCompletedSessionRoute"),
              QStringLiteral("ExecutiveCancelledSessionRoute")}) {
            QVERIFY(f.show(route));
            QTRY_VERIFY(f.item(QStringLiteral("refreshButton")));
            // Each click on the refresh button must add exactly one request, counted from just
            // before the click.
            const auto before = f.server.requests().size();
            QVERIFY(f.click(QStringLiteral("refreshButton")));
            QTRY_COMPARE(f.server.requests().size(), before + 1);
        }
    }

    void clockLivesWithTheContainer()
    {
        // A container with no screen, to check the clock provider directly against a manual time
        // source.
        ManualTimeSource time(kJanuary5);
        state::ProviderContainer container(&time);
        int ticks = 0;
        {
            // Advancing three seconds while listening runs the callback three times, once a
            // second.
            auto watch = container.listen(clockProvider, [&] { ++ticks; });
            time.advance(3s);
        }
        // The listener is gone by now, so these two seconds add no calls, and ticks stays at 3.
        time.advance(2s);
        QCOMPARE(ticks, 3);
        // Unwatched, it keeps ticking for the container's life.
        QCOMPARE(container.read(clockProvider), kJanuary5.addSecs(5));
    }
};

// Registers the test class through the project's test entry macro.
SOLVANTA_TEST(ExecutiveBoardsTest)
#include "tst_executive_boards.moc"

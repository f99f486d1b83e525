// Sessions to cover while a staff member is away: the day and filter rules as tables, then the
// screen opened from an executive's leave card and driven like a person against a scripted service.

#include "features/executive/application/cover_rules.h"
#include "finish_call.h"
#include "global/data/repo/therapist_repo_provider.h"
#include "live_service.h"
#include "scripted_app.h"
#include "test_main.h"
#include "utils/extensions/date_patterns.h"

#include <QAccessible>
#include <QQuickStyle>

using namespace solvanta;
using namespace solvanta::testing;

namespace {

// Builds the leave record that the executive's leave list shows. It runs from 01/04/2025 to
// 01/06/2025, so with the app's day at 01/05/2025 only the 5th and 6th are left to cover. The
// status decides whether the card offers a cover button.
QJsonObject leave(const char *status)
{
    return slotJson({{"L_Id", 4},
                     {"Staff_Code", "S1"},
                     {"Staff_Name", "Anita Sharma"},
                     {"Leave_Type", "Casual Leave"},
                     {"Leave_From", "01/04/2025"},
                     {"Leave_To", "01/06/2025"},
                     {"No_Of_Days", 3},
                     {"Leave_Status", status}});
}

// Builds a booked slot for the given therapist code and patient on the 5th at 10:00. The status
// defaults to "Yet To Start", the only status the cover filter keeps.
QJsonObject booked(int id, const char *therapist, const char *patient, const char *status = "Yet To Start")
{
    return slotJson({{"RS_Slot_Id", id},
                     {"RS_P_Name", patient},
                     {"RS_Doctor_Code", therapist},
                     {"RS_Doctor_Name", "Anita Sharma"},
                     {"RS_Slot_Status", status},
                     {"RS_Start_Time", "10:00 AM"},
                     {"Slot_Start_Time", "2025-01-05 10:00"}});
}

} // namespace

// Tests the pure day and filter rules first, then drives the screens through a scripted service,
// and last runs against the reference service.
class TstSessionsToCover : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QQuickStyle::setStyle(QStringLiteral("Material")); }

    // Each row gives a leave's from and to text and what daysToCover must give on 2025-01-05. A
    // count of -1 means no result at all. A count of 0 means a result with no days.
    void days_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<int>("count"); // -1: unreadable
        QTest::addColumn<QDate>("first");
        QTest::addColumn<QDate>("last");
        const QDate today(2025, 1, 5);
        QTest::newRow("ahead") << "01/07/2025"
                               << "01/09/2025" << 3 << QDate(2025, 1, 7) << QDate(2025, 1, 9);
        // A leave that began on 01/02 is clipped to today. Only the 5th and 6th remain, which is 2
        // days.
        QTest::newRow("begun: from today") << "01/02/2025"
                                           << "01/06/2025" << 2 << today << QDate(2025, 1, 6);
        QTest::newRow("one day, today") << "01/05/2025"
                                        << "01/05/2025" << 1 << today << today;
        // A leave that ended before today still gives a result, but an empty one (count 0), unlike
        // an unreadable date.
        QTest::newRow("over") << "12/20/2024"
                              << "01/04/2025" << 0 << QDate() << QDate();
        // 01/10 to 06/30 spans far more than 31 days, so the list is cut to 31 days. Counting from
        // Jan 10, the 31st day is Feb 9.
        QTest::newRow("at most 31 days") << "01/10/2025"
                                         << "06/30/2025" << 31 << QDate(2025, 1, 10) << QDate(2025, 2, 9);
        // ISO dates with or without a time part are read as well as month/day/year.
        QTest::newRow("day first with a time") << "2025-01-06T00:00:00"
                                               << "2025-01-07" << 2 << QDate(2025, 1, 6) << QDate(2025, 1, 7);
        QTest::newRow("unreadable from") << "soon"
                                         << "01/07/2025" << -1 << QDate() << QDate();
        QTest::newRow("missing to") << "01/07/2025"
                                    << "null" << -1 << QDate() << QDate();
        // February 30 does not exist, so this counts as unreadable even though the text has the
        // right shape.
        QTest::newRow("not a day") << "02/30/2025"
                                   << "03/02/2025" << -1 << QDate() << QDate();
    }
    void days()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(int, count);
        QFETCH(QDate, first);
        QFETCH(QDate, last);
        const auto days = CoverRules::daysToCover(from, to, QDate(2025, 1, 5));
        // A count of -1 expects no value; 0 or more expects a value.
        QCOMPARE(days.has_value(), count >= 0);
        // Stops before first() and last() when a row expects no days or no value, because calling
        // them on an empty list is undefined.
        if (count <= 0)
            return;
        QCOMPARE(days->size(), count);
        QCOMPARE(days->first(), first);
        QCOMPARE(days->last(), last);
    }

    // needsCover keeps a slot only when its therapist code equals the absent staff member's code
    // and its status is "Yet To Start". A slot with no therapist code is never kept.
    void filterAndHeader()
    {
        AllotSlots slot;
        slot.rsDoctorCode = QStringLiteral("S1");
        slot.rsSlotStatus = QStringLiteral("Yet To Start");
        QVERIFY(CoverRules::needsCover(slot, QStringLiteral("S1")));
        QVERIFY(!CoverRules::needsCover(slot, QStringLiteral("S2")));
        slot.rsSlotStatus = QStringLiteral("Started");
        QVERIFY(!CoverRules::needsCover(slot, QStringLiteral("S1")));
        slot.rsSlotStatus = QStringLiteral("Cancelled");
        QVERIFY(!CoverRules::needsCover(slot, QStringLiteral("S1")));
        slot.rsSlotStatus = QStringLiteral("Completed");
        QVERIFY(!CoverRules::needsCover(slot, QStringLiteral("S1")));
        slot.rsDoctorCode.reset();
        QVERIFY(!CoverRules::needsCover(slot, QStringLiteral("S1")));

        // The header uses "sessions" for a count of 3 and "session" for exactly 1. Jan 20, 2025 is
        // a Monday.
        QCOMPARE(CoverRules::dayHeader(QDate(2025, 1, 20), 3), QStringLiteral("Mon 20 Jan 2025 — 3 sessions"));
        QCOMPARE(CoverRules::dayHeader(QDate(2025, 1, 21), 1), QStringLiteral("Tue 21 Jan 2025 — 1 session"));
    }

    void fromTheLeaveCardToTheSessionsDayByDay()
    {
        // Signs in user S7 with user type "E", whose leave status screen lists other staff
        // members' leaves.
        ScriptedApp f(signedInUser(QStringLiteral("S7"), QStringLiteral("E"), QStringLiteral("Meera Kapoor")));
        // Three cards in this order: approved (0), rejected (1), pending (2).
        f.answer("/GetAppliedLeaveDetails",
                 Answer::json(200, listBody("LeaveDtls", {leave("Approved"), leave("Rejected"), leave("Pending")})));
        // Today keeps two of Anita's sessions (one of them cancelled, one another therapist's); the
        // next day fails once.
        f.answer(
            "/GetNextDayAllotedSlots/?Session_Date=01/05/2025",
            Answer::json(200,
                         listBody("AllotSlots",
                                  {booked(1, "S1", "Ravi Kumar"), booked(2, "S2", "Zoya Khan"),
                                   booked(3, "S1", "Dev Rao", "Cancelled"), booked(4, "S1", "Esha Roy", "Started")})));
        // The second day answers 500, so that day should show an error while the first day still
        // shows its sessions.
        f.answer("/GetNextDayAllotedSlots/?Session_Date=01/06/2025", Answer::json(500, "{}"));
        QVERIFY(f.start());
        f.app->router()->navigate(ExeLeaveStatusRouteArgs{});
        QVERIFY(f.app->waitForPage(QStringLiteral("ExeLeaveStatusScreen")));
        // Waiting for the third card makes sure the whole leave list has been laid out before the
        // buttons are checked.
        QTRY_VERIFY(f.app->onPage(QStringLiteral("leaveCard_2")));

        // Offered on every leave but the rejected one, named after the applicant.
        const auto coverOn = [&](int card) {
            return AppFixture::visualChild(f.app->onPage(QStringLiteral("leaveCard_%1").arg(card)),
                                           QStringLiteral("coverButton"));
        };
        // The rejected leave at index 1 has no cover button; approved and pending leaves do.
        QVERIFY(coverOn(0) && !coverOn(1) && coverOn(2));
        // The button's accessible name includes the applicant's name, so a screen reader can tell
        // the buttons apart.
        QCOMPARE(QAccessible::queryAccessibleInterface(coverOn(0))->text(QAccessible::Name),
                 QStringLiteral("Sessions to cover for Anita Sharma"));
        QVERIFY(testing::click(coverOn(0)));
        QVERIFY(f.app->waitForPage(QStringLiteral("SessionsToCoverScreen")));

        // One day after the other, from today to the leave's last day.
        QTRY_VERIFY(f.app->onPage(QStringLiteral("dayError_1")));
        // Checks one request per remaining day, in date order, with the date written as
        // month/day/year. The 4th is not asked for because it is already past.
        QCOMPARE(f.targets("/GetNextDayAllotedSlots"),
                 (QList<QByteArray>{"/GetNextDayAllotedSlots/?Session_Date=01/05/2025",
                                    "/GetNextDayAllotedSlots/?Session_Date=01/06/2025"}));
        // Of the four slots on the 5th, only Ravi's counts: Zoya's belongs to S2, Dev's is
        // cancelled and Esha's has started.
        QCOMPARE(f.app->text(QStringLiteral("dayHeader_0")), QStringLiteral("Sun 5 Jan 2025 — 1 session"));
        // The title's number is the total across all loaded days.
        QCOMPARE(f.app->item(QStringLiteral("screenTitle"))->property("text").toString(),
                 QStringLiteral("Sessions to cover (1)"));
        const auto titles = [&] {
            QStringList shown;
            // Looks at up to four card indexes, as many as the slots answered, so any slot wrongly
            // let through by the filter would show up here.
            for (int i = 0; i < 4; ++i) {
                if (auto *card = f.app->onPage(QStringLiteral("slotCard_%1").arg(i)))
                    shown << AppFixture::visualChild(card, QStringLiteral("slotTitle"))->property("text").toString();
            }
            return shown;
        };
        // Only Ravi's card is shown, which confirms the filter on screen.
        QCOMPARE(titles(), QStringList{"Ravi Kumar"});

        // The failed day says so under its header and tries again on its own.
        f.answer("/GetNextDayAllotedSlots/?Session_Date=01/06/2025",
                 Answer::json(200, listBody("AllotSlots", {booked(5, "S1", "Farah Ali")})));
        // The answer is rescripted before the retry so that the second attempt for the 6th
        // succeeds.
        QVERIFY(testing::click(
            AppFixture::visualChild(f.app->onPage(QStringLiteral("dayError_1")), QStringLiteral("retryButton"))));
        QTRY_COMPARE(f.app->text(QStringLiteral("dayHeader_1")), QStringLiteral("Mon 6 Jan 2025 — 1 session"));
        // The retry adds only one request, so the day that had already loaded is not fetched
        // again.
        QCOMPARE(f.targets("/GetNextDayAllotedSlots").size(), 3);
        // The title grows to 2 once the retried day adds Farah's session.
        QTRY_COMPARE(f.app->item(QStringLiteral("screenTitle"))->property("text").toString(),
                     QStringLiteral("Sessions to cover (2)"));

        // A card's menu opens the existing screen with its slot.
        auto *card = f.app->onPage(QStringLiteral("slotCard_0"));
        // Card 0 is Ravi's. Its menu's second entry (index 1) is expected to be "Change
        // Therapist".
        QVERIFY(testing::click(AppFixture::visualChild(card, QStringLiteral("slotMenuButton"))));
        QTRY_VERIFY(f.app->item(QStringLiteral("slotMenuEntry_1")));
        QCOMPARE(f.app->item(QStringLiteral("slotMenuEntry_1"))->property("text").toString(),
                 QStringLiteral("Change Therapist"));
        QVERIFY(testing::click(f.app->item(QStringLiteral("slotMenuEntry_1"))));
        QVERIFY(f.app->waitForPage(QStringLiteral("ChangeTherapistScreen")));
        // The change-therapist screen opens with the chosen slot, so its first detail is Ravi's
        // name.
        QCOMPARE(f.app->text(QStringLiteral("detail_0")), QStringLiteral("Ravi Kumar"));
    }

    void aLeaveWithoutReadableDatesSendsNothing()
    {
        ScriptedApp f(signedInUser(QStringLiteral("S7"), QStringLiteral("E"), QStringLiteral("Meera Kapoor")));
        QVERIFY(f.start());
        // Opens the cover screen directly with a from date of "null", which daysToCover treats as
        // unreadable.
        f.app->router()->navigate(SessionsToCoverRouteArgs{.staffCode = QStringLiteral("S1"),
                                                           .staffName = QStringLiteral("Anita Sharma"),
                                                           .leaveFrom = QStringLiteral("null"),
                                                           .leaveTo = QStringLiteral("01/06/2025")});
        QVERIFY(f.app->waitForPage(QStringLiteral("SessionsToCoverScreen")));
        QTRY_COMPARE(f.app->text(QStringLiteral("datesError")), QStringLiteral("The leave's dates cannot be read"));
        // Sends one request of the test's own and waits for its answer. Any request the screen had
        // sent would then already be logged, so the zero below is meaningful.
        QVERIFY(f.app->roundTrip());
        QCOMPARE(f.targets("/GetNextDayAllotedSlots").size(), 0);
    }

    void nothingLeftShowsAllCovered()
    {
        ScriptedApp f(signedInUser(QStringLiteral("S7"), QStringLiteral("E"), QStringLiteral("Meera Kapoor")));
        // The one answer scripted for the bare path returns only another therapist's slot, so no
        // day has anything for S1 to cover.
        f.answer("/GetNextDayAllotedSlots", Answer::json(200, listBody("AllotSlots", {booked(2, "S2", "Zoya Khan")})));
        QVERIFY(f.start());
        f.app->router()->navigate(SessionsToCoverRouteArgs{.staffCode = QStringLiteral("S1"),
                                                           .staffName = QStringLiteral("Anita Sharma"),
                                                           .leaveFrom = QStringLiteral("01/05/2025"),
                                                           .leaveTo = QStringLiteral("01/06/2025")});
        QVERIFY(f.app->waitForPage(QStringLiteral("SessionsToCoverScreen")));
        QTRY_VERIFY(f.app->onPage(QStringLiteral("allCovered")));
        QCOMPARE(f.app->text(QStringLiteral("emptyMessage")), QStringLiteral("All sessions covered"));
        // An empty result still shows the count, as 0.
        QCOMPARE(f.app->item(QStringLiteral("screenTitle"))->property("text").toString(),
                 QStringLiteral("Sessions to cover (0)"));
    }

    // Against the reference service: Karan is away today; the executive hands one of his sessions
    // to Anita from the sessions to cover, and it moves from his list to hers.
    void anExecutiveHandsASessionOfATherapistOnLeaveToAnother()
    {
        // Declared before the service so the clock lambda can read the app's virtual time once the
        // app exists. Before that, the lambda gives 10:00 on 2025-01-05.
        std::unique_ptr<AppFixture> app;
        // The reference service uses the app's clock, so both sides agree on what "today" is while
        // the test moves virtual time.
        LiveService reference{[&] { return app ? app->time.now() : QDateTime(QDate(2025, 1, 5), QTime(10, 0)); }};
        app = std::make_unique<AppFixture>(reference.baseUrl());
        // Stores the executive's sign-in from the reference service before starting, so the app
        // opens already signed in.
        app->storeUser(reference.signIn(QStringLiteral("meera"), QStringLiteral("Meera@123"), QStringLiteral("E")));
        QVERIFY(app->start());
        QVERIFY(app->waitForPage(QStringLiteral("DashboardScreen")));
        app->router()->navigate(ExeLeaveStatusRouteArgs{});
        QVERIFY(app->waitForPage(QStringLiteral("ExeLeaveStatusScreen")));

        // Today's leaves: Karan's half day.
        QQuickItem *karan = nullptr;
        // Looks through the first ten leave cards and keeps the first whose staffName starts with
        // "Karan". The assignment inside the macro leaves the card in karan once the wait
        // succeeds.
        QTRY_VERIFY_WITH_TIMEOUT((karan = [&]() -> QQuickItem * {
                                     for (int i = 0; i < 10; ++i) {
                                         auto *card = app->onPage(QStringLiteral("leaveCard_%1").arg(i));
                                         if (card && card->property("staffName").toString().startsWith(u"Karan"))
                                             return card;
                                     }
                                     return nullptr;
                                 }()),
                                 10000);
        QVERIFY(testing::click(AppFixture::visualChild(karan, QStringLiteral("coverButton"))));
        QVERIFY(app->waitForPage(QStringLiteral("SessionsToCoverScreen")));
        // Karan is expected to have at least one session left today. Its card only appears once
        // the day's list has loaded.
        QTRY_VERIFY_WITH_TIMEOUT(app->onPage(QStringLiteral("slotCard_0")), 10000);
        const auto count = [&] {
            const QString title = app->item(QStringLiteral("screenTitle"))->property("text").toString();
            // Reads N from a title of the form "Sessions to cover (N)". For example, "Sessions to
            // cover (3)" gives "3)" after the '(' , chopping one character gives "3", and toInt
            // gives 3.
            return title.section(u'(', 1).chopped(1).toInt();
        };
        const int before = count();
        QVERIFY(before > 0);
        // The patient name is kept so the session can be found on the new therapist's list later.
        const QString patient =
            AppFixture::visualChild(app->onPage(QStringLiteral("slotCard_0")), QStringLiteral("slotTitle"))
                ->property("text")
                .toString();

        // "Change Therapist" to Anita.
        QVERIFY(testing::click(
            AppFixture::visualChild(app->onPage(QStringLiteral("slotCard_0")), QStringLiteral("slotMenuButton"))));
        // As with the scripted test, menu entry 1 opens the change-therapist screen.
        QTRY_VERIFY(app->item(QStringLiteral("slotMenuEntry_1")));
        QVERIFY(testing::click(app->item(QStringLiteral("slotMenuEntry_1"))));
        QVERIFY(app->waitForPage(QStringLiteral("ChangeTherapistScreen")));
        // The choices once their lists have arrived.
        const auto texts = [&](int index) {
            // Returns the choice field's model texts, or an empty list while the field or its
            // model is not there yet. The waits below rely on the empty list.
            auto *field = app->onPage(QStringLiteral("choiceField_%1").arg(index));
            auto *model = field ? field->property("field").value<QObject *>() : nullptr;
            return model ? model->property("texts").toStringList() : QStringList();
        };
        // Picks the given text in the combo box inside that choice field.
        const auto choose = [&](int index, const QString &text) {
            auto *field = app->onPage(QStringLiteral("choiceField_%1").arg(index));
            return testing::chooseIn(field->findChild<QQuickItem *>(QStringLiteral("comboBox")), text);
        };
        // The first choice is filled from the service, so the test waits until Anita's name
        // appears among its entries.
        QTRY_VERIFY_WITH_TIMEOUT(texts(0).contains(QStringLiteral("Anita Sharma")), 10000);
        QVERIFY(choose(0, QStringLiteral("Anita Sharma")));
        // The second choice's entries appear only after the first choice is made, so the test
        // waits until they arrive and then takes the first one.
        QTRY_VERIFY_WITH_TIMEOUT(!texts(1).isEmpty(), 10000);
        QVERIFY(choose(1, texts(1).first()));
        QVERIFY(app->click(QStringLiteral("actionButton")));
        // Confirms the change in the confirmation dialog; the app then returns to the cover
        // screen.
        QVERIFY(app->answer(QStringLiteral("Yes")));

        // Back on the sessions to cover, fetched again: one fewer.
        QVERIFY(app->waitForPage(QStringLiteral("SessionsToCoverScreen")));
        // The list is fetched again on return, and the handed-over session no longer counts, so
        // the total drops by exactly one.
        QTRY_COMPARE_WITH_TIMEOUT(count(), before - 1, 10000);

        // On Anita's list now, with the request her app sends on her own session.
        QTemporaryDir herDevice;
        // Anita's session lives in a container and box store of its own, so signing her in does
        // not replace the executive's stored user.
        BoxStore boxes(herDevice.path());
        QVERIFY(boxes.init());
        // The container shares the app's virtual clock, so her requests ask about the same day.
        state::ProviderContainer her(&app->time);
        her.overrideWithValue(userBoxProvider, boxes.openBox(QStringLiteral("userBox")));
        her.notifier(userProvider)
            ->saveUser(reference.signIn(QStringLiteral("anita"), QStringLiteral("Anita@123"), QStringLiteral("T")));
        // Her client talks to the same reference service, using her toaster and then her session.
        const auto herClient = std::make_shared<HttpClient>(reference.baseUrl(), app->time, her.read(toasterProvider));
        herClient->setSession(her.read(userSessionProvider));
        her.overrideWithValue(httpClientProvider, herClient);
        const auto repo = her.read(therapistRepoProvider);
        // Asks for today's sessions of staff code S1, with the date in the format the service
        // uses.
        const auto hers = finish(
            repo->getAllotedSlotDetails(DatePatterns::serviceDate(app->time.now().date()), QStringLiteral("S1")));
        QVERIFY(hers->value());
        const auto &list = hers->value()->entries();
        // The patient taken from Karan's first session must now be among S1's sessions.
        QVERIFY(
            std::any_of(list.begin(), list.end(), [&](const AllotSlots &s) { return textOr(s.rsPName) == patient; }));
        // Destroys the app while the reference service still runs. Otherwise the service, declared
        // later, would be destroyed first, and the clock lambda captures the app by reference.
        app.reset();
    }
};

// Supplies this test's main function.
SOLVANTA_TEST(TstSessionsToCover)
#include "tst_sessions_to_cover.moc"

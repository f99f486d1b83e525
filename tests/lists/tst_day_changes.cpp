// What changed on a therapist's day: the comparison of successive answers as a table, then the
// bell and its list driven like a person while the list polls against a scripted service.

#include "finish_call.h"
#include "global/data/day_changes.h"
#include "global/data/repo/executive_repo_provider.h"
#include "global/data/therapist_list_providers.h"
#include "global/privacy/privacy_settings.h"
#include "live_service.h"
#include "scripted_app.h"
#include "test_main.h"

#include <QAccessible>
#include <QQuickStyle>

using namespace solvanta;
using namespace solvanta::testing;
using namespace std::chrono_literals;

namespace {

// Builds a slot on 2025-05-01 at the given time. Two slots with the same id and different times
// count as one session that moved.
AllotSlots slotAt(qint64 id, const char *patient, const char *start)
{
    AllotSlots slot;
    slot.rsSlotId = id;
    slot.rsPName = QString::fromUtf8(patient);
    slot.slotStartTime = QStringLiteral("2025-05-01 ") + QString::fromLatin1(start);
    return slot;
}

// Ravi, Zoya and Anita are separate sessions. kAnitaLater has Anita's id 3 at 11:15, which stands
// for her session moved from 10:30.
const AllotSlots kRavi = slotAt(1, "Ravi Kumar", "11:15");
const AllotSlots kZoya = slotAt(2, "Zoya Khan", "12:00");
const AllotSlots kAnita = slotAt(3, "Anita Sharma", "10:30");
const AllotSlots kAnitaLater = slotAt(3, "Anita Sharma", "11:15");

// One step: an ongoing answer, or (with `completed`) the completed list's answer.
struct Step {
    // The slots of the ongoing or the completed answer, depending on completed.
    std::vector<AllotSlots> list;
    bool completed = false;
    // A non-zero slot id marks that session as completed by the therapist; the list and completed
    // are then ignored. An id of 0 means no such mark.
    qint64 ownCompletion = 0;
};

// Writes a slot back into the service's JSON form, for answers scripted in the screen tests.
QJsonObject slotJsonOf(const AllotSlots &slot, const char *status = "Yet To Start")
{
    return slotJson({{"RS_Slot_Id", slot.slotId()},
                     {"RS_P_Name", textOr(slot.rsPName)},
                     {"Slot_Start_Time", textOr(slot.slotStartTime)},
                     {"RS_Slot_Status", status}});
}

} // namespace

// Needed so that the data table can hold a vector of steps as a column.
Q_DECLARE_METATYPE(std::vector<Step>)

class TstDayChanges : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QQuickStyle::setStyle(QStringLiteral("Material")); }

    // Each row feeds steps into one DayChanges and expects the resulting change texts.
    void rules_data()
    {
        QTest::addColumn<std::vector<Step>>("steps");
        QTest::addColumn<QStringList>("changes"); // newest first

        // The first ongoing answer only sets the baseline, so two slots there give no change.
        QTest::newRow("the first answer records nothing") << std::vector<Step>{{{kRavi, kAnita}}} << QStringList{};
        QTest::newRow("a slot joins") << std::vector<Step>{{{kRavi}}, {{kRavi, kZoya}}}
                                      << QStringList{"Zoya Khan, 12:00 — added"};
        // The same id at a new time reads as a move from the old time to the new one.
        QTest::newRow("a slot moves") << std::vector<Step>{{{kAnita}}, {{kAnitaLater}}}
                                      << QStringList{"Anita Sharma — moved from 10:30 to 11:15"};
        // Ravi drops out of the ongoing list, and the completed list answers without him, so he
        // was handed away.
        QTest::newRow("a slot leaves and is not completed")
            << std::vector<Step>{{{kRavi, kZoya}}, {{kZoya}}, {{}, true}}
            << QStringList{"Ravi Kumar, 11:15 — no longer yours"};
        // Ravi appears in the completed list, so his disappearance was a completion and is not
        // reported.
        QTest::newRow("a slot leaves for the completed list")
            << std::vector<Step>{{{kRavi, kZoya}}, {{kZoya}}, {{kRavi}, true}} << QStringList{};
        // The therapist's own completion of id 1 (kRavi) is marked before he disappears, so
        // nothing is reported even though the completed list is empty.
        QTest::newRow("the therapist's own completion")
            << std::vector<Step>{{{kRavi}}, {{}, false, 1}, {{}}, {{}, true}} << QStringList{};
        // A move and its reversal cancel out, leaving no change.
        QTest::newRow("moved and back as it was")
            << std::vector<Step>{{{kAnita}}, {{kAnitaLater}}, {{kAnita}}} << QStringList{};
        // A second move is reported from the first time, 10:30, to the latest, 12:45; 11:15 does
        // not appear.
        QTest::newRow("moved twice reads from where it was")
            << std::vector<Step>{{{kAnita}}, {{kAnitaLater}}, {{slotAt(3, "Anita Sharma", "12:45")}}}
            << QStringList{"Anita Sharma — moved from 10:30 to 12:45"};
        QTest::newRow("gone and back as it was")
            << std::vector<Step>{{{kRavi}}, {{}}, {{}, true}, {{kRavi}}} << QStringList{};
        // Ravi returns before the completed list answers, so the later empty completed answer has
        // nothing left to explain.
        QTest::newRow("back before the completed list answered")
            << std::vector<Step>{{{kRavi}}, {{}}, {{kRavi}}, {{}, true}} << QStringList{};
        // Ravi returns at 13:00 after being reported gone, so he gets a new "added" entry on top
        // of the older "no longer yours" entry.
        QTest::newRow("gone and back at another time")
            << std::vector<Step>{{{kRavi}}, {{}}, {{}, true}, {{slotAt(1, "Ravi Kumar", "13:00")}}}
            << QStringList{"Ravi Kumar, 13:00 — added", "Ravi Kumar, 11:15 — no longer yours"};
        // A slot added and removed before anyone looks leaves nothing behind.
        QTest::newRow("added and gone again")
            << std::vector<Step>{{{kRavi}}, {{kRavi, kZoya}}, {{kRavi}}} << QStringList{};
        // Zoya is added first, then Anita moves; the list shows the move first.
        QTest::newRow("newest first") << std::vector<Step>{{{kAnita}}, {{kAnita, kZoya}}, {{kAnitaLater, kZoya}}}
                                      << QStringList{"Anita Sharma — moved from 10:30 to 11:15",
                                                     "Zoya Khan, 12:00 — added"};
    }
    void rules()
    {
        QFETCH(std::vector<Step>, steps);
        QFETCH(QStringList, changes);
        DayChanges day;
        const QDateTime now(QDate(2025, 5, 1), QTime(10, 0));
        for (const Step &step : steps) {
            // Each step goes to exactly one of the three inputs, checked in this order.
            if (step.ownCompletion)
                day.markOwn(step.ownCompletion);
            else if (step.completed)
                day.takeCompleted(step.list);
            else
                day.takeOngoing(QStringLiteral("S1"), step.list, now);
        }
        QStringList texts;
        for (const DayChange &change : day.changes())
            texts << change.text(nullptr);
        QCOMPARE(texts, changes);
        // The table never marks changes as seen, so every recorded change counts as unseen.
        QCOMPARE(day.unseen(), changes.size());

        // Another therapist's answer starts a new day with nothing recorded.
        day.takeOngoing(QStringLiteral("S2"), {kZoya}, now);
        // Comes after the checks above, because taking another staff code's answer clears what was
        // recorded.
        QVERIFY(day.changes().empty());
    }

    void hiddenNamesShowInChangesToo()
    {
        DayChanges day;
        // Two answers for S1 that move Anita's session from 10:30 to 11:15. The time argument is
        // an empty date-time here.
        day.takeOngoing(QStringLiteral("S1"), {kAnita}, {});
        day.takeOngoing(QStringLiteral("S1"), {kAnitaLater}, {});
        PrivacySettings privacy;
        privacy.setHidePatientNames(true);
        // With names hidden, the patient shows as initials but the rest of the text stays the
        // same.
        QCOMPARE(day.changes().front().text(&privacy), QStringLiteral("A. S. — moved from 10:30 to 11:15"));
    }

    void theBellCountsWhatChangedWhileTheListPolled()
    {
        // Signs in staff S1 with user type "T", whose dashboard shows their day and the change
        // bell.
        ScriptedApp f(signedInUser(QStringLiteral("S1"), QStringLiteral("T"), QStringLiteral("Daniel Roy")));
        f.answer("/GetAllotedSlotDetails",
                 Answer::json(200, listBody("AllotSlots", {slotJsonOf(kRavi), slotJsonOf(kAnita)})));
        QVERIFY(f.start());
        QTRY_VERIFY(f.app->onPage(QStringLiteral("slotCard_1")));
        QTRY_VERIFY(f.app->onPage(QStringLiteral("changesBell")));
        auto *bell = f.app->onPage(QStringLiteral("changesBell"));
        // The bell's accessible name carries the count, read fresh on each call.
        const auto name = [&] { return QAccessible::queryAccessibleInterface(bell)->text(QAccessible::Name); };
        QCOMPARE(name(), QStringLiteral("0 changes"));
        // With no changes the badge is not shown at all.
        QVERIFY(!f.app->onPage(QStringLiteral("changesBadge")));

        // Ravi's session is handed away and Anita's moved; the next poll tells both.
        f.answer("/GetAllotedSlotDetails", Answer::json(200, listBody("AllotSlots", {slotJsonOf(kAnitaLater)})));
        // Five seconds of virtual time bring the next poll, without waiting in real time.
        f.app->time.advance(5s);
        // Ravi gone and Anita moved make two changes after one poll.
        QTRY_COMPARE(name(), QStringLiteral("2 changes"));
        QVERIFY(f.app->onPage(QStringLiteral("changesBadge")));

        QVERIFY(testing::click(bell));
        QTRY_VERIFY(f.app->item(QStringLiteral("change_1")));
        const auto rowName = [&](int i) {
            return QAccessible::queryAccessibleInterface(f.app->item(QStringLiteral("change_%1").arg(i)))
                ->text(QAccessible::Name);
        };
        // A row's accessible name adds the time of the change, 10:00 on the app's clock, after the
        // change text. Ravi's entry is newer, so it is listed first.
        QCOMPARE(rowName(0), QStringLiteral("Ravi Kumar, 11:15 — no longer yours, 10:00"));
        QCOMPARE(rowName(1), QStringLiteral("Anita Sharma — moved from 10:30 to 11:15, 10:00"));
        // Marking all as seen clears the count and the badge but leaves the rows in place.
        QVERIFY(testing::click(f.app->item(QStringLiteral("markAllSeen"))));
        QTRY_COMPARE(name(), QStringLiteral("0 changes"));
        QTRY_VERIFY(!f.app->onPage(QStringLiteral("changesBadge")));
        // Seen changes stay listed.
        QVERIFY(f.app->item(QStringLiteral("change_1")));
    }

    // The completed list that is to tell a completion from a session handed away fails: the bell
    // asks again on the next polls until an answer settles it.
    void aFailedCompletedListIsAskedAgainOnTheNextPoll()
    {
        ScriptedApp f(signedInUser(QStringLiteral("S1"), QStringLiteral("T"), QStringLiteral("Daniel Roy")));
        // The completed-list request of S1, used to tell a completion from a session handed away.
        const char *completed = "/GetAllotedSlotDetails/?User_Id=S1&Session_Status=C";
        f.answer("/GetAllotedSlotDetails",
                 Answer::json(200, listBody("AllotSlots", {slotJsonOf(kRavi), slotJsonOf(kAnita)})));
        f.answer(completed, Answer::json(200, listBody("AllotSlots", {})));
        QVERIFY(f.start());
        QTRY_VERIFY(f.app->onPage(QStringLiteral("changesBell")));
        auto *bell = f.app->onPage(QStringLiteral("changesBell"));
        const auto name = [&] { return QAccessible::queryAccessibleInterface(bell)->text(QAccessible::Name); };

        // From here the completed list fails while the ongoing list loses Ravi, so Ravi's absence
        // cannot be explained yet.
        f.answer(completed, Answer::json(500, R"({"Message": "Down for a moment"})"));
        f.answer("/GetAllotedSlotDetails", Answer::json(200, listBody("AllotSlots", {slotJsonOf(kAnita)})));
        // Requests already made for the completed list, so the checks below count only new ones.
        const auto asked = f.targets(completed).size();
        f.app->time.advance(5s);
        QTRY_COMPARE(f.targets(completed).size(), asked + 1);
        // Waits for a request of the test's own so the failed answer has been handled before the
        // bell is read. An unexplained absence records nothing.
        QVERIFY(f.app->roundTrip());
        QCOMPARE(name(), QStringLiteral("0 changes"));

        f.answer(completed, Answer::json(200, listBody("AllotSlots", {})));
        f.app->time.advance(5s);
        // With a completed list that lacks Ravi, the next poll reports him as no longer yours.
        QTRY_COMPARE(name(), QStringLiteral("1 change"));
        // Exactly one more completed-list request, made on that poll.
        QCOMPARE(f.targets(completed).size(), asked + 2);
        // Settled: later polls ask no more.
        f.app->time.advance(5s);
        // Lets any request from the last poll arrive before counting, so the unchanged count shows
        // no new completed-list request.
        QVERIFY(f.app->roundTrip());
        QCOMPARE(f.targets(completed).size(), asked + 2);
    }

    // Two signed-in staff against the reference service: the executive cancels one of the
    // therapist's sessions and moves another; the therapist's next poll tells both.
    void anExecutivesChangesReachTheTherapistWithinOnePoll()
    {
        // Declared before the service so the service's clock can follow the therapist app's
        // virtual time once it exists.
        std::unique_ptr<AppFixture> therapist;
        LiveService reference{
            [&] { return therapist ? therapist->time.now() : QDateTime(QDate(2025, 1, 5), QTime(10, 0)); }};
        therapist = std::make_unique<AppFixture>(reference.baseUrl());
        therapist->storeUser(
            reference.signIn(QStringLiteral("anita"), QStringLiteral("Anita@123"), QStringLiteral("T")));
        QVERIFY(therapist->start());
        QVERIFY(therapist->waitForPage(QStringLiteral("DashboardScreen")));
        QTRY_VERIFY_WITH_TIMEOUT(therapist->onPage(QStringLiteral("changesBell")), 10000);
        // Kept so the recorded changes can be read directly after the poll, alongside what the
        // bell shows.
        auto day = therapist->container()->read(dayChangesProvider);
        QTRY_VERIFY_WITH_TIMEOUT(therapist->container()->read(onGoingProvider).shownData(), 10000);
        const std::vector<AllotSlots> open = therapist->container()->read(onGoingProvider).shownData()->entries();
        // At least three open sessions are needed: the first might already have started, and two
        // more are changed.
        QVERIFY(open.size() >= 3);
        // The first may have started; the last two are ahead.
        const AllotSlots cancelled = open[open.size() - 2];
        // The last open session is the one to be rescheduled.
        const AllotSlots moved = open.back();

        // The executive's own container, signed in on its own device store.
        QTemporaryDir store;
        // The executive is set up in its own container and box store, sharing the therapist's
        // clock, so the two signed-in users do not overwrite each other.
        BoxStore boxes(store.path());
        QVERIFY(boxes.init());
        state::ProviderContainer executive(&therapist->time);
        executive.overrideWithValue(userBoxProvider, boxes.openBox(QStringLiteral("userBox")));
        executive.notifier(userProvider)
            ->saveUser(reference.signIn(QStringLiteral("meera"), QStringLiteral("Meera@123"), QStringLiteral("E")));
        const auto executiveClient =
            std::make_shared<HttpClient>(reference.baseUrl(), therapist->time, executive.read(toasterProvider));
        executiveClient->setSession(executive.read(userSessionProvider));
        executive.overrideWithValue(httpClientProvider, executiveClient);
        const auto repo = executive.read(executiveRepoProvider);
        const auto times = finish(repo->getSlotTime());
        QVERIFY(times->value());
        std::optional<QString> later;
        // Keeps the code of the last slot time whose name does not start with the moved session's
        // start time, so the reschedule really changes the time.
        for (const auto &time : times->value()->entries()) {
            if (!time.name.value_or(QString()).startsWith(textOr(moved.rsStartTime)))
                later = time.code;
        }
        QVERIFY(later);

        const auto cancel = finish(repo->cancelSession(QStringLiteral("No"), QStringLiteral("R1"), cancelled.slotId(),
                                                       QStringLiteral("S7"), QStringLiteral("E")));
        // On failure, prints the call's exception text, if any, to explain it.
        QVERIFY2(cancel->isSuccess(), qPrintable(cancel->exception() ? cancel->exception()->toString() : QString()));
        // Moves the last session to the chosen slot time.
        QVERIFY(finish(repo->sessionReschedule(QStringLiteral("R1"), moved.slotId(), *later, QStringLiteral("S1"),
                                               QStringLiteral("S7"), QStringLiteral("E")))
                    ->isSuccess());

        // One poll later the bell holds both.
        therapist->time.advance(5s);
        auto *bell = therapist->onPage(QStringLiteral("changesBell"));
        // A single poll after both calls must show both changes.
        QTRY_COMPARE(QAccessible::queryAccessibleInterface(bell)->text(QAccessible::Name), QStringLiteral("2 changes"));
        QStringList texts;
        for (const DayChange &change : day->changes())
            texts << change.text(nullptr);
        const QString patientCancelled = textOr(cancelled.rsPName);
        const QString patientMoved = textOr(moved.rsPName);
        // The cancelled session must read exactly as "name, start — no longer yours", using the
        // same start text DayChanges produces.
        QVERIFY2(texts.contains(patientCancelled + QStringLiteral(", ") + DayChanges::startText(cancelled) +
                                QStringLiteral(" — no longer yours")),
                 qPrintable(texts.join('|')));
        // Only the start of the move text is checked, since the new time's wording comes from the
        // service's slot time.
        QVERIFY2(std::any_of(texts.begin(), texts.end(),
                             [&](const QString &t) {
                                 return t.startsWith(patientMoved + QStringLiteral(" — moved from ") +
                                                     DayChanges::startText(moved));
                             }),
                 qPrintable(texts.join('|')));
        // Destroys the therapist app while the reference service still runs. Otherwise the
        // service, declared later, would be destroyed first, and its clock lambda captures the app
        // by reference.
        therapist.reset();
    }
};

// Supplies this test's main function.
SOLVANTA_TEST(TstDayChanges)
#include "tst_day_changes.moc"

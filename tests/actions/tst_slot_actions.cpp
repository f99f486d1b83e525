// The executive's planning actions: cancel a slot, change its therapist, reschedule it. Their
// requests, their checks, their confirmation and what each outcome shows, driven like a person.

#include "actions_app.h"
#include "test_main.h"

#include "features/executive/application/slot_action_notifiers.h"
#include "global/data/repo/executive_repo_provider.h"

#include <QQuickStyle>

using namespace solvanta;
using namespace solvanta::testing;

namespace {
// The slot every screen test opens. Its therapist "Daniel Roy" matches the T9 and T10 entries that
// serveChoices offers, and its id 15 is the Slot_Id every expected request body carries.
AllotSlots slot15()
{
    AllotSlots slot;
    slot.rsSlotId = 15;
    slot.rsPName = QStringLiteral("Anita Rao");
    slot.rsDoctorName = QStringLiteral("Daniel Roy");
    slot.rsSlotType = QStringLiteral("Speech Therapy");
    slot.rsSessionType = QStringLiteral("Regular");
    slot.rsStartTime = QStringLiteral("10:00 AM");
    slot.rsEndTime = QStringLiteral("10:45 AM");
    return slot;
}

// The choice lists as the service sends them, each with one entry lacking its code.
void serveChoices(ServedApp &f)
{
    // The reasons include "Uncoded", which has a name but no Reason_Code.
    // aChoiceWithoutItsCodeSendsNothing chooses it to check that no request is sent.
    f.answer("/GetAllReasons",
             Answer::json(200,
                          listBody("Reasons",
                                   {slotJson({{"Reason_Code", "R1"}, {"Reason_Name", "Fever"}}),
                                    slotJson({{"Reason_Code", "R2"}, {"Reason_Name", "Travel"}}),
                                    slotJson({{"Reason_Name", "Uncoded"}})})));
    // Two therapists share the name "Daniel Roy", as T9 and T10. The tests expect T9, the first of
    // that name, whenever the slot's therapist is preselected.
    f.answer("/GetAllTherapist",
             Answer::json(200,
                          listBody("AllStaffs",
                                   {slotJson({{"Staff_Code", "T8"}, {"Staff_Name", "Priya Nair"}}),
                                    slotJson({{"Staff_Code", "T9"}, {"Staff_Name", "Daniel Roy"}}),
                                    slotJson({{"Staff_Code", "T10"}, {"Staff_Name", "Daniel Roy"}})})));
    // Slot times are chosen by their Slot_Name and sent by their code, so "12:00 PM" is sent as
    // "ST4".
    f.answer("/GetAllSlotTimes",
             Answer::json(200,
                          listBody("AllSlotTime",
                                   {slotJson({{"Slot_Code", "ST3"}, {"Slot_Name", "11:00 AM"}}),
                                    slotJson({{"Slot_Code", "ST4"}, {"Slot_Name", "12:00 PM"}})})));
}

// Holds the three things a data row needs to drive one action screen: the route that opens it, its
// page name to wait for, and the path its request goes to. It travels through QTest data as a
// QVariant, which needs the Q_DECLARE_METATYPE below.
struct Screen {
    SlotRoute route;
    const char *name;
    const char *path;
};
// The field order differs per screen. Cancel has adjustable then reason, change has therapist then
// reason, and reschedule has slot time, therapist, then reason.
const Screen kCancel{slotRoute<CancelSessionRouteArgs>, "CancelSessionScreen", "/SessionCancelled"};
const Screen kChange{slotRoute<ChangeTherapistRouteArgs>, "ChangeTherapistScreen", "/ChangeTherapist"};
const Screen kReschedule{slotRoute<SessionRescheduleRouteArgs>, "SessionRescheduleScreen", "/SessionReschedule"};
// Choices as a person makes them: the field's index and the entry's text.
using Chosen = QList<QPair<int, QString>>;

// Fills a screen's choices as the request rows of the tests expect.
bool fill(ServedApp &f, const Screen &screen)
{
    // This compares the char pointers, not the text. The test therefore holds only for Screen
    // values copied from the three constants above, which every data row and caller uses.
    if (screen.path == kCancel.path)
        return f.choose(0, QStringLiteral("No")) && f.choose(1, QStringLiteral("Travel"));
    if (screen.path == kChange.path)
        return f.choose(0, QStringLiteral("Daniel Roy")) && f.choose(1, QStringLiteral("Travel"));
    // Reschedule leaves field 1 alone, so the therapist stays preselected from slot15 as T9. The
    // body then carries Slot_Time_Code ST4, Staff_Code T9 and Reason_Id R2.
    return f.choose(0, QStringLiteral("12:00 PM")) && f.choose(2, QStringLiteral("Travel"));
}
} // namespace

// Lets Screen be a column type in QTest::addColumn and QFETCH.
Q_DECLARE_METATYPE(Screen)

class TstSlotActions : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs once, before any test creates the app. Every screen in this class is therefore built
    // with the same Quick Controls style.
    void initTestCase() { QQuickStyle::setStyle(QStringLiteral("Material")); }

    // Calls the notifiers directly, without screens. The body is compared byte for byte, so the
    // field order and the "User_Type":"E","User_Id":"S7" prefix are part of what each row checks.
    void requestBodies_data()
    {
        QTest::addColumn<int>("action");
        QTest::addColumn<qint64>("slotId");
        QTest::addColumn<QByteArray>("target");
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("cancel")
            << 0 << qint64(15) << QByteArray("/SessionCancelled")
            << QByteArray(R"({"User_Type":"E","User_Id":"S7","Slot_Id":15,"Is_Adjustable":"No","Reason_Id":"R2"})");
        QTest::newRow("change")
            << 1 << qint64(15) << QByteArray("/ChangeTherapist")
            << QByteArray(R"({"User_Type":"E","User_Id":"S7","Slot_Id":15,"Staff_Code":"T9","Reason_Id":"R2"})");
        QTest::newRow("reschedule")
            << 2 << qint64(15) << QByteArray("/SessionReschedule")
            << QByteArray(
                   R"({"User_Type":"E","User_Id":"S7","Slot_Id":15,"Slot_Time_Code":"ST4","Staff_Code":"T9","Reason_Id":"R2"})");
        // A slot id of 0 is not refused by the notifier. It goes out as "Slot_Id":0 in an
        // otherwise normal cancel body.
        QTest::newRow("cancel without a slot id")
            << 0 << qint64(0) << QByteArray("/SessionCancelled")
            << QByteArray(R"({"User_Type":"E","User_Id":"S7","Slot_Id":0,"Is_Adjustable":"No","Reason_Id":"R2"})");
    }
    void requestBodies()
    {
        QFETCH(int, action);
        QFETCH(qint64, slotId);
        QFETCH(QByteArray, target);
        QFETCH(QByteArray, body);
        ServedApp f;
        // Only the row's target is answered. A request to any other path would show up in the
        // comparison of targets below.
        f.answer(target.constData(), Answer::json(200, "\"done\""));
        QVERIFY(f.start());
        auto &c = *f.app->container();
        // The returned handles stay alive until the end of the test, so each of the three
        // providers is listened to while its request runs. The callbacks do nothing because only
        // the request is checked.
        const auto keep = c.listen(cancelSessionProvider, [] {});
        const auto keep2 = c.listen(changeTherapistProvider, [] {});
        const auto keep3 = c.listen(sessionRescheduleProvider, [] {});
        const QString r2 = QStringLiteral("R2");
        const QString t9 = QStringLiteral("T9");
        // The row's action picks the notifier. For example, 1 calls changeTherapist with reason
        // R2, slot 15 and staff T9, which yields the "change" row's body.
        if (action == 0)
            c.notifier(cancelSessionProvider)->cancelSession(QStringLiteral("No"), r2, slotId);
        else if (action == 1)
            c.notifier(changeTherapistProvider)->changeTherapist(r2, slotId, t9);
        else
            c.notifier(sessionRescheduleProvider)->sessionReschedule(r2, slotId, QStringLiteral("ST4"), t9);
        // The request is asynchronous, so the test polls until exactly one body has reached the
        // target.
        QTRY_COMPARE(f.bodies(target), QList<QByteArray>{body});
        // The notifier adds no query string, so the one recorded target equals the path itself.
        QCOMPARE(f.targets(target), QList<QByteArray>{target});
    }

    // What a person chooses on each screen is what the request carries: the adjustable answer as
    // the text chosen, the therapist and the reason by their codes.
    void screensSendWhatWasChosen_data()
    {
        // A row's Chosen pairs give a field index and the entry text a person would click, in the
        // order they are clicked.
        QTest::addColumn<Screen>("screen");
        QTest::addColumn<Chosen>("chosen");
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("cancel, adjustable")
            << kCancel << Chosen{{0, "Yes"}, {1, "Fever"}}
            << QByteArray(R"({"User_Type":"E","User_Id":"S7","Slot_Id":15,"Is_Adjustable":"Yes","Reason_Id":"R1"})");
        QTest::newRow("cancel, not adjustable")
            << kCancel << Chosen{{0, "No"}, {1, "Travel"}}
            << QByteArray(R"({"User_Type":"E","User_Id":"S7","Slot_Id":15,"Is_Adjustable":"No","Reason_Id":"R2"})");
        QTest::newRow("change to another therapist")
            << kChange << Chosen{{0, "Priya Nair"}, {1, "Travel"}}
            << QByteArray(R"({"User_Type":"E","User_Id":"S7","Slot_Id":15,"Staff_Code":"T8","Reason_Id":"R2"})");
        QTest::newRow("reschedule")
            << kReschedule << Chosen{{0, "11:00 AM"}, {1, "Priya Nair"}, {2, "Fever"}}
            << QByteArray(
                   R"({"User_Type":"E","User_Id":"S7","Slot_Id":15,"Slot_Time_Code":"ST3","Staff_Code":"T8","Reason_Id":"R1"})");
    }
    // Opens the screen on slot15, makes the row's choices, presses the action button and confirms
    // with "Yes". It then expects the exact body and a return to the dashboard after the 200
    // answer.
    void screensSendWhatWasChosen()
    {
        QFETCH(Screen, screen);
        QFETCH(Chosen, chosen);
        QFETCH(QByteArray, body);
        ServedApp f;
        serveChoices(f);
        f.answer(screen.path, Answer::json(200, "\"done\""));
        QVERIFY(f.start());
        QVERIFY(f.open(screen.route, screen.name, slot15()));
        // On failure, QVERIFY2 names the entry text that could not be chosen.
        for (const auto &[index, text] : chosen)
            QVERIFY2(f.choose(index, text), qPrintable(text));
        QVERIFY(f.app->click(QStringLiteral("actionButton")));
        // No request leaves before the confirmation dialog is answered "Yes".
        QVERIFY(f.app->answer(QStringLiteral("Yes")));
        QTRY_COMPARE(f.bodies(screen.path), QList<QByteArray>{body});
        QVERIFY(f.app->waitForPage(QStringLiteral("DashboardScreen")));
    }

    // Expects one message per field, by index. The reschedule row expects an empty message at
    // index 1 because the therapist is already preselected from slot15's "Daniel Roy".
    void nothingChosenShowsEveryMessageAndAsksNothing_data()
    {
        QTest::addColumn<Screen>("screen");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("cancel") << kCancel << QStringList{"Is session adjustable required", "Reason is required"};
        QTest::newRow("change") << kChange << QStringList{"Therapist is required", "Reason is required"};
        QTest::newRow("reschedule") << kReschedule << QStringList{"Slot Time is required", "", "Reason is required"};
    }
    void nothingChosenShowsEveryMessageAndAsksNothing()
    {
        QFETCH(Screen, screen);
        QFETCH(QStringList, messages);
        ServedApp f;
        serveChoices(f);
        QVERIFY(f.start());
        QVERIFY(f.open(screen.route, screen.name, slot15()));
        // The reschedule title begins with a space, and the comparison keeps it.
        QCOMPARE(f.app->text(QStringLiteral("screenTitle")),
                 screen.path == kCancel.path       ? QStringLiteral("Cancel Session")
                     : screen.path == kChange.path ? QStringLiteral("Change Therapist")
                                                   : QStringLiteral(" Session Reschedule"));
        QVERIFY(f.app->click(QStringLiteral("actionButton")));
        for (int i = 0; i < messages.size(); ++i)
            QTRY_COMPARE(f.message(i), messages[i]);
        // When validation fails, pressing the action button opens no confirmation dialog.
        QVERIFY(f.app->dialogs().isEmpty());
        // A valid choice takes its message away.
        QVERIFY(f.choose(messages.size() - 1, QStringLiteral("Travel")));
        QCOMPARE(f.message(messages.size() - 1), QString());
    }

    // The two fields that are reset show the text "null" instead of being left blank. The time
    // detail joins start and end with " -- ", so a missing end reads "10:00 AM -- null".
    void detailsShowTheSlotAndNullForWhatItLacks()
    {
        ServedApp f;
        QVERIFY(f.start());
        AllotSlots slot = slot15();
        slot.rsSessionType.reset();
        slot.rsEndTime.reset();
        QVERIFY(f.open(kCancel.route, kCancel.name, slot));
        // The lambda returns an empty string when a detail field is absent, so the comparison
        // fails with a readable value instead of dereferencing null.
        const auto detail = [&](int i) {
            auto *field = f.app->onPage(QStringLiteral("detail_%1").arg(i));
            return field ? field->property("text").toString() : QString();
        };
        QCOMPARE(detail(0), QStringLiteral("Anita Rao"));
        QCOMPARE(detail(1), QStringLiteral("Daniel Roy"));
        QCOMPARE(detail(2), QStringLiteral("Speech Therapy"));
        QCOMPARE(detail(3), QStringLiteral("null"));
        QCOMPARE(detail(4), QStringLiteral("10:00 AM -- null"));
    }

    // After a successful cancel, the stack goes back to the dashboard alone. The list with
    // Session_Status=D is fetched once more, and the dropped choice lists are fetched again when
    // the screen is next opened.
    void successGoesBackAndEveryExecutiveListFetchesAnew()
    {
        ServedApp f;
        serveChoices(f);
        f.answer(kCancel.path, Answer::json(200, "\"Session cancelled\""));
        QVERIFY(f.start());
        // The test waits for the board's first fetch before counting, otherwise "before" could be
        // 0 and the later +1 would match that first fetch.
        QTRY_VERIFY(!f.targets("/GetAllotedSlotDetailsForAllTherapist/?Session_Status=D").isEmpty());
        const auto before = f.targets("/GetAllotedSlotDetailsForAllTherapist/?Session_Status=D").size();
        QVERIFY(f.open(kCancel.route, kCancel.name, slot15()));
        QVERIFY(fill(f, kCancel));
        QVERIFY(f.app->click(QStringLiteral("actionButton")));
        QVERIFY(f.app->answer(QStringLiteral("Yes")));
        QVERIFY(f.app->waitForPage(QStringLiteral("DashboardScreen")));
        QCOMPARE(f.app->stack(), QStringList{"DashboardRoute"});
        // Exactly one more fetch follows the success. With before = 1, for example, the test
        // expects 2.
        QTRY_COMPARE(f.targets("/GetAllotedSlotDetailsForAllTherapist/?Session_Status=D").size(), before + 1);
        // The choice lists were dropped with the repository: the next screen fetches them again.
        QVERIFY(f.open(kCancel.route, kCancel.name, slot15()));
        // There are two fetches of reasons: one for the first opening and one for the second,
        // because the lists are not kept.
        QTRY_COMPARE(f.targets("/GetAllReasons").size(), 2);
        // The service answered "Session cancelled", yet no snack bar shows it on success.
        QCOMPARE(f.app->snackBar(), QString());
    }

    // A refusal is reported differently per screen. Cancel shows a snack bar, while change and
    // reschedule show a warning dialog over the confirmation, which stays open.
    void refusalIsReportedAndTheDialogStays_data()
    {
        QTest::addColumn<Screen>("screen");
        QTest::addColumn<bool>("warningDialog");
        QTest::newRow("cancel: snack bar") << kCancel << false;
        QTest::newRow("change: warning dialog") << kChange << true;
        QTest::newRow("reschedule: warning dialog") << kReschedule << true;
    }
    void refusalIsReportedAndTheDialogStays()
    {
        QFETCH(Screen, screen);
        QFETCH(bool, warningDialog);
        ServedApp f;
        serveChoices(f);
        // A 400 answer with Message "M" and the status text "Bad Request" builds the report text
        // compared below.
        f.answer(screen.path, Answer::json(400, R"({"Message":"M"})", "Bad Request"));
        QVERIFY(f.start());
        QVERIFY(f.open(screen.route, screen.name, slot15()));
        QVERIFY(fill(f, screen));
        QVERIFY(f.app->click(QStringLiteral("actionButton")));
        QVERIFY(f.app->answer(QStringLiteral("Yes")));
        const QString text = QStringLiteral("statusCode: 400, errorMessage: M, statusMessage: Bad Request");
        if (warningDialog) {
            // Two dialogs are shown: the confirmation that stayed, and on top of it the warning,
            // whose title ends with a space.
            QTRY_COMPARE(f.app->dialogs().size(), 2);
            QCOMPARE(f.app->dialogs().last(), QStringLiteral("Warning "));
            QCOMPARE(f.app->dialogs("message").last(), text);
            QVERIFY(f.app->answer(QStringLiteral("Ok")));
            // Once "Ok" closes the warning, only the confirmation is still shown.
            QTRY_COMPARE(f.app->dialogsShown(), 1);
        } else {
            QTRY_COMPARE(f.app->snackBar(), text);
            // The snack bar opens no dialog of its own, so only the confirmation remains.
            QCOMPARE(f.app->dialogs().size(), 1);
        }
        // A refusal never navigates: the action screen stays current.
        QCOMPARE(f.app->page(), QString::fromLatin1(screen.name));
        // "No" closes the confirmation; the form can be sent again.
        QVERIFY(f.app->answer(QStringLiteral("No")));
        QTRY_VERIFY(f.app->dialogsGone());
        // Clears the earlier report so that the second refusal's snack bar is checked anew, not
        // matched from the first one.
        f.app->clearFeedback();
        QVERIFY(f.app->click(QStringLiteral("actionButton")));
        QVERIFY(f.app->answer(QStringLiteral("Yes")));
        // Sending the form again gives a second request to the same path, which is refused again.
        QTRY_COMPARE(f.targets(screen.path).size(), 2);
        // Once that refusal is in, "Yes" on the confirmation that stayed sends again; a success
        // goes back to the board.
        if (warningDialog) {
            QTRY_COMPARE(f.app->dialogs().size(), 2);
            QVERIFY(f.app->answer(QStringLiteral("Ok")));
            QTRY_COMPARE(f.app->dialogsShown(), 1);
        } else {
            QTRY_COMPARE(f.app->snackBar(), text);
        }
        // This answer replaces the 400 for the path, so the third "Yes" succeeds.
        f.answer(screen.path, Answer::json(200, "\"done\""));
        QVERIFY(f.app->answer(QStringLiteral("Yes")));
        QTRY_COMPARE(f.targets(screen.path).size(), 3);
        QVERIFY(f.app->waitForPage(QStringLiteral("DashboardScreen")));
        QTRY_VERIFY(f.app->dialogsGone());
    }

    void rescheduleStartsOnTheSlotsTherapist_data()
    {
        // Each row either leaves the preselected therapist or picks another, and checks which
        // Staff_Code the body carries.
        QTest::addColumn<QString>("therapist"); // chosen by hand; empty keeps the preselection
        QTest::addColumn<QByteArray>("sent");
        QTest::newRow("kept") << QString() << QByteArray(R"("Staff_Code":"T9")");
        QTest::newRow("changed") << QStringLiteral("Priya Nair") << QByteArray(R"("Staff_Code":"T8")");
    }
    // The list of therapists arrives before the list of slot times and the list of reasons are
    // chosen from. Only the therapist is preselected.
    void rescheduleStartsOnTheSlotsTherapist()
    {
        QFETCH(QString, therapist);
        QFETCH(QByteArray, sent);
        ServedApp f;
        serveChoices(f);
        f.answer(kReschedule.path, Answer::json(200, "\"done\""));
        QVERIFY(f.start());
        QVERIFY(f.open(kReschedule.route, kReschedule.name, slot15()));
        // The first therapist of that exact name is chosen.
        QTRY_COMPARE(f.shown(1), QStringLiteral("Daniel Roy"));
        // Lists that arrive later choose nothing else: those drop-downs still read their hints.
        QCOMPARE(f.label(1), QStringLiteral("Daniel Roy"));
        // Preselection touches only the therapist field, so the slot time and reason fields still
        // read their hints.
        QCOMPARE(f.label(0), QStringLiteral("Select Slot Time"));
        QCOMPARE(f.label(2), QStringLiteral("Select Reason"));
        QVERIFY(f.choose(0, QStringLiteral("12:00 PM")));
        if (!therapist.isEmpty())
            QVERIFY(f.choose(1, therapist));
        QVERIFY(f.choose(2, QStringLiteral("Travel")));
        QVERIFY(f.app->click(QStringLiteral("actionButton")));
        QVERIFY(f.app->answer(QStringLiteral("Yes")));
        QTRY_COMPARE(f.bodies(kReschedule.path).size(), 1);
        // Only the Staff_Code fragment is checked, because the other fields are covered by
        // screensSendWhatWasChosen.
        QVERIFY(f.bodies(kReschedule.path).first().contains(sent));
    }

    // The slot's name differs from every listed name only in case. Since the match is exact,
    // nothing is preselected and the therapist field behaves as unchosen.
    void rescheduleOfAnUnlistedTherapistAsksForOne()
    {
        ServedApp f;
        serveChoices(f);
        QVERIFY(f.start());
        AllotSlots slot = slot15();
        slot.rsDoctorName = QStringLiteral("daniel roy"); // the comparison is exact
        QVERIFY(f.open(kReschedule.route, kReschedule.name, slot));
        // The therapists have arrived, and with them any choice made for the slot.
        QTRY_COMPARE(f.choices(1), (QStringList{"Priya Nair", "Daniel Roy", "Daniel Roy"}));
        QCOMPARE(f.shown(1), QString());
        QCOMPARE(f.label(1), QStringLiteral("Select Therapist"));
        QVERIFY(f.choose(0, QStringLiteral("12:00 PM")));
        QVERIFY(f.choose(2, QStringLiteral("Travel")));
        QVERIFY(f.app->click(QStringLiteral("actionButton")));
        // Slot time and reason are chosen, so only index 1 (the therapist) reports a message, and
        // no confirmation opens.
        QTRY_COMPARE(f.message(1), QStringLiteral("Therapist is required"));
        QVERIFY(f.app->dialogs().isEmpty());
    }

    // A reason without a code stops the cancel before confirmation. Instead, a toast reading
    // "Something is wrong" appears.
    void aChoiceWithoutItsCodeSendsNothing()
    {
        ServedApp f;
        serveChoices(f);
        QVERIFY(f.start());
        QVERIFY(f.open(kCancel.route, kCancel.name, slot15()));
        QVERIFY(f.choose(0, QStringLiteral("Yes")));
        QVERIFY(f.choose(1, QStringLiteral("Uncoded")));
        QVERIFY(f.app->click(QStringLiteral("actionButton")));
        QTRY_COMPARE(f.app->toast(), QStringLiteral("Something is wrong"));
        QVERIFY(f.app->dialogs().isEmpty());
        // After a round trip through the app, the count of zero is taken once any late request
        // could have been recorded.
        QVERIFY(f.app->roundTrip());
        QCOMPARE(f.targets(kCancel.path).size(), 0);
    }

    // A 500 answer for reasons leaves the reason field with nothing to choose. Validation then
    // reports it as missing and asks nothing.
    void aFailedListLeavesItsChoiceEmpty()
    {
        ServedApp f;
        serveChoices(f);
        f.answer("/GetAllReasons", Answer::json(500, "{}"));
        QVERIFY(f.start());
        QVERIFY(f.open(kCancel.route, kCancel.name, slot15()));
        // The failed list is fetched once and not retried.
        QTRY_COMPARE(f.targets("/GetAllReasons").size(), 1);
        QVERIFY(f.choose(0, QStringLiteral("No")));
        QVERIFY(f.app->click(QStringLiteral("actionButton")));
        QTRY_COMPARE(f.message(1), QStringLiteral("Reason is required"));
        QVERIFY(f.app->dialogs().isEmpty());
    }
};

SOLVANTA_TEST(TstSlotActions)
#include "tst_slot_actions.moc"

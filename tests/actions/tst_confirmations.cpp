// Every confirmed action of the app through one table: "No" sends nothing, "Yes" sends one
// request while the dialog stays open and shows that it waits, and the outcome closes it (the
// session actions, which then refresh their list) or leaves with its screen (the planning actions).

#include "actions_app.h"
#include "test_main.h"

#include <QQuickStyle>

#include <functional>
#include <vector>

using namespace solvanta;
using namespace solvanta::testing;

namespace {
// Every row serves this slot, so each expected session request carries its id 57.
const QJsonObject kSlot = slotJson({{"RS_Slot_Id", 57},
                                    {"RS_P_Name", "Anita Rao"},
                                    {"RS_Doctor_Name", "Daniel Roy"},
                                    {"RS_Slot_Status", "Yet To Start"},
                                    {"Slot_Start_Time", "2025-05-01 10:05"}});

// A copy of the slot whose status reads Started, for the rows that complete a session instead of
// starting it.
QJsonObject started()
{
    QJsonObject slot = kSlot;
    slot.insert(QStringLiteral("RS_Slot_Status"), QStringLiteral("Started"));
    return slot;
}

// How a person opens the dialog of one action, from the dashboard.
using Open = std::function<bool(ServedApp &)>;

// Waits for the card's own action button, since the list arrives asynchronously, then clicks it.
bool tapCardAction(ServedApp &f)
{
    return QTest::qWaitFor([&] { return f.app->onPage(QStringLiteral("slotAction")) != nullptr; }) &&
        f.app->click(QStringLiteral("slotAction"));
}

// Builds an opener that switches to tab `tab` (0 keeps the current one), opens the first card's
// menu and clicks entry `entry`, polling at each step because each item appears only later.
Open menuEntry(int tab, int entry)
{
    return [tab, entry](ServedApp &f) {
        if (tab > 0 && !f.app->click(QStringLiteral("tab_%1").arg(tab)))
            return false;
        // Looked up anew on every poll, since the card and its button exist only once the list has
        // loaded.
        const auto menuButton = [&] {
            auto *card = AppFixture::visualChild(f.app->restingList(), QStringLiteral("slotCard_0"));
            return card ? AppFixture::visualChild(card, QStringLiteral("slotMenuButton")) : nullptr;
        };
        if (!QTest::qWaitFor([&] { return menuButton() != nullptr; }) || !testing::click(menuButton()))
            return false;
        const QString name = QStringLiteral("slotMenuEntry_%1").arg(entry);
        return QTest::qWaitFor([&] { return f.app->item(name) != nullptr; }) && testing::click(f.app->item(name));
    };
}

// From the board's menu to the action screen, its choices made, then its button.
Open planning(int entry, const char *screen, const std::vector<std::pair<int, const char *>> &choices)
{
    // Captures the screen and a copy of the choices by value, as the opener runs long after this
    // call returns.
    return [=](ServedApp &f) {
        if (!menuEntry(0, entry)(f) || !f.app->waitForPage(QString::fromLatin1(screen)))
            return false;
        for (const auto &[index, text] : choices) {
            if (!f.choose(index, QString::fromUtf8(text)))
                return false;
        }
        // The screen's own button, which must raise the confirmation dialog the test then checks.
        return f.app->click(QStringLiteral("actionButton"));
    };
}
} // namespace

// Lets a QTest column hold an opener.
Q_DECLARE_METATYPE(Open)

class TstConfirmations : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QQuickStyle::setStyle(QStringLiteral("Material")); }

    void confirmNoYesPendingOutcome_data()
    {
        QTest::addColumn<QString>("userType");
        QTest::addColumn<QByteArray>("listPath");
        QTest::addColumn<QJsonObject>("slot");
        QTest::addColumn<Open>("open");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QByteArray>("request");
        // True: the dialog closes once the request ended and the list is fetched again.
        QTest::addColumn<bool>("awaits");

        // Each row's list path is the one that user's board fetches. Its later growth is what
        // shows a refresh.
        const QByteArray mine = "/GetAllotedSlotDetails/?User_Id=";
        const QByteArray ongoing = "/GetAllotedSlotDetailsForAllTherapist/?Session_Status=A";
        const QByteArray cancelled = "/GetAllotedSlotDetailsForAllTherapist/?Session_Status=D";
        QTest::newRow("therapist starts") << "T" << mine << kSlot << Open(tapCardAction) << "Start"
                                          << QByteArray("/SessionStart/?Id=57&Type=T&UserId=S7") << true;
        QTest::newRow("therapist completes") << "T" << mine << started() << Open(tapCardAction) << "Complete"
                                             << QByteArray("/SessionCompleted/?Id=57&Type=T&UserId=S7") << true;
        QTest::newRow("executive starts") << "E" << ongoing << kSlot << menuEntry(0, 3) << "Start Session"
                                          << QByteArray("/SessionStart/?Id=57&Type=E&UserId=S7") << true;
        QTest::newRow("executive completes") << "E" << ongoing << started() << menuEntry(0, 3) << "Complete Session"
                                             << QByteArray("/SessionCompleted/?Id=57&Type=E&UserId=S7") << true;
        QTest::newRow("executive resumes") << "E" << cancelled << kSlot << menuEntry(2, 0) << "Resume"
                                           << QByteArray("/ResumeCancelledSession") << true;
        // The rows with awaits false reach their dialog through a screen's button after choices
        // whose texts match the lookups answered in the test body.
        QTest::newRow("executive cancels")
            << "E" << ongoing << kSlot << planning(2, "CancelSessionScreen", {{0, "No"}, {1, "Travel"}}) << "Cancel"
            << QByteArray("/SessionCancelled") << false;
        QTest::newRow("executive changes the therapist")
            << "E" << ongoing << kSlot << planning(1, "ChangeTherapistScreen", {{0, "Priya Nair"}, {1, "Travel"}})
            << "Change" << QByteArray("/ChangeTherapist") << false;
        QTest::newRow("executive reschedules")
            << "E" << ongoing << kSlot
            << planning(0, "SessionRescheduleScreen", {{0, "12:00 PM"}, {1, "Priya Nair"}, {2, "Travel"}})
            << "Reshedule" << QByteArray("/SessionReschedule") << false;
    }
    void confirmNoYesPendingOutcome()
    {
        QFETCH(QString, userType);
        QFETCH(QByteArray, listPath);
        QFETCH(QJsonObject, slot);
        QFETCH(Open, open);
        QFETCH(QString, title);
        QFETCH(QByteArray, request);
        QFETCH(bool, awaits);

        // The staff code S7 is the UserId that the session rows expect in their requests.
        ServedApp f(QStringLiteral("S7"), userType);
        f.answer(listPath.constData(), Answer::json(200, listBody("AllotSlots", {slot})));
        // The lookups the planning screens offer are answered up front; their names are the texts
        // the rows choose.
        f.answer(
            "/GetAllReasons",
            Answer::json(200, listBody("Reasons", {slotJson({{"Reason_Code", "R2"}, {"Reason_Name", "Travel"}})})));
        f.answer(
            "/GetAllTherapist",
            Answer::json(200, listBody("AllStaffs", {slotJson({{"Staff_Code", "T8"}, {"Staff_Name", "Priya Nair"}})})));
        f.answer(
            "/GetAllSlotTimes",
            Answer::json(200, listBody("AllSlotTime", {slotJson({{"Slot_Code", "ST4"}, {"Slot_Name", "12:00 PM"}})})));
        // Answered when the test says so, however long the steps before take.
        const QByteArray path = request.left(request.indexOf('?') > 0 ? request.indexOf('?') : request.size());
        // The hold is set on the path without its query. E.g.
        // /SessionStart/?Id=57&Type=T&UserId=S7 gives /SessionStart/, and /SessionCancelled stays
        // whole.
        f.answer(path.constData(), Answer::held(Answer::json(200, "\"done\"")));
        QVERIFY(f.start());

        // "No" closes the dialog and sends nothing.
        QVERIFY(open(f));
        // The title identifies the action, and it must be the only dialog open.
        QTRY_COMPARE(f.app->dialogs(), QStringList{title});
        QVERIFY(f.app->answer(QStringLiteral("No")));
        QTRY_VERIFY(f.app->dialogsGone());
        // Waits one round trip, so a request sent by mistake would already be counted.
        QVERIFY(f.app->roundTrip());
        QCOMPARE(f.targets(path).size(), 0);

        // "Yes" sends one request and keeps the dialog open, waiting, until the answer.
        if (!awaits)
            QVERIFY(f.app->click(QStringLiteral("actionButton")));
        else
            QVERIFY(open(f));
        // Planning rows are still on their screen after No and only press its button again;
        // session rows go through the board once more. Either way the same dialog must be back.
        QTRY_COMPARE(f.app->dialogs(), QStringList{title});
        // The fetches so far, so that a refresh after the outcome can be told apart from earlier
        // ones.
        const auto listFetches = f.targets(listPath).size();
        QVERIFY(f.app->answer(QStringLiteral("Yes")));
        // Exactly one request with the full query reaches the server, and the held answer keeps it
        // pending.
        QTRY_COMPARE(f.targets(request), QList<QByteArray>{request});
        QCOMPARE(f.app->dialogs(), QStringList{title});
        // Only the session rows' dialog shows a busy item while it waits.
        if (awaits)
            QVERIFY(f.app->item(QStringLiteral("dialogBusy")));
        // "Yes" pressed again while the first is pending sends nothing more.
        QVERIFY(testing::click(f.app->item(QStringLiteral("dialogAction_Yes"))));
        // Gives the second click time to send, so a duplicate would show in the count.
        QVERIFY(f.app->roundTrip());
        QCOMPARE(f.targets(request).size(), 1);
        QCOMPARE(f.app->dialogs(), QStringList{title});
        // The outcome.
        QCOMPARE(f.server.releaseHeld(), 1);
        // Releasing the one held answer ends the request, and afterwards no dialog may remain.
        QTRY_VERIFY(f.app->dialogs().isEmpty());
        // Session rows prove the outcome by a new list fetch, planning rows by returning to the
        // dashboard.
        if (awaits)
            QTRY_VERIFY(f.targets(listPath).size() > listFetches);
        else
            QVERIFY(f.app->waitForPage(QStringLiteral("DashboardScreen")));
        // The release and the outcome sent no second request.
        QCOMPARE(f.targets(request).size(), 1);

        // Back on the board, the keys work at once: the dialog left with its screen, not a
        // dead entry that swallows them.
        auto *refreshKeys = f.app->window()->findChild<QObject *>(QStringLiteral("refreshShortcut"));
        QVERIFY(refreshKeys);
        // Waits until the shortcut is enabled before pressing F5, so the press is not lost.
        QTRY_VERIFY(refreshKeys->property("enabled").toBool());
        QVERIFY(f.app->roundTrip());
        const auto beforeKey = f.targets(listPath).size();
        // F5 must start a new list fetch and Escape must ask to exit, showing that key presses
        // reach the board.
        QTest::keyClick(f.app->window(), Qt::Key_F5);
        QTRY_VERIFY(f.targets(listPath).size() > beforeKey);
        QTest::keyClick(f.app->window(), Qt::Key_Escape);
        QTRY_COMPARE(f.app->dialogs(), QStringList{QStringLiteral("Confirm Exit")});
    }
};

SOLVANTA_TEST(TstConfirmations)
#include "tst_confirmations.moc"

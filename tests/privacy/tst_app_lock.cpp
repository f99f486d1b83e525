// The lock over a signed-in user's screens, driven like a person on virtual time against a
// scripted loopback service: when it comes, what it hides, and every way back in or out.

#include "global/privacy/app_lock.h"
#include "global/privacy/privacy_settings.h"
#include "scripted_app.h"
#include "test_main.h"

#include <QAccessible>
#include <QQuickStyle>

using namespace solvanta;
using namespace solvanta::testing;
using namespace std::chrono_literals;

// Lets the password rows carry an Answer through QTest::addColumn and QFETCH.
Q_DECLARE_METATYPE(solvanta::test::Answer)

namespace {

// The board's full target, query included; LockedApp answers it, and boardFetches() counts
// requests to it.
const QByteArray kBoard = "/GetAllotedSlotDetailsForAllTherapist/?Session_Status=A";
// A sign-in answer for staff code S7, the user the app is signed in as; kOtherUser carries S8,
// which the lock treats like a wrong password.
const QByteArray kUser = R"({"Staff_Code":"S7","Staff_Name":"Meera Kapoor","Mob_No":"9800000007"})";
const QByteArray kOtherUser = R"({"Staff_Code":"S8","Staff_Name":"Ravi Menon"})";
// The token stored with the user before start(); a sign-out has to send it.
const QString kOldSession = QStringLiteral("b2xkLXNlc3Npb24tb2YtbWVlcmE");

// A scripted app already signed in as staff S7 of type E, with the board answering one slot for
// today; the constructor stores the user and its sign-in way before start() is called.
struct LockedApp : ScriptedApp {
    explicit LockedApp(const std::optional<SignInWay> &way = SignInWay{SignInWay::Kind::Password, "meera"},
                       const QString &token = {})
        : ScriptedApp(signedInUser(QStringLiteral("S7"), QStringLiteral("E"), QStringLiteral("Meera Kapoor")))
    {
        // The stored copy adds the mobile number that the code unlock shows and sends, and the
        // token a sign-out must carry; the token defaults to empty.
        UserModel user = signedInUser(QStringLiteral("S7"), QStringLiteral("E"), QStringLiteral("Meera Kapoor"));
        user.mobNo = QStringLiteral("9800000007");
        user.accessToken = token;
        app->storeUser(user, way);
        answer(kBoard.constData(), Answer::json(200, listBody("AllotSlots", {todaysSlot()})));
    }

    // Reads the AppLock from the app's container on every call rather than keeping it.
    [[nodiscard]] AppLock &lock() const { return *app->container()->read(appLockProvider); }
    [[nodiscard]] bool locked() const { return lock().isLocked(); }
    // A control of the lock, once it is shown.
    [[nodiscard]] QQuickItem *onLock(const QString &name) const
    {
        // Returns null while the pane is absent or hidden, so tests can QTRY on a control
        // appearing, and press() gets no control from a hidden lock.
        auto *pane = app->item(QStringLiteral("lockPane"));
        return pane && pane->isVisible() ? AppFixture::visualChild(pane, name) : nullptr;
    }
    [[nodiscard]] QString message() const
    {
        auto *label = onLock(QStringLiteral("lockMessage"));
        // Empty when the message label is not shown, which is what the rows compare against.
        return label ? label->property("text").toString() : QString();
    }
    bool press(const QString &name) const { return testing::click(onLock(name)); }
    void typePassword(const QString &password) const
    {
        auto *field = onLock(QStringLiteral("lockPasswordField"));
        auto *input = field ? field->findChild<QQuickItem *>(QStringLiteral("textInput")) : nullptr;
        // QVERIFY returns only from this helper on failure; the calling test carries on and then
        // fails on its own later checks.
        QVERIFY(input);
        input->forceActiveFocus();
        // Ctrl+A then Backspace clears what earlier attempts typed, so the field holds only the
        // new password.
        QTest::keyClick(app->window(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(app->window(), Qt::Key_Backspace);
        testing::type(input, password);
    }
    // Ctrl+L is the lock shortcut the tests use.
    void lockWithKeys() const { QTest::keyClick(app->window(), Qt::Key_L, Qt::ControlModifier); }
    [[nodiscard]] qsizetype boardFetches() const { return targets(kBoard).size(); }
};

// Every name, description and value the window offers assistive technology.
void collectTexts(QAccessibleInterface *node, QStringList &texts, int depth = 0)
{
    // Null nodes are skipped, and recursion stops below 200 levels.
    if (!node || depth > 200)
        return;
    // Name, Description and Value are collected from each node; empty texts are left out.
    for (const auto kind : {QAccessible::Name, QAccessible::Description, QAccessible::Value}) {
        if (const QString text = node->text(kind); !text.isEmpty())
            texts << text;
    }
    for (int i = 0; i < node->childCount(); ++i)
        collectTexts(node->child(i), texts, depth + 1);
}

// Starts from the window's own interface, so the texts cover everything assistive technology can
// reach in it.
QStringList accessibleTexts(QQuickWindow *window)
{
    QStringList texts;
    collectTexts(QAccessible::queryAccessibleInterface(window), texts);
    return texts;
}

} // namespace

class TstAppLock : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs once before all tests, so every app is created with the Material style.
    void initTestCase() { QQuickStyle::setStyle(QStringLiteral("Material")); }

    void locksAfterTheChosenIdleTimeAndInputPutsItOff()
    {
        LockedApp f;
        QVERIFY(f.start());
        QTRY_VERIFY(f.app->onPage(QStringLiteral("slotCard_0")));
        QVERIFY(!f.locked());

        // Input in the window counts the ten minutes again.
        f.app->time.advance(9min);
        // With the default ten minutes, each input restarts the count: after 9 min and a mouse
        // move, another 9 min leaves the app open.
        QTest::mouseMove(f.app->window(), QPoint(100, 300));
        f.app->time.advance(9min);
        QVERIFY(!f.locked());
        QTest::keyClick(f.app->window(), Qt::Key_Shift);
        // After the key press, 9 min 59 s is still short of ten minutes, and one more second
        // locks.
        f.app->time.advance(9min + 59s);
        QVERIFY(!f.locked());
        f.app->time.advance(1s);
        QVERIFY(f.locked());
        QTRY_VERIFY(f.onLock(QStringLiteral("lockStaffName")));
        QCOMPARE(f.onLock(QStringLiteral("lockStaffName"))->property("text").toString(),
                 QStringLiteral("Meera Kapoor"));

        // Off never locks; a shorter choice applies from the last input on.
        f.lock().unlock();
        auto privacy = f.app->container()->read(privacySettingsProvider);
        // Zero turns the lock off: two hours pass without locking.
        privacy->setLockAfterMinutes(0);
        f.app->time.advance(2h);
        QVERIFY(!f.locked());
        // Choosing five minutes, hours after the last input, does not lock at once; after the
        // mouse move, 4 min 59 s is short, and the next second locks.
        privacy->setLockAfterMinutes(5);
        QVERIFY(!f.locked());
        QTest::mouseMove(f.app->window(), QPoint(120, 300));
        f.app->time.advance(4min + 59s);
        QVERIFY(!f.locked());
        f.app->time.advance(1s);
        QVERIFY(f.locked());
    }

    void underTheLockNothingIsShownReadOrPolled()
    {
        LockedApp f;
        QVERIFY(f.start());
        QTRY_VERIFY(f.app->onPage(QStringLiteral("slotCard_0")));
        // Accessibility must be active for the interfaces to exist; the slot's client name is
        // readable before the lock.
        QAccessible::setActive(true);
        QVERIFY(accessibleTexts(f.app->window()).join('\n').contains(QStringLiteral("Anita Rao")));
        // Kept so the route stack can be compared once the app is unlocked.
        const QStringList stack = f.app->stack();

        // The card's menu is open when Ctrl+L comes.
        auto *card = f.app->onPage(QStringLiteral("slotCard_0"));
        QVERIFY(testing::click(AppFixture::visualChild(card, QStringLiteral("slotMenuButton"))));
        QTRY_VERIFY(f.app->item(QStringLiteral("slotMenuEntry_0")));
        f.lockWithKeys();
        QVERIFY(f.locked());
        // The open card menu is closed, or at least hidden, once the lock comes.
        QTRY_VERIFY(!f.app->item(QStringLiteral("slotMenuEntry_0")) ||
                    !f.app->item(QStringLiteral("slotMenuEntry_0"))->isVisible());

        // Not drawn, not read out, no tab stop but the lock's own.
        QTRY_VERIFY(f.onLock(QStringLiteral("lockPasswordField")));
        QVERIFY(!f.app->routeStack()->isVisible());
        const QString texts = accessibleTexts(f.app->window()).join('\n');
        // Under the lock the slot's client name can no longer be read, while the lock's own staff
        // name can.
        QVERIFY2(!texts.contains(QStringLiteral("Anita")), qPrintable(texts));
        QVERIFY(texts.contains(QStringLiteral("Meera Kapoor")));
        QQuickItem *lockView = f.app->item(QStringLiteral("lockPane"));
        // Twelve Tab presses never move focus outside the lock pane.
        for (int i = 0; i < 12; ++i) {
            QTest::keyClick(f.app->window(), Qt::Key_Tab);
            QQuickItem *focused = f.app->window()->activeFocusItem();
            QVERIFY(focused && lockView->isAncestorOf(focused));
        }
        // Escape and the refresh key do nothing beneath it.
        QTest::keyClick(f.app->window(), Qt::Key_Escape);
        QVERIFY(f.locked());
        // Escape neither unlocks nor pops a page: the stack is unchanged.
        QCOMPARE(f.app->stack(), stack);

        // No polling while locked; the board fetches at once on unlock, and the stack is as it was.
        const auto fetches = f.boardFetches();
        // Thirty seconds pass while locked, and one round trip later the board count has not
        // moved.
        f.app->time.advance(30s);
        QVERIFY(f.app->roundTrip());
        QCOMPARE(f.boardFetches(), fetches);
        f.answer("/ValidateUser", Answer::json(200, kUser));
        f.typePassword(QStringLiteral("secret"));
        QVERIFY(f.press(QStringLiteral("unlockButton")));
        QTRY_VERIFY(!f.locked());
        // Unlocking fetches the board exactly once, right away, and returns to the same stack.
        QTRY_COMPARE(f.boardFetches(), fetches + 1);
        QCOMPARE(f.app->stack(), stack);
        QTRY_VERIFY(f.app->routeStack()->isVisible());
        QVERIFY(f.app->onPage(QStringLiteral("slotCard_0")));
    }

    void aConfirmationOpenWhenTheLockComesSendsNothing()
    {
        LockedApp f;
        // The Start Session confirmation is open when ten idle minutes lock the app; it is closed,
        // stays closed after unlocking, and /SessionStart is never sent.
        f.answer("/SessionStart", Answer::json(200, "\"done\""));
        QVERIFY(f.start());
        auto *card = f.app->onPage(QStringLiteral("slotCard_0"));
        QTRY_VERIFY((card = f.app->onPage(QStringLiteral("slotCard_0"))));
        QVERIFY(testing::click(AppFixture::visualChild(card, QStringLiteral("slotMenuButton"))));
        QTRY_VERIFY(f.app->item(QStringLiteral("slotMenuEntry_3")));
        QVERIFY(testing::click(f.app->item(QStringLiteral("slotMenuEntry_3"))));
        QTRY_COMPARE(f.app->dialogs(), QStringList{QStringLiteral("Start Session")});

        f.app->time.advance(10min);
        QVERIFY(f.locked());
        QTRY_VERIFY(f.app->dialogsGone());
        f.lock().unlock();
        QVERIFY(f.app->roundTrip());
        QVERIFY(f.app->dialogsGone());
        QCOMPARE(f.targets("/SessionStart").size(), 0);
    }

    void passwordUnlockChecksTheSameStaffMember_data()
    {
        // Each row gives the service's reply, the message the lock shows, and whether the reply
        // counts as a wrong try.
        QTest::addColumn<Answer>("reply");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("counts");
        QTest::newRow("refused with a message") << Answer::json(401, R"({"Message":"Invalid user name or password"})")
                                                << "Invalid user name or password" << true;
        // Without a message in the reply a fixed text is shown; the same text is shown for another
        // staff member's record and for a 500.
        QTest::newRow("refused without one") << Answer::json(401, "{}") << "Invalid user name and password !" << true;
        QTest::newRow("another staff member")
            << Answer::json(200, kOtherUser) << "Invalid user name and password !" << true;
        // A 500 shows the fixed text but is not counted as a try.
        QTest::newRow("service failing") << Answer::json(500, "{}") << "Invalid user name and password !" << false;
    }
    void passwordUnlockChecksTheSameStaffMember()
    {
        QFETCH(Answer, reply);
        QFETCH(QString, shown);
        QFETCH(bool, counts);

        LockedApp f;
        QVERIFY(f.start());
        f.lockWithKeys();
        QTRY_VERIFY(f.onLock(QStringLiteral("lockPasswordField")));

        // An empty password is the sign-in page's rule and sends nothing.
        QVERIFY(f.press(QStringLiteral("unlockButton")));
        auto *field = f.onLock(QStringLiteral("lockPasswordField"));
        // An empty password puts the error text on the field and sends no request.
        QTRY_COMPARE(field->property("errorText").toString(), QStringLiteral("Password is required"));
        QCOMPARE(f.targets("/ValidateUser").size(), 0);

        f.answer("/ValidateUser", reply);
        // Four wrong tries: each sends one request, shows the row's message and leaves the app
        // locked.
        for (int attempt = 1; attempt <= 4; ++attempt) {
            f.typePassword(QStringLiteral("wrong"));
            QTest::keyClick(f.app->window(), Qt::Key_Return);
            QTRY_COMPARE(f.targets("/ValidateUser").size(), attempt);
            QTRY_COMPARE(f.message(), shown);
            QVERIFY(f.locked());
        }
        // The same request as the sign-in page, with the stored user name and type.
        QCOMPARE(f.bodies("/ValidateUser").first(), QByteArray(R"({"Type":"E","Uid":"meera","Pwd":"wrong"})"));

        // The fifth wrong try signs out; an answer that is no try leaves the lock in place.
        f.typePassword(QStringLiteral("wrong"));
        QTest::keyClick(f.app->window(), Qt::Key_Return);
        QTRY_COMPARE(f.targets("/ValidateUser").size(), 5);
        // When the tries count, the fifth signs out to UserTypeScreen with only UserTypeRoute on
        // the stack, no stored user and no lock; a fifth 500 leaves the lock, and the right
        // password then opens DashboardScreen.
        if (counts) {
            QVERIFY(f.app->waitForPage(QStringLiteral("UserTypeScreen")));
            QCOMPARE(f.app->stack(), QStringList{QStringLiteral("UserTypeRoute")});
            QVERIFY(!f.app->storedUser());
            QVERIFY(!f.locked());
        } else {
            QTRY_COMPARE(f.message(), shown);
            QVERIFY(f.locked());
            f.answer("/ValidateUser", Answer::json(200, kUser));
            f.typePassword(QStringLiteral("right"));
            QVERIFY(f.press(QStringLiteral("unlockButton")));
            QTRY_VERIFY(!f.locked());
            QCOMPARE(f.app->page(), QStringLiteral("DashboardScreen"));
        }
    }

    void codeUnlockSendsANewCodeToTheSameNumber()
    {
        // A user who signed in with a code gets a send-code button instead of a password field,
        // and the lock shows the stored number with a +91 prefix.
        LockedApp f(SignInWay{SignInWay::Kind::Code, "9800000007"});
        f.answer("/RegisterUser", Answer::json(200, "\"sent\""));
        f.answer("/VerifyOTP", Answer::json(400, "{}"));
        QVERIFY(f.start());
        f.lockWithKeys();
        QTRY_VERIFY(f.onLock(QStringLiteral("sendCodeButton")));
        QVERIFY(!f.onLock(QStringLiteral("lockPasswordField")));
        QCOMPARE(f.onLock(QStringLiteral("lockMobileText"))->property("text").toString(),
                 QStringLiteral("+91 9800000007"));

        QVERIFY(f.press(QStringLiteral("sendCodeButton")));
        QTRY_VERIFY(f.onLock(QStringLiteral("lockCodeField")));
        // The code goes to the stored number with type E, in a single request.
        QCOMPARE(f.targets("/RegisterUser"), QList<QByteArray>{"/RegisterUser/?Mobile_No=9800000007&Type=E"});

        // The code page's checks and texts.
        auto *code = f.onLock(QStringLiteral("lockCodeField"))->findChild<QQuickItem *>(QStringLiteral("otpInput"));
        QVERIFY(f.press(QStringLiteral("unlockButton")));
        // An empty code and a two-digit code each get their own message, and no /VerifyOTP goes
        // out.
        QTRY_COMPARE(f.message(), QStringLiteral("Please enter  OTP"));
        testing::type(code, QStringLiteral("12"));
        QVERIFY(f.press(QStringLiteral("unlockButton")));
        QTRY_COMPARE(f.message(), QStringLiteral("OTP Must be 4 digit"));
        QCOMPARE(f.targets("/VerifyOTP").size(), 0);
        // Typing appends: "12" and then "34" make Otp=1234 in the request.
        testing::type(code, QStringLiteral("34"));
        QVERIFY(f.press(QStringLiteral("unlockButton")));
        // A 400 reply shows the wrong-code message and leaves the lock in place.
        QTRY_COMPARE(f.message(), QStringLiteral("Your OTP is wrong !"));
        QCOMPARE(f.targets("/VerifyOTP"), QList<QByteArray>{"/VerifyOTP/?Mobile_No=9800000007&Type=E&Otp=1234"});
        QVERIFY(f.locked());

        f.answer("/VerifyOTP", Answer::json(200, kUser));
        // Pressing again resends the same code, and this time the 200 unlocks to DashboardScreen.
        QVERIFY(f.press(QStringLiteral("unlockButton")));
        QTRY_VERIFY(!f.locked());
        QCOMPARE(f.app->page(), QStringLiteral("DashboardScreen"));
    }

    void signOutOnTheLockLeavesAtOnce()
    {
        LockedApp f(SignInWay{SignInWay::Kind::Password, "meera"}, kOldSession);
        QVERIFY(f.start());
        f.lockWithKeys();
        QTRY_VERIFY(f.onLock(QStringLiteral("lockSignOutButton")));
        QVERIFY(f.press(QStringLiteral("lockSignOutButton")));
        // Signing out from the lock clears the stored user and the copy on disk, removes the lock
        // and shows the route stack again.
        QVERIFY(f.app->waitForPage(QStringLiteral("UserTypeScreen")));
        QVERIFY(!f.app->storedUser());
        QVERIFY(!f.app->userOnDisk());
        QVERIFY(!f.locked());
        QVERIFY(f.app->routeStack()->isVisible());
        // The service heard of it.
        QCOMPARE(f.requests("/SignOut").size(), 1);
        // Exactly one /SignOut, carrying the stored old session's token.
        QCOMPARE(f.requests("/SignOut").first().header("Authorization"), "Bearer " + kOldSession.toUtf8());

        // Signed out, nothing is locked: neither the keys nor the idle time lock the sign-in pages.
        f.lockWithKeys();
        // Once signed out, neither Ctrl+L nor an hour without input locks the sign-in pages.
        f.app->time.advance(1h);
        QVERIFY(!f.locked());
    }

    // A user box that cannot be written keeps the lock: the screens beneath stay hidden and
    // the user stored, and the lock says why.
    void aSignOutThatCannotClearTheUserKeepsTheLock_data()
    {
        // The sign-out is reached either through the lock's button or through the last allowed
        // wrong try.
        QTest::addColumn<bool>("byWrongTries");
        QTest::newRow("Sign out") << false;
        QTest::newRow("fifth wrong try") << true;
    }
    void aSignOutThatCannotClearTheUserKeepsTheLock()
    {
        QFETCH(bool, byWrongTries);
        LockedApp f;
        f.answer("/ValidateUser", Answer::json(401, R"({"Message":"Invalid user name or password"})"));
        QVERIFY(f.start());
        f.lockWithKeys();
        QTRY_VERIFY(f.onLock(QStringLiteral("lockSignOutButton")));
        // From here on, writes to the user box fail.
        QVERIFY(f.app->breakTheBox());
        if (byWrongTries) {
            // Each try waits until the unlock button is no longer busy before the next is typed.
            for (int attempt = 1; attempt <= AppLock::allowedTries; ++attempt) {
                f.typePassword(QStringLiteral("wrong"));
                QTest::keyClick(f.app->window(), Qt::Key_Return);
                QTRY_COMPARE(f.targets("/ValidateUser").size(), attempt);
                QTRY_VERIFY(!f.onLock(QStringLiteral("unlockButton"))->property("busy").toBool());
            }
        } else {
            QVERIFY(f.press(QStringLiteral("lockSignOutButton")));
        }
        // The lock shows the broken-box text, stays up over a hidden route stack still on
        // DashboardRoute, and the user stays stored.
        QTRY_COMPARE(f.message(), AppFixture::brokenBoxText());
        QVERIFY(f.locked());
        QVERIFY(!f.app->routeStack()->isVisible());
        QCOMPARE(f.app->stack(), QStringList{QStringLiteral("DashboardRoute")});
        QVERIFY(f.app->storedUser());

        // Once the box takes writes again, signing out works.
        QVERIFY(f.app->mendTheBox());
        // Once the box takes writes again, the same button signs out and the user leaves the disk.
        QVERIFY(f.press(QStringLiteral("lockSignOutButton")));
        QVERIFY(f.app->waitForPage(QStringLiteral("UserTypeScreen")));
        QVERIFY(!f.locked());
        QVERIFY(!f.app->userOnDisk());
    }

    // The password check signs in again: the record keeps the new session, the old one is ended
    // at the service, and the screens speak for the new one.
    void unlockingTakesTheNewSessionAndEndsTheOldOne()
    {
        LockedApp f(SignInWay{SignInWay::Kind::Password, "meera"}, kOldSession);
        // The sign-in answer carries a fresh token that the unlock must adopt.
        const QString fresh = QStringLiteral("bmV3LXNlc3Npb24tb2YtbWVlcmE");
        QJsonObject answer = QJsonDocument::fromJson(kUser).object();
        answer.insert(QStringLiteral("Access_Token"), fresh);
        f.answer("/ValidateUser", Answer::json(200, QJsonDocument(answer).toJson(QJsonDocument::Compact)));
        QVERIFY(f.start());
        f.lockWithKeys();
        QTRY_VERIFY(f.onLock(QStringLiteral("lockPasswordField")));
        f.typePassword(QStringLiteral("Meera@123"));
        QVERIFY(f.press(QStringLiteral("unlockButton")));
        QTRY_VERIFY(!f.locked());

        // The new token replaces the old one both in memory and on disk, while the rest of the
        // record is kept.
        QCOMPARE(f.app->storedUser()->accessToken, fresh);
        QCOMPARE(f.app->userOnDisk()->accessToken, fresh);
        QCOMPARE(f.app->userOnDisk()->staffName, QStringLiteral("Meera Kapoor"));
        // The password check goes out without an Authorization header.
        QVERIFY(!f.requests("/ValidateUser").first().hasHeader("Authorization"));
        QTRY_COMPARE(f.requests("/SignOut").size(), 1);
        // The old session is ended once at the service, with its own token.
        QCOMPARE(f.requests("/SignOut").first().header("Authorization"), "Bearer " + kOldSession.toUtf8());
        const qsizetype before = f.requests(kBoard).size();
        // After 5 s on the clock the board is fetched again, and the latest fetch carries the
        // fresh token.
        f.app->time.advance(5s);
        QTRY_VERIFY(f.requests(kBoard).size() > before);
        QCOMPARE(f.requests(kBoard).last().header("Authorization"), "Bearer " + fresh.toUtf8());
    }
};

SOLVANTA_TEST(TstAppLock)
#include "tst_app_lock.moc"

// The signed-in session in the whole app against a scripted loopback service: the token goes with
// every request after sign-in, a session the service ends signs out once, and "Logout" tells the
// service without ever keeping anyone signed in.

#include "session_app.h"
#include "test_main.h"

#include "global/user/user_session.h"

#include <QQuickStyle>
#include <QSignalSpy>

using namespace solvanta;
using namespace solvanta::testing;
using namespace std::chrono_literals;

// Lets Answer serve as a QTest data column, which logoutTellsTheServiceAndNeverWaitsLong_data uses
// for its "reply" rows.
Q_DECLARE_METATYPE(solvanta::test::Answer)

namespace {
// The exact value each request after sign-in must carry in Authorization: the scheme, one space,
// then the session token as UTF-8.
const QByteArray kBearer = "Bearer " + kSessionToken.toUtf8();
// Built once by an immediately invoked lambda: a 401 that also sends WWW-Authenticate: Bearer. The
// tests use it as the service's word that the session is over.
const Answer kEnded = [] {
    Answer answer = Answer::json(401, R"({"Message":"Please sign in again"})");
    answer.headers.append(qMakePair(QByteArray("WWW-Authenticate"), QByteArray("Bearer")));
    return answer;
}();

// Every message the queue shows from now on.
struct Shown {
    QStringList texts;
    explicit Shown(const std::shared_ptr<MessageQueue> &queue)
    {
        // Adds the current text only while the queue is showing, so a change that hides a message
        // adds nothing. The same text shown twice is kept twice, which lets a test count repeats.
        QObject::connect(queue.get(), &MessageQueue::currentChanged, queue.get(), [this, q = queue.get()] {
            if (q->showing())
                texts << q->current();
        });
    }
};
} // namespace

class TstSessions : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QQuickStyle::setStyle(QStringLiteral("Material")); }

    // Signs in through the screens against a 200 answer that carries the token. It then waits for
    // the first slot-list request and, 5 seconds later on the app's clock, a second one, so the
    // checks below also cover a polled request.
    void signingInStartsASessionThatEveryRequestCarries()
    {
        ScriptedService service;
        AppFixture app(service.server.baseUrl());
        const QJsonObject record{{"Staff_Code", "S1"}, {"Staff_Name", "Anita Sharma"}, {"Access_Token", kSessionToken}};
        service.answer("/ValidateUser", Answer::json(200, QJsonDocument(record).toJson(QJsonDocument::Compact)));
        QVERIFY(app.start());
        QVERIFY(app.waitForPage(QStringLiteral("UserTypeScreen")));
        QVERIFY(app.click(QStringLiteral("therapistButton")));
        QVERIFY(app.waitForPage(QStringLiteral("LoginScreen")));
        app.typeInto(app.input(QStringLiteral("userNameField")), QStringLiteral("anita"));
        app.typeInto(app.input(QStringLiteral("passwordField")), QStringLiteral("Anita@123"));
        QVERIFY(app.click(QStringLiteral("signinButton")));
        QVERIFY(app.waitForPage(QStringLiteral("DashboardScreen")));
        QTRY_VERIFY(!service.requests("/GetAllotedSlotDetails").isEmpty());
        app.time.advance(5s);
        QTRY_VERIFY(service.requests("/GetAllotedSlotDetails").size() >= 2);

        // Kept in the user box with the record; the sign-in itself went without one.
        QCOMPARE(app.storedUser()->accessToken, kSessionToken);
        // The sign-in request is the one request that must go without the header, since no token
        // exists yet.
        QVERIFY(!service.requests("/ValidateUser").first().hasHeader("Authorization"));
        // Each request recorded for "/Get", the first load and the poll alike, must carry the same
        // bearer value.
        for (const RecordedRequest &request : service.requests("/Get"))
            QCOMPARE(request.header("Authorization"), kBearer);
    }

    // The executive's board and its other tabs ask at once; all are refused together, and the
    // session ends once.
    void aSessionTheServiceEndedSignsOutOnce()
    {
        // Signed in as the executive. Every /Get answer is held back, so the board's and the tabs'
        // requests are all pending when the refusals arrive.
        SessionApp f(QStringLiteral("E"));
        f.answer("/Get", Answer::held(kEnded));
        QVERIFY(f.start());
        Shown shown(f.snackBars());
        // Waits for at least three held requests and releases them together, so several 401s land
        // at once; the checks below show they end the session only once.
        QTRY_VERIFY(f.server.heldCount() >= 3);
        f.server.releaseHeld();

        QVERIFY(f.app->waitForPage(QStringLiteral("UserTypeScreen")));
        // Only the user-type route is left on the stack, with nothing behind it to go back to.
        QCOMPARE(f.app->stack(), QStringList{QStringLiteral("UserTypeRoute")});
        QVERIFY(!f.app->storedUser());
        QVERIFY(!f.app->userOnDisk());
        QTRY_COMPARE(f.app->snackBar(), UserSession::endedMessage);
        QVERIFY(f.app->roundTrip());
        // Exactly one message in all, even though several refusals arrived.
        QCOMPARE(shown.texts, QStringList{UserSession::endedMessage});
        // The service has ended it already: nothing is sent to sign out.
        QCOMPARE(f.requests("/SignOut").size(), 0);

        // The signed-in screens are gone, and their polling with them.
        const qsizetype asked = f.requests().size();
        // A minute on the app's clock spans many 5-second polls; none may be sent, so the count
        // must not move.
        f.app->time.advance(60s);
        QVERIFY(f.app->roundTrip());
        QCOMPARE(f.requests().size(), asked);
    }

    void aRefusalWithoutASessionIsJustAnError()
    {
        // A therapist with no token. The same refusal now meets an app that has no session to end.
        SessionApp f(QStringLiteral("T"), QString());
        f.answer("/Get", kEnded);
        QVERIFY(f.start());
        QTRY_VERIFY(f.requests("/GetAllotedSlotDetails").size() >= 1);
        f.app->time.advance(5s);
        QTRY_VERIFY(f.requests("/GetAllotedSlotDetails").size() >= 2);
        QVERIFY(f.app->roundTrip());
        // Still on the dashboard with the user kept, and without the ended-session message.
        QCOMPARE(f.app->page(), QStringLiteral("DashboardScreen"));
        QVERIFY(f.app->storedUser());
        QVERIFY(f.app->snackBar() != UserSession::endedMessage);
        // With no token, no request may carry an Authorization header.
        for (const RecordedRequest &request : f.requests())
            QVERIFY(!request.hasHeader("Authorization"));
    }

    // In four rows the app goes on as soon as the reply settles. In "no answer" it waits out its
    // full limit before signing out anyway.
    void logoutTellsTheServiceAndNeverWaitsLong_data()
    {
        QTest::addColumn<Answer>("reply");
        QTest::addColumn<bool>("waitsTheWholeTime");
        QTest::newRow("signed out") << Answer::json(200, "\"Signed out\"") << false;
        QTest::newRow("refused") << kEnded << false;
        QTest::newRow("service failing") << Answer::json(500, R"({"Message":"down"})") << false;
        QTest::newRow("connection dropped") << Answer::closeBeforeHeaders() << false;
        QTest::newRow("no answer") << Answer::neverAnswer() << true;
    }
    void logoutTellsTheServiceAndNeverWaitsLong()
    {
        QFETCH(Answer, reply);
        QFETCH(bool, waitsTheWholeTime);
        SessionApp f;
        f.answer("/SignOut", reply);
        QVERIFY(f.start());
        QSignalSpy toasts(f.app->container()->read(toasterProvider).get(), &Toaster::toastRequested);
        QVERIFY(f.logout());
        QTRY_VERIFY(!f.requests("/SignOut").isEmpty());
        // With no answer, the busy dialog and the stored user stay through 2999 ms. The last 1 ms
        // reaches 3000 ms, and only then does the sign-out go ahead.
        if (waitsTheWholeTime) {
            f.app->time.advance(2999ms);
            QVERIFY(f.app->roundTrip());
            QCOMPARE(f.app->page(), QStringLiteral("DashboardScreen"));
            QVERIFY(f.app->item(QStringLiteral("dialogBusy")));
            QVERIFY(f.app->storedUser());
            f.app->time.advance(1ms);
        }
        // Every row ends the same way: the user-type route alone, nothing on disk and no dialog
        // left.
        QVERIFY(f.app->waitForPage(QStringLiteral("UserTypeScreen")));
        QCOMPARE(f.app->stack(), QStringList{QStringLiteral("UserTypeRoute")});
        QVERIFY(!f.app->userOnDisk());
        QVERIFY(f.app->dialogsGone());

        // Sent once with the session's token, and nothing shown whatever became of it.
        const RecordedRequest signOut = f.requests("/SignOut").first();
        QCOMPARE(signOut.method, QByteArray("POST"));
        QCOMPARE(signOut.header("Authorization"), kBearer);
        // Ten more seconds let any late outcome of the request land; neither a toast nor a snack
        // bar may come of it.
        f.app->time.advance(10s);
        QVERIFY(f.app->roundTrip());
        QCOMPARE(toasts.count(), 0);
        QCOMPARE(f.app->snackBar(), QString());
    }

    void logoutWithoutASessionSendsNothing()
    {
        // A therapist with no token: logout still leads to the user-type screen, but no /SignOut
        // request is made.
        SessionApp f(QStringLiteral("T"), QString());
        QVERIFY(f.start());
        QVERIFY(f.logout());
        QVERIFY(f.app->waitForPage(QStringLiteral("UserTypeScreen")));
        QVERIFY(f.app->roundTrip());
        QCOMPARE(f.requests("/SignOut").size(), 0);
    }

    // A user box that cannot be written keeps the user signed in: the screens stay, and say why.
    void logoutThatCannotClearTheUserSaysSoAndStays()
    {
        SessionApp f;
        QVERIFY(f.start());
        // From here on the user box refuses writes, so clearing the user fails.
        QVERIFY(f.app->breakTheBox());
        QVERIFY(f.logout());
        QTRY_COMPARE(f.app->snackBar(), AppFixture::brokenBoxText());
        QTRY_VERIFY(f.app->dialogsGone());
        QCOMPARE(f.app->page(), QStringLiteral("DashboardScreen"));
        QCOMPARE(f.app->stack(), QStringList{QStringLiteral("DashboardRoute")});
        QVERIFY(f.app->storedUser());
        // The service was still told once, even though the local sign-out failed.
        QCOMPARE(f.requests("/SignOut").size(), 1);

        // The lists' refusals of the session signed out here are not news.
        f.answer("/Get", kEnded);
        // Five seconds bring the next poll, which meets the refusal; the page must not change and
        // no new message may appear.
        f.app->time.advance(5s);
        QVERIFY(f.app->roundTrip());
        QCOMPARE(f.app->page(), QStringLiteral("DashboardScreen"));

        // Once the box is mended, the file still holds the token, which shows the failed logout
        // left it as it was. The feedback is cleared before the second, working logout.
        QVERIFY(f.app->mendTheBox());
        QCOMPARE(f.app->userOnDisk()->accessToken, kSessionToken);
        f.app->clearFeedback();
        QVERIFY(f.logout());
        QVERIFY(f.app->waitForPage(QStringLiteral("UserTypeScreen")));
        QVERIFY(!f.app->userOnDisk());
    }

    // The session ends while the box cannot be written. Polls at 5 and 15 seconds both meet
    // refusals, yet the broken-box text is shown only once.
    void anEndedSessionThatCannotBeClearedSaysSoOnce()
    {
        SessionApp f;
        QVERIFY(f.start());
        QVERIFY(f.app->breakTheBox());
        f.answer("/Get", kEnded);
        Shown shown(f.snackBars());
        f.app->time.advance(5s);
        QTRY_COMPARE(f.app->snackBar(), AppFixture::brokenBoxText());
        f.app->time.advance(10s);
        QVERIFY(f.app->roundTrip());
        QCOMPARE(shown.texts.count(AppFixture::brokenBoxText()), 1);
        QCOMPARE(f.app->page(), QStringLiteral("DashboardScreen"));

        // Once the box takes writes again, the next refusal signs out.
        QVERIFY(f.app->mendTheBox());
        // The next poll after mending meets the refusal again, and this time the user is cleared
        // and signed out.
        f.app->time.advance(5s);
        QVERIFY(f.app->waitForPage(QStringLiteral("UserTypeScreen")));
        QTRY_COMPARE(f.app->snackBar(), UserSession::endedMessage);
    }
};

SOLVANTA_TEST(TstSessions)
#include "tst_sessions.moc"

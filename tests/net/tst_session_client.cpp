// The client speaking for a signed-in session: which requests carry its token, that the log never
// shows it, and which refusals the session hears of.

#include "net_fixture.h"
#include "test_main.h"
#include "test_server.h"

#include "core/time/time_source.h"
#include "global/api_client/request_logger.h"
#include "global/api_client/session_credentials.h"
#include "global/helper/app_logger.h"
#include "global/helper/toaster.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

using namespace solvanta;
using namespace solvanta::test;
using namespace std::chrono_literals;

// Registers ServiceRequest with Qt's meta-type system so QTest::addColumn and QFETCH can carry
// whole requests through the data-driven rows below.
Q_DECLARE_METATYPE(solvanta::ServiceRequest)

namespace {

// The session's token in every check; the log tests search the captured text for this exact
// string, so any unmasked copy of it fails them.
const QString kToken = QStringLiteral("Zm9vYmFyLXRva2VuLW9mLWEtc2Vzc2lvbg-_x");

// A session whose token a test can change between requests, and which records every token the
// client reports as refused, in order and with duplicates kept.
struct FakeSession : SessionCredentials {
    // Starts as kToken; clearing or reassigning it after setSession shows whether the client reads
    // the session anew for each request.
    QString token = kToken;
    // onlyARefusedSessionIsReported compares this list with either a one-item list holding kToken
    // or an empty one.
    QStringList refusals;
    [[nodiscard]] QString accessToken() const override { return token; }
    void refused(const QString &refusedToken) override { refusals << refusedToken; }
};

// Takes the request by value and returns the copy with its own accessToken set, so a row can send
// a token other than the session's, or an explicitly empty one.
ServiceRequest withToken(ServiceRequest request, const QString &token)
{
    request.accessToken = token;
    return request;
}

} // namespace

// init() builds a fresh session, server, toaster and client before each test function and each
// data row; cleanup() releases the client first, then the server.
class TstSessionClient : public QObject
{
    Q_OBJECT

    ManualTimeSource m_time{QDateTime(QDate(2025, 1, 5), QTime(10, 0))};
    // Shared with the client; a QSignalSpy on toastRequested counts the notices the client raises
    // when an attempt fails.
    std::shared_ptr<Toaster> m_toaster;
    // Handed to the client by setSession, and kept here so tests can change its token afterwards.
    std::shared_ptr<FakeSession> m_session;
    std::unique_ptr<TestServer> m_server;
    std::unique_ptr<HttpClient> m_client;

    // Sends and waits for the answer; the request as the server saw it.
    RecordedRequest sent(const ServiceRequest &request)
    {
        // Counting before sending lets sent() tell a request that reached the server from one that
        // never did: on a timeout, or any count other than one more, it returns an empty
        // RecordedRequest, whose empty target the callers check.
        const qsizetype before = m_server->requests().size();
        PendingResponse pending(m_client->send(request));
        if (!QTest::qWaitFor([&] { return pending.isDone(); }) || m_server->requests().size() != before + 1)
            return {};
        // With the count exactly one higher, the last recorded request is the one just sent.
        return m_server->requests().last();
    }

private Q_SLOTS:
    // QTest calls this before every test function and every data row, so no row inherits another's
    // token, queue or fallback.
    void init()
    {
        m_session = std::make_shared<FakeSession>();
        m_server = std::make_unique<TestServer>();
        // The client is built from baseUrl(), which needs a server that is already listening; if
        // no port can be bound the test stops here.
        QVERIFY(m_server->listen());
        m_toaster = std::make_shared<Toaster>();
        m_client = std::make_unique<HttpClient>(m_server->baseUrl(), m_time, m_toaster);
        m_client->setSession(m_session);
    }
    void cleanup()
    {
        m_client.reset();
        m_server.reset();
    }

    // Each row pairs a request with the Authorization value the server must see; an empty
    // QByteArray means the header must be absent altogether.
    void tokenGoesWithEveryRequestButTheSignInOnes_data()
    {
        QTest::addColumn<ServiceRequest>("request");
        QTest::addColumn<QByteArray>("authorization");
        const QByteArray bearer = "Bearer " + kToken.toUtf8();
        QTest::newRow("list") << ServiceRequest::get(QStringLiteral("/GetAllotedSlotDetails"), {{"User_Id", "S1"}})
                              << bearer;
        QTest::newRow("action") << ServiceRequest::postQuery(QStringLiteral("/SessionStart/?"), {{"Id", "57"}})
                                << bearer;
        QTest::newRow("form") << ServiceRequest::postJson(QStringLiteral("/ChangePassword"), {{"Staff_Code", "S1"}})
                              << bearer;
        // The sign-in requests (ValidateUser, RegisterUser, VerifyOTP) go without the session's
        // token.
        QTest::newRow("password sign-in")
            << ServiceRequest::postJson(QStringLiteral("/ValidateUser"), {{"Type", "T"}, {"Uid", "anita"}})
            << QByteArray();
        QTest::newRow("code request") << ServiceRequest::postQuery(QStringLiteral("/RegisterUser"), {{"Type", "T"}})
                                      << QByteArray();
        QTest::newRow("code check") << ServiceRequest::postQuery(QStringLiteral("/VerifyOTP"), {{"Otp", "1234"}})
                                    << QByteArray();
        // The match ignores letter case and a trailing slash: /validateuser/ still counts as the
        // sign-in path.
        QTest::newRow("sign-in path in another case")
            << ServiceRequest::postJson(QStringLiteral("/validateuser/"), {{"Type", "T"}}) << QByteArray();
        // It is not a prefix match: /ValidateUserHistory gets the session token like any other
        // request.
        QTest::newRow("a path that only starts like one")
            << ServiceRequest::get(QStringLiteral("/ValidateUserHistory")) << bearer;
        // A request's own token wins over the session's, so "Bearer older" goes in place of
        // kToken.
        QTest::newRow("a token of its own")
            << withToken(ServiceRequest::postQuery(QStringLiteral("/SignOut"), {}), QStringLiteral("older"))
            << QByteArray("Bearer older");
        // An explicitly empty token of the request's own is not filled in from the session, so no
        // header is sent.
        QTest::newRow("an empty token of its own sends none")
            << withToken(ServiceRequest::postQuery(QStringLiteral("/SignOut"), {}), QString()) << QByteArray();
    }
    void tokenGoesWithEveryRequestButTheSignInOnes()
    {
        QFETCH(ServiceRequest, request);
        QFETCH(QByteArray, authorization);
        const RecordedRequest seen = sent(request);
        // A non-empty target shows the request arrived, so a missing header is never confused with
        // a lost request.
        QVERIFY(!seen.target.isEmpty());
        QCOMPARE(seen.header("Authorization"), authorization);
        // header() gives the same empty value for an absent header and for one sent empty, so
        // presence is checked separately against whether a value was expected.
        QCOMPARE(seen.hasHeader("Authorization"), !authorization.isEmpty());
    }

    void noSessionOrNoTokenMeansNoHeader()
    {
        // Three stages on one client: a session with an empty token, then no session at all, then
        // the session restored with a new token.
        m_session->token.clear();
        QVERIFY(!sent(ServiceRequest::get(QStringLiteral("/GetAllReasons"))).hasHeader("Authorization"));
        // An empty shared_ptr leaves the client with no session.
        m_client->setSession({});
        QVERIFY(!sent(ServiceRequest::get(QStringLiteral("/GetAllReasons"))).hasHeader("Authorization"));
        // The session is read for each request: a sign-in in between is spoken for at once.
        m_client->setSession(m_session);
        m_session->token = QStringLiteral("fresh");
        QCOMPARE(sent(ServiceRequest::get(QStringLiteral("/GetAllReasons"))).header("Authorization"),
                 QByteArray("Bearer fresh"));
    }

    void retriesSpeakForTheSessionTheyStartedWith()
    {
        // The connection drops twice; a sign-in in between does not change whom the request is for.
        QSignalSpy toasts(m_toaster.get(), &Toaster::toastRequested);
        // Three connection drops are queued, one for each attempt; the clock moves 2 s and then 4
        // s to release the next attempt, and the toast count confirms each failure before the
        // clock moves.
        m_server->enqueue(Answer::closeBeforeHeaders());
        m_server->enqueue(Answer::closeBeforeHeaders());
        m_server->enqueue(Answer::closeBeforeHeaders());
        PendingResponse pending(m_client->get(QStringLiteral("/GetAllReasons")));
        QTRY_COMPARE(toasts.count(), 1);
        // The token changes between the first attempt and the retries, yet every recorded attempt
        // must still carry kToken.
        m_session->token = QStringLiteral("another");
        m_time.advance(2s);
        QTRY_COMPARE(toasts.count(), 2);
        m_time.advance(4s);
        QTRY_VERIFY(pending.isDone());
        // All three queued drops are used, so there are at least three attempts; the loop then
        // checks the header on every one of them.
        QVERIFY(m_server->requests().size() >= 3);
        for (const RecordedRequest &request : m_server->requests())
            QCOMPARE(request.header("Authorization"), "Bearer " + kToken.toUtf8());
    }

    void aRequestMeantToGoOnceIsNotRetried()
    {
        // With the server stopped the connection fails at once, so the response must finish
        // without the clock moving and without any toast.
        m_server->stop();
        QSignalSpy toasts(m_toaster.get(), &Toaster::toastRequested);
        ServiceRequest request = withToken(ServiceRequest::postQuery(QStringLiteral("/SignOut"), {}), kToken);
        request.mayRetry = false;
        PendingResponse pending(m_client->send(request));
        // Done without the clock moving: no retry wait, and no "Something is wrong".
        QTRY_VERIFY(pending.isDone());
        // No status code, because no answer came back.
        QVERIFY(!pending.get().statusCode);
        QCOMPARE(toasts.count(), 0);
    }

    // Only a 401 to a request sent with the session's own token reaches refused(): a 403, a 400, a
    // 401 to a sign-in path and a 401 to a request carrying another token do not.
    void onlyARefusedSessionIsReported_data()
    {
        QTest::addColumn<ServiceRequest>("request");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("reported");
        const auto list = ServiceRequest::get(QStringLiteral("/GetAllotedSlotDetails"));
        QTest::newRow("401 to a list") << list << 401 << true;
        QTest::newRow("403 to a list: not allowed, still signed in") << list << 403 << false;
        QTest::newRow("400 to an action")
            << ServiceRequest::postQuery(QStringLiteral("/SessionStart/?"), {{"Id", "57"}}) << 400 << false;
        QTest::newRow("401 to a wrong password")
            << ServiceRequest::postJson(QStringLiteral("/ValidateUser"), {{"Pwd", "wrong"}}) << 401 << false;
        QTest::newRow("401 to a wrong code")
            << ServiceRequest::postQuery(QStringLiteral("/VerifyOTP"), {{"Otp", "0000"}}) << 401 << false;
        QTest::newRow("401 to signing out an earlier session")
            << withToken(ServiceRequest::postQuery(QStringLiteral("/SignOut"), {}), QStringLiteral("older")) << 401
            << false;
    }
    void onlyARefusedSessionIsReported()
    {
        QFETCH(ServiceRequest, request);
        QFETCH(int, status);
        QFETCH(bool, reported);
        // The fallback gives every request this status, a message and a WWW-Authenticate: Bearer
        // header, so between rows only the status and the request differ.
        Answer refusal = Answer::json(status, R"({"Message":"Please sign in again"})");
        refusal.headers.append(qMakePair(QByteArray("WWW-Authenticate"), QByteArray("Bearer")));
        m_server->setFallback(refusal);
        PendingResponse pending(m_client->send(request));
        QTRY_VERIFY(pending.isDone());
        // The caller gets the service's own answer either way.
        QCOMPARE(pending.get().statusCode, status);
        // When a row is reported, the single refused token is the session's own kToken.
        QCOMPARE(m_session->refusals, reported ? QStringList{kToken} : QStringList());
    }

    void theLogNeverShowsTheToken()
    {
        QStringList lines;
        // The sink lambda captures the local list by reference, so the sink is cleared and logging
        // turned off before the test returns.
        appLogger().setEnabled(true);
        appLogger().setSink([&](const QString &line) { lines << line; });
        const QJsonObject record{{"Staff_Code", "S1"}, {"Access_Token", kToken}};
        // Answers are used in queue order: the sign-in gets a record that holds Access_Token, and
        // the list that follows gets a 401.
        m_server->enqueue(Answer::json(200, QJsonDocument(record).toJson(QJsonDocument::Compact)));
        m_server->enqueue(Answer::json(401, R"({"Message":"Please sign in again"})"));
        PendingResponse signin(m_client->postJson(QStringLiteral("/ValidateUser"), {{"Uid", "anita"}}));
        QTRY_VERIFY(signin.isDone());
        PendingResponse list(m_client->get(QStringLiteral("/GetAllReasons")));
        QTRY_VERIFY(list.isDone());
        appLogger().setSink({});
        appLogger().setEnabled(false);

        const QString log = lines.join(u'\n');
        // The header and the JSON field are each replaced by five asterisks; the full-text check
        // below catches the token anywhere else in the log.
        QVERIFY(log.contains(QStringLiteral("Authorization: *****")));
        QVERIFY(log.contains(QStringLiteral("\"Access_Token\":\"*****\"")));
        QVERIFY2(!log.contains(kToken), qPrintable(log));
        // Any text the logger is handed, in either spelling of the scheme.
        QCOMPARE(RequestLogger::mask(QStringLiteral("authorization: bearer abc.def\nWWW-Authenticate: Bearer\nx: 1")),
                 QStringLiteral("authorization: bearer *****\nWWW-Authenticate: Bearer\nx: 1"));
    }
};

SOLVANTA_GUILESS_TEST(TstSessionClient)
#include "tst_session_client.moc"

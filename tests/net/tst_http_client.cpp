// The service client against the loopback test server, on manual time.

#include "net_fixture.h"
#include "round_trip.h"
#include "test_main.h"
#include "test_server.h"

#include "core/state/providers.h"
#include "core/time/time_source.h"
#include "global/api_client/http_client_provider.h"
#include "global/helper/app_logger.h"
#include "global/helper/toaster.h"
#include "global/user/user_model.h"
#include "utils/extensions/response_handler.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QUrlQuery>

#include <solvanta/build_config.h>

// Registers the two test types with the meta-type system so they can be QTest data columns and be
// fetched with QFETCH.
Q_DECLARE_METATYPE(solvanta::test::TlsIdentity)
Q_DECLARE_METATYPE(solvanta::test::Answer)

using namespace solvanta;
using namespace solvanta::test;
using namespace std::chrono_literals;

namespace {
// Invalid JSON or a non-object body gives an empty object, so callers get empty values instead of
// a failure.
QJsonObject jsonOf(const QByteArray &body)
{
    return QJsonDocument::fromJson(body).object();
}

// Reads the "detail" field the client puts into its own failure bodies; a missing field gives an
// empty string.
QString detailOf(const CompletedResponse &response)
{
    return jsonOf(response.body).value(QStringLiteral("detail")).toString();
}

// Catches every line appLogger writes while it lives, with logging switched on.
class LogCapture
{
public:
    // Switches logging on and routes every line into this capture. The destructor clears the sink
    // and switches logging off again, so later tests start with logging disabled.
    LogCapture()
    {
        appLogger().setEnabled(true);
        appLogger().setSink([this](const QString &line) { lines << line; });
    }
    ~LogCapture()
    {
        appLogger().setSink({});
        appLogger().setEnabled(false);
    }
    // Counts lines that contain the text, not occurrences: a line holding it twice counts once.
    [[nodiscard]] int count(const QString &text) const
    {
        return int(std::count_if(lines.begin(), lines.end(), [&](const QString &l) { return l.contains(text); }));
    }
    QStringList lines;
};
} // namespace

class HttpClientTest : public QObject
{
    Q_OBJECT

private:
    ManualTimeSource m_time{QDateTime(QDate(2025, 1, 5), QTime(10, 0))};
    // Made afresh in init before each test, so m_toasts counts only the toasts of the current
    // test.
    std::shared_ptr<Toaster> m_toaster;
    std::unique_ptr<QSignalSpy> m_toasts;

    // Every client here uses the manual clock and the shared toaster, and no TLS configuration is
    // passed, so the test CA is not trusted.
    std::unique_ptr<HttpClient> clientFor(const QString &baseUrl)
    {
        return std::make_unique<HttpClient>(baseUrl, m_time, m_toaster);
    }

    // Refused for as long as the test object lives.
    RefusedPort m_refused;
    // Empty when no refused port could be reserved; init fails the test in that case before any
    // request is made.
    QString refusedBaseUrl() const { return m_refused.isValid() ? m_refused.baseUrl() : QString(); }

private Q_SLOTS:
    void init()
    {
        m_toaster = std::make_shared<Toaster>();
        m_toasts = std::make_unique<QSignalSpy>(m_toaster.get(), &Toaster::toastRequested);
        QVERIFY(m_refused.isValid());
    }

    // A refused connection is tried three times. The first failure toasts at once, the second
    // attempt comes after 2000 ms, and the third comes 4000 ms later. The third failure ends the
    // request without a toast, with a "No Internet" body and no status.
    void refusedConnectionIsTriedThreeTimesThenNoInternet()
    {
        LogCapture log;
        auto client = clientFor(refusedBaseUrl());
        PendingResponse pending(
            client->postJson(QStringLiteral("/ValidateUser"), {{"Type", "T"}, {"Uid", "u1"}, {"Pwd", "pw"}}));

        QTRY_COMPARE(m_toasts->count(), 1);
        QCOMPARE(m_toasts->at(0).at(0).toString(), QStringLiteral("Something is wrong"));
        QCOMPARE(log.count(QStringLiteral("*** Request ***")), 1);
        // At 1999 ms only the first attempt has been logged, and 1 ms more starts the second, so
        // the first pause is exactly 2 s of manual time.
        m_time.advance(1999ms);
        QCOMPARE(log.count(QStringLiteral("*** Request ***")), 1);
        m_time.advance(1ms);
        QTRY_COMPARE(m_toasts->count(), 2);
        QCOMPARE(log.count(QStringLiteral("*** Request ***")), 2);
        // The second pause is 4 s: at 3999 ms the request is still pending.
        m_time.advance(3999ms);
        QVERIFY(!pending.isDone());
        m_time.advance(1ms);
        QTRY_VERIFY(pending.isDone());
        QCOMPARE(log.count(QStringLiteral("*** Request ***")), 3);
        QCOMPARE(m_toasts->count(), 2);

        const CompletedResponse &response = pending.get();
        QCOMPARE(response.body, QByteArray("{\"detail\":\"No Internet\"}"));
        QVERIFY(!response.statusCode);
        QVERIFY(!response.statusMessage);

        // What a repository makes of it.
        const auto result = ResponseHandler::successErrorHandler<UserModel>(
            response, ResponseHandler::parse::recordWith(&UserModel::fromMap));
        QVERIFY(!result.isSuccess());
        QCOMPARE(result.exception()->toString(),
                 QStringLiteral("statusCode: null, errorMessage: No Internet, statusMessage: null"));
    }

    // Connections the service drops are socket failures too: retried, then "No Internet".
    void droppedConnectionsAreRetried_data()
    {
        // The mode is carried as an int column and cast back to Answer::Mode in the test.
        QTest::addColumn<int>("mode");
        QTest::newRow("closed before headers") << int(Answer::Mode::CloseBeforeHeaders);
        QTest::newRow("reset mid-body") << int(Answer::Mode::ResetMidBody);
    }
    void droppedConnectionsAreRetried()
    {
        QFETCH(int, mode);
        TestServer server;
        QVERIFY(server.listen());
        // The fallback answers every request, so each retry meets the same kind of drop.
        server.setFallback(Answer::Mode(mode) == Answer::Mode::CloseBeforeHeaders
                               ? Answer::closeBeforeHeaders()
                               : Answer::resetMidBody(R"({"Staff_Code":"S1","Staff_Name":"A long name"})", 10));
        LogCapture log;
        auto client = clientFor(server.baseUrl());
        PendingResponse pending(client->get(QStringLiteral("/GetAllReasons")));

        QTRY_COMPARE(m_toasts->count(), 1);
        m_time.advance(2s);
        QTRY_COMPARE(m_toasts->count(), 2);
        m_time.advance(4s);
        QTRY_VERIFY(pending.isDone());
        // The client logs exactly three attempts, while the server may see more requests than
        // that.
        QCOMPARE(log.count(QStringLiteral("*** Request ***")), 3);
        // Qt itself sends a request again once when a kept-alive connection closes unanswered.
        QVERIFY(server.requests().size() >= 3);
        QCOMPARE(detailOf(pending.get()), QStringLiteral("No Internet"));
        QVERIFY(!pending.get().statusCode);
    }

    // The receive time-out counts from the request to the end of the answer: bytes that keep
    // arriving do not extend it.
    void slowAnswersGiveReceiveTimeoutWithoutRetry_data()
    {
        QTest::addColumn<bool>("drip");
        QTest::newRow("never answers") << false;
        QTest::newRow("drips past 10 s") << true;
    }
    void slowAnswersGiveReceiveTimeoutWithoutRetry()
    {
        QFETCH(bool, drip);
        TestServer server;
        QVERIFY(server.listen());
        // 5 ms a byte: this answer would take at least 20 s of real time to finish.
        server.setFallback(drip ? Answer::drip(QByteArray(4000, ' ') + "{}", 5) : Answer::neverAnswer());
        auto client = clientFor(server.baseUrl());
        QSignalSpy sent(client.get(), &HttpClient::requestSent);
        PendingResponse pending(client->get(QStringLiteral("/GetAllReasons")));

        QTRY_COMPARE(sent.count(), 1);
        // 5 s of manual time pass before the drip is checked, so the remaining 5 s below are the
        // rest of a 10 s budget.
        m_time.advance(5s);
        if (drip) {
            // Bytes of the answer reach the client between the clock's steps.
            auto *reply = client->findChild<QNetworkReply *>();
            QVERIFY(reply);
            QSignalSpy arriving(reply, &QNetworkReply::downloadProgress);
            QTRY_VERIFY_WITH_TIMEOUT(arriving.count() >= 3, 15000);
        }
        QVERIFY(!pending.isDone());
        // 5000 ms plus 4999 ms still leaves the request pending, and the next 1 ms ends it: the
        // receive time-out is 10 s from the request, however many bytes arrive.
        m_time.advance(4999ms);
        QVERIFY(!pending.isDone());
        m_time.advance(1ms);
        QTRY_VERIFY(pending.isDone());
        QCOMPARE(detailOf(pending.get()), QStringLiteral("receiving data is slow"));
        QVERIFY(!pending.get().statusCode);
        // No attempt follows, even after every pause of the retries: a request made after them
        // arrives alone.
        m_time.advance(10s);
        QVERIFY(roundTrip(*client));
        QCOMPARE(server.requests().size(), 1);
        // A receive time-out is not a retried failure, so no toast appears.
        QCOMPARE(m_toasts->count(), 0);
    }

    void stalledConnectGivesConnectTimeout()
    {
        StalledListener stalled;
        if (!stalled.isValid())
            QSKIP("needs a listener whose connects stall");
        // Builds the URL by hand because a stalled listener has only a port.
        auto client = clientFor(QStringLiteral("http://127.0.0.1:%1/Api/MApp_ServicesApi").arg(stalled.port()));
        QSignalSpy sent(client.get(), &HttpClient::requestSent);
        PendingResponse pending(client->get(QStringLiteral("/GetAllReasons")));
        // A request started later to a listening server goes out and is answered first: this one
        // is still connecting, not merely slower.
        TestServer live;
        QVERIFY(live.listen());
        auto liveClient = clientFor(live.baseUrl());
        QVERIFY(roundTrip(*liveClient));
        // requestSent is still not emitted, so the request never left the connecting stage.
        QCOMPARE(sent.count(), 0);
        // The connect time-out ends the request at 10 s of manual time, without retries or toasts.
        m_time.advance(10s);
        QTRY_VERIFY(pending.isDone());
        QCOMPARE(detailOf(pending.get()), QStringLiteral("connect timeout error"));
        QCOMPARE(m_toasts->count(), 0);
    }

    // Answers of the service, through the client and the mapping a repository applies.
    void answersMapToResults_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("reason");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("success");
        // A failing row's text is checked with startsWith, so it may stop early, as in the
        // truncated row.
        QTest::addColumn<QString>("exception"); // text form, or the start of it

        // 404 is special: the code is not kept and the message names the status instead of the
        // body's Message.
        QTest::newRow("404") << 404 << QByteArray() << QByteArray(R"({"Message":"missing"})") << false
                             << "statusCode: null, errorMessage: server error: status code 404, statusMessage: null";
        // An empty reason column still yields the standard phrase for the code, here "Internal
        // Server Error".
        QTest::newRow("500 with Message")
            << 500 << QByteArray() << QByteArray(R"({"Message":"Boom"})") << false
            << "statusCode: 500, errorMessage: Boom, statusMessage: Internal Server Error";
        QTest::newRow("403 is the service's own")
            << 403 << QByteArray() << QByteArray(R"({"Message":"Not your slot"})") << false
            << "statusCode: 403, errorMessage: Not your slot, statusMessage: Forbidden";
        QTest::newRow("400 Invalid") << 400 << QByteArray("Bad Request") << QByteArray(R"({"Message":"Invalid"})")
                                     << false << "statusCode: 400, errorMessage: Invalid, statusMessage: Bad Request";
        // A body that is not JSON leaves the error message null while the code and phrase are
        // kept.
        QTest::newRow("503 not JSON") << 503 << QByteArray() << QByteArray("<html>down</html>") << false
                                      << "statusCode: 503, errorMessage: null, statusMessage: Service Unavailable";
        QTest::newRow("200 record") << 200 << QByteArray() << QByteArray(R"({"Staff_Code":"S1"})") << true << "";
        // A 200 whose body parses but is a list fails in the parser, with the status message
        // "err".
        QTest::newRow("200 list") << 200 << QByteArray() << QByteArray(R"([{"Staff_Code":"S1"}])") << false
                                  << "statusCode: 200, errorMessage: Error parsing response data the body is a list, "
                                     "not an object, statusMessage: err";
        QTest::newRow("200 truncated")
            // NOLINTNEXTLINE(modernize-raw-string-literal): moc reads an unbalanced raw string as open
            << 200 << QByteArray() << QByteArray("{\"Staff_Code\":\"S") << false
            << "statusCode: 200, errorMessage: Error parsing response data the body is not JSON";
        QTest::newRow("200 wrong kind")
            << 200 << QByteArray() << QByteArray("{\"Staff_Code\":7}") << false
            << "statusCode: 200, errorMessage: Error parsing response data \"Staff_Code\" is "
               "a number, expected a string, statusMessage: err";
    }
    void answersMapToResults()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, reason);
        QFETCH(QByteArray, body);
        QFETCH(bool, success);
        QFETCH(QString, exception);

        TestServer server;
        QVERIFY(server.listen());
        server.enqueue(Answer::json(status, body, reason));
        auto client = clientFor(server.baseUrl());
        PendingResponse pending(client->get(QStringLiteral("/GetProfile")));
        QTRY_VERIFY(pending.isDone());
        // Each HTTP answer, even 500 or 503, is a single request: server answers are never
        // retried.
        QCOMPARE(server.requests().size(), 1);

        const auto result = ResponseHandler::successErrorHandler<UserModel>(
            pending.get(), ResponseHandler::parse::recordWith(&UserModel::fromMap));
        QCOMPARE(result.isSuccess(), success);
        if (success)
            QCOMPARE(result.value()->staffCode, QStringLiteral("S1"));
        else
            QVERIFY2(result.exception()->toString().startsWith(exception), qPrintable(result.exception()->toString()));
        // Answers with a status, however bad, never raise a toast.
        QCOMPARE(m_toasts->count(), 0);
    }

    void noContentHandsTheEmptyBodyToTheParser()
    {
        TestServer server;
        QVERIFY(server.listen());
        server.enqueue(Answer::text(204, {}));
        auto client = clientFor(server.baseUrl());
        PendingResponse pending(client->postQuery(QStringLiteral("/SessionCompleted/?"), {{"Id", "57"}}));
        QTRY_VERIFY(pending.isDone());
        // The sentinel tells a parser that was never called apart from one called with an empty
        // body.
        QByteArray seen = "not called";
        const auto result =
            ResponseHandler::successErrorHandler<QString>(pending.get(), [&](const CompletedResponse &r) {
                seen = r.body;
                return ResponseHandler::parse::text(r);
            });
        QVERIFY(result.isSuccess());
        // The 204 body reaches the parser as an empty QByteArray, and the text parser accepts it
        // as success.
        QCOMPARE(seen, QByteArray());
        QCOMPARE(pending.get().statusCode, 204);
    }

    // The client trusts the test CA here, so each failure is the certificate's own fault.
    void certificatesAreChecked_data()
    {
        QTest::addColumn<TlsIdentity>("identity");
        QTest::addColumn<bool>("trusted");
        QTest::newRow("self-signed") << identity::selfSigned() << false;
        QTest::newRow("wrong host name") << identity::wrongHost() << false;
        QTest::newRow("expired") << identity::expired() << false;
        QTest::newRow("signed by a foreign CA") << identity::foreignCa() << false;
        QTest::newRow("valid chain from the test CA") << identity::valid() << true;
    }
    void certificatesAreChecked()
    {
        QFETCH(TlsIdentity, identity);
        QFETCH(bool, trusted);
        TestServer server(identity);
        QVERIFY(server.listen());
        server.setFallback(Answer::json(200, "\"Session started\""));
        // Unlike clientFor, this client is given the test CA, so the valid row can succeed.
        HttpClient client(server.baseUrl(), m_time, m_toaster, testCaConfiguration());
        PendingResponse pending(client.postQuery(QStringLiteral("/SessionStart/?"), {{"Id", "57"}}));
        QTRY_VERIFY(pending.isDone());
        QCOMPARE(m_toasts->count(), 0);
        // Each row makes one TLS connection. For the untrusted rows no request reaches the server,
        // and the body says "Bad certificate" with no status and no retries.
        QCOMPARE(server.connectionCount(), 1);
        if (trusted) {
            QCOMPARE(pending.get().statusCode, 200);
            QCOMPARE(server.requests().size(), 1);
            return;
        }
        QCOMPARE(detailOf(pending.get()), QStringLiteral("Bad certificate"));
        QVERIFY(!pending.get().statusCode);
        QVERIFY(server.requests().isEmpty());
    }

    // The test CA is trusted only where a client is given it.
    void testCaIsNotTrustedByDefault()
    {
        // The same valid chain that passes above fails here because clientFor passes no CA
        // configuration.
        TestServer server(identity::valid());
        QVERIFY(server.listen());
        auto client = clientFor(server.baseUrl());
        PendingResponse pending(client->get(QStringLiteral("/GetAllReasons")));
        QTRY_VERIFY(pending.isDone());
        QCOMPARE(detailOf(pending.get()), QStringLiteral("Bad certificate"));
        QVERIFY(server.requests().isEmpty());
    }

    // Cut off as soon as the size is known to pass the cap: at the header when declared, by
    // counting otherwise. Neither oversize row could finish any other way (time stands still).
    void oversizeAnswersAreCutOff_data()
    {
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<bool>("success");
        Answer declared = Answer::json(200, "{}");
        // 1 << 30 is 1073741824 bytes, far over the cap, so the declared length alone is enough to
        // stop the answer.
        declared.declaredLength = qint64(1) << 30;
        Answer declaredError = Answer::json(500, "{}");
        declaredError.declaredLength = qint64(1) << 30;
        QTest::newRow("declared 1 GiB") << declared << false;
        QTest::newRow("declared 1 GiB, error status") << declaredError << false;
        QTest::newRow("undeclared, without end") << Answer::stream() << false;
        // maxResponseBytes bytes with a quote at each end form one JSON string, so exactly the cap
        // is accepted and the text is 2 characters shorter.
        QByteArray atCap(HttpClient::maxResponseBytes, 'x');
        atCap.front() = '"';
        atCap.back() = '"';
        QTest::newRow("exactly the cap") << Answer::json(200, atCap) << true;
    }
    void oversizeAnswersAreCutOff()
    {
        QFETCH(Answer, answer);
        QFETCH(bool, success);
        TestServer server;
        QVERIFY(server.listen());
        server.setFallback(answer);
        auto client = clientFor(server.baseUrl());
        PendingResponse pending(client->get(QStringLiteral("/GetAllReasons")));
        // The 20 s real-time wait lets the endless stream grow past the cap by counting.
        QTRY_VERIFY_WITH_TIMEOUT(pending.isDone(), 20000);
        QCOMPARE(server.requests().size(), 1);
        QCOMPARE(m_toasts->count(), 0);
        const auto result = ResponseHandler::successErrorHandler<QString>(pending.get(), &ResponseHandler::parse::text);
        QCOMPARE(result.isSuccess(), success);
        if (success) {
            QCOMPARE(result.value()->size(), HttpClient::maxResponseBytes - 2);
            return;
        }
        // A cut-off answer becomes the client's own "other error" body, with no status code or
        // message, even when the header said 200 or 500.
        QCOMPARE(pending.get().body, QByteArray("{\"detail\":\"other error\"}"));
        QVERIFY(!pending.get().statusCode);
        QVERIFY(!pending.get().statusMessage);
    }

    // A text answer is a JSON string or plain text; a captive portal's 200 page is not one.
    void textAnswersByContentType_data()
    {
        QTest::addColumn<QByteArray>("type");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("text"); // the text, or the failure record's text form
        QTest::newRow("JSON string") << QByteArray("application/json; charset=utf-8")
                                     << QByteArray("\"Session started\"") << "Session started";
        QTest::newRow("plain text") << QByteArray("text/plain") << QByteArray("Session started") << "Session started";
        QTest::newRow("HTML page") << QByteArray("text/html; charset=UTF-8")
                                   << QByteArray("<html><body>Sign in to the guest Wi-Fi</body></html>")
                                   << "statusCode: 200, errorMessage: Error parsing response data the body is "
                                      "text/html, not a text, statusMessage: err";
    }
    void textAnswersByContentType()
    {
        QFETCH(QByteArray, type);
        QFETCH(QByteArray, body);
        QFETCH(QString, text);
        TestServer server;
        QVERIFY(server.listen());
        // The headers are replaced, leaving only this row's Content-Type.
        Answer answer = Answer::json(200, body);
        answer.headers = {{"Content-Type", type}};
        server.enqueue(answer);
        auto client = clientFor(server.baseUrl());
        PendingResponse pending(client->postQuery(QStringLiteral("/SessionStart/?"), {{"Id", "57"}}));
        QTRY_VERIFY(pending.isDone());
        const auto result = ResponseHandler::successErrorHandler<QString>(pending.get(), &ResponseHandler::parse::text);
        // Compares the text on success or the failure record's text form otherwise, in one check.
        QCOMPARE(result.isSuccess() ? *result.value() : result.exception()->toString(), text);
    }

    // Redirects stay on the origin: another host or a step down to http is refused unvisited.
    void redirectsElsewhereAreRefused_data()
    {
        QTest::addColumn<bool>("fromTls");
        QTest::newRow("to another host") << false;
        QTest::newRow("from https to http") << true;
    }
    void redirectsElsewhereAreRefused()
    {
        QFETCH(bool, fromTls);
        TestServer elsewhere;
        // For another host the target listens on a second loopback address; for the https-to-http
        // case it listens on plain http at loopback.
        QVERIFY(elsewhere.listen(fromTls ? QHostAddress(QHostAddress::LocalHost)
                                         : QHostAddress(QStringLiteral("127.0.0.2"))));
        std::unique_ptr<TestServer> origin =
            fromTls ? std::make_unique<TestServer>(identity::valid()) : std::make_unique<TestServer>();
        QVERIFY(origin->listen());
        // The origin answers every request with a redirect to the other server.
        origin->setFallback(Answer::redirect((elsewhere.baseUrl() + QStringLiteral("/GetAllReasons")).toUtf8()));
        HttpClient client(origin->baseUrl(), m_time, m_toaster, testCaConfiguration());
        PendingResponse pending(client.get(QStringLiteral("/GetAllReasons")));
        QTRY_VERIFY(pending.isDone());
        // The origin sees exactly one request, and the client ends with "other error" instead of
        // following the redirect.
        QCOMPARE(origin->requests().size(), 1);
        QCOMPARE(detailOf(pending.get()), QStringLiteral("other error"));
        QVERIFY(!pending.get().statusCode);
        QCOMPARE(m_toasts->count(), 0);
        // Gives a connection to the other server time to show up before asserting there was none.
        QCoreApplication::processEvents();
        QCOMPARE(elsewhere.connectionCount(), 0);
    }

    // A loopback SOCKS proxy answers "host unreachable" for the name, which the platform reports
    // as host not found; the name is never looked up on this machine.
    void unresolvableNameIsNoInternetAfterRetries()
    {
        Socks5Trap trap;
        QVERIFY(trap.listen());
        ApplicationProxy viaTrap(trap.proxy());
        // The .invalid name would not resolve; here the trap proxy answers for it.
        auto client = clientFor(QStringLiteral("https://solvanta.invalid/Api/MApp_ServicesApi"));
        PendingResponse pending(client->get(QStringLiteral("/GetAllReasons")));
        QTRY_COMPARE(m_toasts->count(), 1);
        m_time.advance(2s);
        QTRY_COMPARE(m_toasts->count(), 2);
        m_time.advance(4s);
        QTRY_VERIFY(pending.isDone());
        QCOMPARE(detailOf(pending.get()), QStringLiteral("No Internet"));
        QVERIFY(!pending.get().statusCode);
        QCOMPARE(trap.destinations().size(), 3);
        // All three attempts went to the same name on port 443, the https default, through the
        // trap.
        QCOMPARE(trap.destinations().filter(QStringLiteral("solvanta.invalid:443")).size(), 3);
    }

    // Only https, or http to loopback, ever goes out. A trap proxy would catch anything sent.
    void onlyHttpsOrLoopbackHttpIsSent_data()
    {
        QTest::addColumn<QString>("baseUrl");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("https") << "https://service.example/Api/MApp_ServicesApi" << true;
        QTest::newRow("http to 127.0.0.1") << "http://127.0.0.1:8787/Api/MApp_ServicesApi" << true;
        QTest::newRow("http to 127.0.0.2") << "http://127.0.0.2/Api/MApp_ServicesApi" << true;
        QTest::newRow("http to localhost") << "http://localhost:8787/Api/MApp_ServicesApi" << true;
        QTest::newRow("http to ::1") << "http://[::1]:8787/Api/MApp_ServicesApi" << true;
        QTest::newRow("http to a public name") << "http://example.com/Api/MApp_ServicesApi" << false;
        // Judged only: the early return below skips sending, because the host is an address off
        // loopback.
        QTest::newRow("http to a private address (judged only)") << "http://10.1.2.3/Api/MApp_ServicesApi" << false;
        QTest::newRow("http to a look-alike name") << "http://127.0.0.1.example.com/Api/MApp_ServicesApi" << false;
        QTest::newRow("http to localhost look-alike") << "http://localhost.example.com/Api/MApp_ServicesApi" << false;
        // The text before "@" is user info, so the host is the public name and the URL is refused.
        QTest::newRow("user part before the host") << "http://127.0.0.1@example.com/Api/MApp_ServicesApi" << false;
        QTest::newRow("another scheme") << "ftp://127.0.0.1/Api/MApp_ServicesApi" << false;
        QTest::newRow("local file") << "file:///nonexistent/Api/MApp_ServicesApi" << false;
    }
    void onlyHttpsOrLoopbackHttpIsSent()
    {
        QFETCH(QString, baseUrl);
        QFETCH(bool, allowed);
        // isAllowedUrl decides from the URL alone, without any lookup.
        QCOMPARE(HttpClient::isAllowedUrl(QUrl(baseUrl + QStringLiteral("/GetAllReasons"))), allowed);
        // An address off loopback is only judged, never tried: a test contacts nothing but loopback.
        const QHostAddress literal(QUrl(baseUrl).host());
        // Returns early for allowed rows and for address hosts off loopback. Names, loopback
        // addresses with a wrong scheme, and the file URL, whose host is empty, go on to prove
        // that nothing is sent.
        if (allowed || (!literal.isNull() && !literal.isLoopback()))
            return;
        Socks5Trap trap(2);
        QVERIFY(trap.listen());
        ApplicationProxy viaTrap(trap.proxy());
        auto client = clientFor(baseUrl);
        // The client must log a warning starting "refusing to send to ", or QTest fails the test.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^refusing to send to ")));
        PendingResponse pending(client->get(QStringLiteral("/GetAllReasons")));
        QTRY_VERIFY(pending.isDone());
        // A refused URL ends as "other error" with no status and no retries or toasts.
        QCOMPARE(detailOf(pending.get()), QStringLiteral("other error"));
        QVERIFY(!pending.get().statusCode);
        QCOMPARE(m_toasts->count(), 0);
        QCoreApplication::processEvents();
        // The trap saw no connection, so the refusal happened before any network use.
        QCOMPARE(trap.connectionCount(), 0);
    }

    // The client adds nothing: no token, no cookie, no body on GET, exact JSON on POST.
    void requestsCarryOnlyWhatTheCallerGave()
    {
        TestServer server;
        QVERIFY(server.listen());
        Answer withCookie = Answer::json(200, R"({"Staff_Code":"S1"})");
        // The first answer sets a cookie, and the loop below shows it is never sent back on the
        // second request.
        withCookie.headers.append(qMakePair(QByteArray("Set-Cookie"), QByteArray("session=abc; Path=/")));
        server.enqueue(withCookie);
        auto client = clientFor(server.baseUrl());

        PendingResponse first(client->postJson(
            QStringLiteral("/ApplyLeave"), {{"Staff_Code", "S1"}, {"No_Of_Days", 3.0}, {"Leave_from", "01/20/2025"}}));
        QTRY_VERIFY(first.isDone());
        PendingResponse second(client->get(QStringLiteral("/GetAllReasons")));
        QTRY_VERIFY(second.isDone());

        QCOMPARE(server.requests().size(), 2);
        const RecordedRequest &post = server.requests()[0];
        QCOMPARE(post.method, QByteArray("POST"));
        QCOMPARE(post.body, QByteArray("{\"Staff_Code\":\"S1\",\"No_Of_Days\":3.0,\"Leave_from\":\"01/20/2025\"}"));
        QCOMPARE(post.header("Content-Type"), QByteArray("application/json"));
        const RecordedRequest &get = server.requests()[1];
        QCOMPARE(get.method, QByteArray("GET"));
        QVERIFY(get.body.isEmpty());
        // A GET carries no body and no Content-Type.
        QVERIFY(!get.hasHeader("Content-Type"));
        for (const RecordedRequest &request : server.requests()) {
            QVERIFY(!request.hasHeader("Authorization"));
            QVERIFY(!request.hasHeader("Cookie"));
            QVERIFY(!request.hasHeader("Upgrade")); // no HTTP/2 upgrade
            QVERIFY(!request.hasHeader("HTTP2-Settings"));
        }
    }

    void queriesGoOutAsWritten()
    {
        TestServer server;
        QVERIFY(server.listen());
        auto client = clientFor(server.baseUrl());

        PendingResponse start(
            client->postQuery(QStringLiteral("/SessionStart/?"), {{"Id", "57"}, {"Type", "T"}, {"UserId", "S1"}}));
        PendingResponse list(client->get(QStringLiteral("/GetAllotedSlotDetails"),
                                         {{"User_Id", "S1"}, {"Session_Status", "A"}, {"Session_Date", "01/05/2025"}}));
        // Both requests are in flight together, so the targets are sorted below to drop arrival
        // order.
        QTRY_VERIFY(start.isDone() && list.isDone());
        QCOMPARE(server.requests().size(), 2);
        QStringList targets;
        for (const auto &request : server.requests())
            targets << QString::fromLatin1(request.method + ' ' + request.target + ' ' + request.body);
        targets.sort();
        // Parameters keep the caller's order, and the slashes in the date are not percent-encoded.
        // The GET path gains "/?" before its query, and each target starts with the base URL's
        // path.
        QCOMPARE(
            targets,
            (QStringList{
                "GET /Api/MApp_ServicesApi/GetAllotedSlotDetails/?User_Id=S1&Session_Status=A&Session_Date=01/05/2025 ",
                "POST /Api/MApp_ServicesApi/SessionStart/?Id=57&Type=T&UserId=S1 ",
            }));
    }

    void staffCodeCannotAddOrChangeParameters_data()
    {
        QTest::addColumn<QString>("code");
        // Each code holds a character that could add a parameter, start a fragment, split the
        // value or be read as an escape if sent unencoded.
        for (const char *code : {"S1&Type=E", "a=b", "x?y", "a b", "a+b", "#frag", "%26", "S/1"})
            QTest::newRow(code) << QString::fromUtf8(code);
    }
    void staffCodeCannotAddOrChangeParameters()
    {
        QFETCH(QString, code);
        TestServer server;
        QVERIFY(server.listen());
        auto client = clientFor(server.baseUrl());
        PendingResponse pending(
            client->postQuery(QStringLiteral("/SessionStart/?"), {{"Id", "57"}, {"Type", "T"}, {"UserId", code}}));
        QTRY_VERIFY(pending.isDone());
        QCOMPARE(server.requests().size(), 1);
        const QByteArray target = server.requests()[0].target;
        // A raw '#' or space would break the request target, so both must arrive encoded.
        QVERIFY2(!target.contains('#') && !target.contains(' '), target.constData());
        const QUrlQuery query(QUrl::fromEncoded(target).query(QUrl::FullyEncoded));
        const auto items = query.queryItems(QUrl::FullyDecoded);
        // Decoding gives exactly three items, and the last one round-trips to the code unchanged,
        // so "S1&Type=E" stays one value.
        QCOMPARE(items.size(), 3);
        QCOMPARE(items[0], (QPair<QString, QString>("Id", "57")));
        QCOMPARE(items[1], (QPair<QString, QString>("Type", "T")));
        QCOMPARE(items[2].first, QStringLiteral("UserId"));
        QCOMPARE(items[2].second, code);
    }

    void loggingNeverShowsSecrets()
    {
        LogCapture log;
        const QString password = QStringLiteral("s3cr3t-pass");
        const QString oldPassword = QStringLiteral("old-pw-1");
        const QString newPassword = QStringLiteral("new-pw-2");
        const QString code = QStringLiteral("482913");

        TestServer server;
        QVERIFY(server.listen());
        server.enqueue(Answer::json(200, R"({"Staff_Code":"S1"})"));
        server.enqueue(Answer::json(404, R"({"Message":"no"})"));
        server.enqueue(Answer::json(200, "\"Password changed\""));
        // The fourth answer never comes, so the last OTP request ends by the receive time-out
        // after the 10 s advance.
        server.enqueue(Answer::neverAnswer());
        auto client = clientFor(server.baseUrl());
        QSignalSpy sent(client.get(), &HttpClient::requestSent);

        PendingResponse signin(
            client->postJson(QStringLiteral("/ValidateUser"), {{"Type", "T"}, {"Uid", "u1"}, {"Pwd", password}}));
        QTRY_VERIFY(signin.isDone());
        PendingResponse verify(client->postQuery(QStringLiteral("/VerifyOTP"),
                                                 {{"Mobile_No", "9000000000"}, {"Type", "T"}, {"Otp", code}}));
        QTRY_VERIFY(verify.isDone());
        PendingResponse change(
            client->postJson(QStringLiteral("/ChangePassword"),
                             {{"Staff_Code", "S1"}, {"Old_Password", oldPassword}, {"New_Password", newPassword}}));
        QTRY_VERIFY(change.isDone());
        PendingResponse slow(client->postQuery(QStringLiteral("/VerifyOTP"),
                                               {{"Mobile_No", "9000000000"}, {"Type", "T"}, {"Otp", code}}));
        QTRY_COMPARE(sent.count(), 4);
        m_time.advance(10s);
        QTRY_VERIFY(slow.isDone());

        // A refused client is added so the three-attempt retry path is logged as well.
        auto refusedClient = clientFor(refusedBaseUrl());
        PendingResponse refused(refusedClient->postJson(QStringLiteral("/ValidateUser"),
                                                        {{"Type", "T"}, {"Uid", "u1"}, {"Pwd", password}}));
        QTRY_COMPARE(m_toasts->count(), 1);
        m_time.advance(2s);
        QTRY_COMPARE(m_toasts->count(), 2);
        m_time.advance(4s);
        QTRY_VERIFY(refused.isDone());

        // The endpoint names and the "Otp=" parameter name do show up in the log, so the secret
        // checks below are not passing on an empty log.
        QVERIFY(log.count(QStringLiteral("ValidateUser")) > 0);
        QVERIFY(log.count(QStringLiteral("ChangePassword")) > 0);
        QVERIFY(log.count(QStringLiteral("Otp=")) > 0);
        QVERIFY(log.count(QStringLiteral("*** Failure ***")) >= 5);
        // On failure the message lists every log line that leaked the secret.
        for (const QString &secret : {password, oldPassword, newPassword, code})
            QVERIFY2(log.count(secret) == 0, qPrintable(log.lines.filter(secret).join(u'\n')));
    }

    void silentWhileLoggingIsOff()
    {
        QStringList lines;
        // A sink is set but logging is never enabled, so no line may reach it.
        appLogger().setSink([&](const QString &line) { lines << line; });
        TestServer server;
        QVERIFY(server.listen());
        auto client = clientFor(server.baseUrl());
        PendingResponse pending(client->get(QStringLiteral("/GetAllReasons")));
        QTRY_VERIFY(pending.isDone());
        appLogger().setSink({});
        QVERIFY(lines.isEmpty());
    }

    void providerGivesOneClientAndTestsOverrideIt()
    {
        {
            state::ProviderContainer container(&m_time);
            // With no override, the client uses the base URL from the build configuration.
            const auto client = container.read(httpClientProvider);
            QCOMPARE(client->baseUrl(), QString::fromUtf8(BuildConfig::baseUrl));
            // A second read gives the same shared client, not a new one.
            QCOMPARE(container.read(httpClientProvider), client);
        }
        TestServer server;
        QVERIFY(server.listen());
        state::ProviderContainer container(&m_time);
        // The override gives the container a client aimed at the loopback server instead.
        container.overrideWithValue(httpClientProvider,
                                    std::make_shared<HttpClient>(server.baseUrl(), m_time, m_toaster));
        PendingResponse pending(container.read(httpClientProvider)->get(QStringLiteral("/GetAllReasons")));
        QTRY_VERIFY(pending.isDone());
        QCOMPARE(server.requests().size(), 1);
    }
};

SOLVANTA_GUILESS_TEST(HttpClientTest)
#include "tst_http_client.moc"

// The reference service's HTTP front against hostile clients: a request cut anywhere, floods of
// chunk framing and of pipelined requests, half-closed connections, blank lines, the Host rule,
// the per-address budgets and caps, and the client address that a trusted proxy names.

#include "http_connection.h"
#include "http_request_parser.h"
#include "reference_service.h"
#include "service_client.h"
#include "test_database.h"
#include "test_main.h"

#include <QJsonObject>
#include <QLoggingCategory>
#include <QTest>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#if defined(Q_OS_WIN)
#include <winsock2.h>
#else
#include <sys/socket.h>
#endif

using namespace Qt::StringLiterals;
using solvanta::service::HttpConnection;
using solvanta::service::HttpRequestParser;
using solvanta::service::ReferenceService;
using solvanta::service::ServiceOptions;

namespace {

const QByteArray kApi = "/Api/MApp_ServicesApi/"_ba;
const QByteArray kBoard = "GetAllotedSlotDetailsForAllTherapist/?Session_Status=A&Session_Date=01/05/2025"_ba;

// Stands for a token in requests written before the service runs: as long as a token, so that
// the places where a request is cut stay where they were (TestServiceFront::withToken).
const QByteArray kTokenMark(43, '#');
const QByteArray kAuthorization = "Authorization: Bearer " + kTokenMark + "\r\n";

QByteArray get(const QByteArray &endpoint)
{
    return "GET " + kApi + endpoint + " HTTP/1.1\r\nHost: 127.0.0.1\r\n" + kAuthorization + "\r\n";
}

QByteArray post(const QByteArray &endpoint, const QByteArray &body = {})
{
    return "POST " + kApi + endpoint + " HTTP/1.1\r\nHost: 127.0.0.1\r\n" + kAuthorization +
        "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
}

const QByteArray kSignInBody = R"({"Type":"T","Uid":"anita","Pwd":"Anita@123"})"_ba;
// A sign-in request that counts against the address's budget and answers 200 while it fits.
const QByteArray kCodeRequest = post("RegisterUser/?Mobile_No=9800000001&Type=T");

// The service runs on this thread: this lets it read what was just sent, so pieces sent one
// after another arrive in reads of their own.
void letServiceRead()
{
    QCoreApplication::processEvents();
}

void closeSendingSide(QTcpSocket &socket)
{
#if defined(Q_OS_WIN)
    ::shutdown(SOCKET(socket.socketDescriptor()), SD_SEND);
#else
    ::shutdown(int(socket.socketDescriptor()), SHUT_WR);
#endif
}

QByteArray proxyV2(const QHostAddress &client)
{
    QByteArray bytes("\r\n\r\n\0\r\nQUIT\n", 12);
    bytes += "\x21\x11\x00\x0c"_ba; // PROXY, TCP over IPv4, 12 address bytes
    for (const quint32 ip : {client.toIPv4Address(), quint32(0x7f000001)}) {
        for (int shift = 24; shift >= 0; shift -= 8)
            bytes += char((ip >> shift) & 0xff);
    }
    return bytes + "\x1f\x90\x22\xb3"_ba; // ports 8080 and 8883
}

// The service's request log lines, in the order it handled the requests, whatever the logging
// rules of the run say.
class RequestLog
{
public:
    RequestLog()
    {
        s_lines = &m_lines;
        // The filter runs on every category as it is installed: the previous one must be known first.
        s_previousFilter = QLoggingCategory::installFilter(nullptr);
        QLoggingCategory::installFilter(&filter);
        s_previousHandler = qInstallMessageHandler(&handler);
    }
    ~RequestLog()
    {
        qInstallMessageHandler(s_previousHandler);
        QLoggingCategory::installFilter(s_previousFilter);
        s_lines = nullptr;
    }
    Q_DISABLE_COPY_MOVE(RequestLog)

    // Requests whose line holds `flood` handled before the first whose line holds `other`.
    [[nodiscard]] qsizetype countBefore(const QString &flood, const QString &other) const
    {
        const auto end =
            std::find_if(m_lines.cbegin(), m_lines.cend(), [&](const QString &line) { return line.contains(other); });
        return std::count_if(m_lines.cbegin(), end, [&](const QString &line) { return line.contains(flood); });
    }

private:
    static constexpr const char *kCategory = "solvanta.service.requests";

    static void filter(QLoggingCategory *category)
    {
        if (s_previousFilter)
            s_previousFilter(category);
        if (qstrcmp(category->categoryName(), kCategory) == 0)
            category->setEnabled(QtInfoMsg, true);
    }
    static void handler(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        if (s_lines && context.category && qstrcmp(context.category, kCategory) == 0)
            s_lines->append(message);
        else
            s_previousHandler(type, context, message);
    }

    static inline QStringList *s_lines = nullptr;
    static inline QLoggingCategory::CategoryFilter s_previousFilter = nullptr;
    static inline QtMessageHandler s_previousHandler = nullptr;
    QStringList m_lines;
};

} // namespace

class TestServiceFront : public QObject
{
    Q_OBJECT

    QDateTime m_now{QDate(2025, 1, 5), QTime(10, 0)};
    std::unique_ptr<ReferenceService> m_service;
    std::unique_ptr<ServiceClient> m_client;
    QHash<QString, QByteArray> m_tokens;

    void start(const std::function<void(ServiceOptions &)> &adjust = {})
    {
        m_client.reset();
        m_service.reset();
        m_tokens.clear();
        ServiceOptions options;
        test_database::use(options);
        options.now = [this] { return m_now; };
        options.passwordIterations = 1000;
        if (adjust)
            adjust(options);
        m_service = std::make_unique<ReferenceService>(options);
        QVERIFY2(m_service->isReady(), qPrintable(m_service->errorString()));
        QVERIFY(m_service->listen(QHostAddress::LocalHost, 0));
        m_client = std::make_unique<ServiceClient>(m_service->port());
    }

    // The requests with the account's token in place of the mark. It comes from a client of its
    // own, which leaves no connection open behind.
    QByteArray withToken(QByteArray bytes, const QString &account = u"meera"_s)
    {
        if (!m_tokens.contains(account))
            m_tokens.insert(account, ServiceClient(m_service->port()).as(account).token());
        return bytes.replace(kTokenMark, m_tokens.value(account));
    }

    void sendInPieces(RawConnection &connection, const QByteArray &bytes, const QList<qsizetype> &cuts)
    {
        qsizetype from = 0;
        for (const qsizetype cut : cuts) {
            connection.send(bytes.mid(from, cut - from));
            letServiceRead();
            from = cut;
        }
        connection.send(bytes.mid(from));
    }

    HttpAnswer signIn(const QString &type, const QString &uid, const QString &password)
    {
        const QJsonObject body{{u"Type"_s, type}, {u"Uid"_s, uid}, {u"Pwd"_s, password}};
        return m_client->apiPost(u"/ValidateUser"_s, QJsonDocument(body).toJson(QJsonDocument::Compact));
    }

private Q_SLOTS:
    void init()
    {
        m_now = QDateTime(QDate(2025, 1, 5), QTime(10, 0));
        start();
    }

    void cleanup()
    {
        m_client.reset();
        m_service.reset();
    }

    void requestCutAnywhere_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QList<qsizetype>>("cuts");
        // A chunked sign-in with a chunk extension and a trailer, and a request pipelined behind it.
        const QByteArray bytes = "POST " + kApi +
            "ValidateUser HTTP/1.1\r\nHost: 127.0.0.1\r\nTransfer-Encoding: chunked\r\n\r\n"
            "a;note=first\r\n" +
            kSignInBody.left(10) + "\r\n" + QByteArray::number(kSignInBody.size() - 10, 16) + "\r\n" +
            kSignInBody.mid(10) + "\r\n0\r\nX-Check: 1\r\n\r\n" + get("GetAllReasons");
        auto every = [&](qsizetype size) {
            QList<qsizetype> cuts;
            for (qsizetype at = size; at < bytes.size(); at += size)
                cuts.append(at);
            return cuts;
        };
        QTest::newRow("whole") << bytes << QList<qsizetype>{};
        QTest::newRow("1-byte pieces") << bytes << every(1);
        QTest::newRow("7-byte pieces") << bytes << every(7);
        QTest::newRow("inside the chunk-size line") << bytes << QList<qsizetype>{bytes.indexOf("a;note") + 4};
        QTest::newRow("inside a chunk's CRLF") << bytes << QList<qsizetype>{bytes.indexOf(kSignInBody.left(10)) + 11};
        QTest::newRow("inside the head's last CRLF") << bytes << QList<qsizetype>{bytes.indexOf("\r\n\r\n") + 3};
        QTest::newRow("inside the last chunk and the trailer")
            << bytes << QList<qsizetype>{bytes.indexOf("\r\n0\r\n") + 3, bytes.indexOf("X-Check") + 2};
    }

    void requestCutAnywhere()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QList<qsizetype>, cuts);
        RawConnection connection(m_service->port());
        sendInPieces(connection, withToken(bytes), cuts);
        const HttpAnswer signedIn = connection.answer();
        QCOMPARE(signedIn.status, 200);
        QCOMPARE(signedIn.json().object().value(u"Staff_Code"_s).toString(), u"S1"_s);
        const HttpAnswer reasons = connection.answer();
        QCOMPARE(reasons.status, 200);
        QVERIFY(reasons.json().object().contains(u"Reasons"_s));
        QVERIFY(connection.isOpen());
    }

    void chunkedBodyLimits_data()
    {
        QTest::addColumn<int>("chunkSize");
        QTest::addColumn<int>("bodySize");
        QTest::addColumn<int>("extension");
        QTest::addColumn<bool>("accepted");
        const int limit = int(HttpRequestParser::kMaxBodyBytes);
        QTest::newRow("64 KiB in 8 KiB chunks") << 8192 << limit << 0 << true;
        QTest::newRow("a byte more") << 8192 << limit + 1 << 0 << false;
        QTest::newRow("1-byte chunks, 1 KiB lines") << 1 << 2000 << 1000 << false;
        QTest::newRow("64-byte chunks: too much framing for 64 KiB") << 64 << limit << 0 << false;
    }

    void chunkedBodyLimits()
    {
        QFETCH(int, chunkSize);
        QFETCH(int, bodySize);
        QFETCH(int, extension);
        QFETCH(bool, accepted);
        HttpRequestParser parser;
        parser.feed("POST /x HTTP/1.1\r\nHost: a\r\nTransfer-Encoding: chunked\r\n\r\n");
        QVERIFY(!parser.next());
        qsizetype fed = 0;
        qsizetype mostHeld = 0;
        std::optional<solvanta::service::HttpRequest> request;
        for (int sent = 0; sent < bodySize && !parser.failed(); sent += chunkSize) {
            const int size = std::min(chunkSize, bodySize - sent);
            const QByteArray line =
                QByteArray::number(size, 16) + (extension ? ";" + QByteArray(extension, 'e') : QByteArray());
            const QByteArray chunk = line + "\r\n" + QByteArray(size, 'b') + "\r\n";
            // Each read stops inside the chunk-size line.
            for (const QByteArray &piece : {chunk.left(line.size() / 2 + 1), chunk.mid(line.size() / 2 + 1)}) {
                parser.feed(piece);
                fed += piece.size();
                QVERIFY(!parser.next());
                mostHeld = std::max(mostHeld, parser.bufferedBytes());
            }
        }
        if (!parser.failed()) {
            parser.feed("0\r\n\r\n");
            request = parser.next();
        }
        QCOMPARE(bool(request), accepted);
        if (accepted) {
            QCOMPARE(request->body.size(), bodySize);
            return;
        }
        QCOMPARE(parser.error().status, 413);
        QCOMPARE(parser.error().message, u"Request body is larger than 64 KiB"_s);
        // Refused once the bytes on the wire passed the limit, and never more held than a chunk.
        QVERIFY2(fed <= HttpRequestParser::kMaxBodyBytes + HttpRequestParser::kMaxChunkFramingBytes +
                         2 * (chunkSize + extension + 16),
                 qPrintable(QString::number(fed)));
        QVERIFY2(mostHeld <= 2 * (chunkSize + extension + 16), qPrintable(QString::number(mostHeld)));
    }

    void chunkExtensionFloodIsRefused()
    {
        RawConnection connection(m_service->port());
        // 1-byte chunks on lines of nearly 1 KiB, the most a chunk-size line may take.
        const QByteArray chunk = "1;" + QByteArray(1000, 'e') + "\r\nx\r\n";
        QByteArray flood =
            "POST " + kApi + "ApplyLeave HTTP/1.1\r\nHost: 127.0.0.1\r\nTransfer-Encoding: chunked\r\n\r\n";
        for (int i = 0; i < 200; ++i)
            flood += chunk;
        connection.send(flood);
        const HttpAnswer answer = connection.answer();
        QCOMPARE(answer.status, 413);
        QCOMPARE(answer.message(), u"Request body is larger than 64 KiB"_s);
        QVERIFY(connection.closedByService());
        QCOMPARE(m_client->as(u"meera"_s).apiGet(u"/GetAllReasons"_s).status, 200);
    }

    void pipelinersTakeTurns_data()
    {
        QTest::addColumn<int>("flooders");
        QTest::addColumn<bool>("reading");
        QTest::newRow("one client that never reads") << 1 << false;
        QTest::newRow("three clients that read") << 3 << true;
    }

    void pipelinersTakeTurns()
    {
        QFETCH(int, flooders);
        QFETCH(bool, reading);
        const qint64 boardBytes = m_client->as(u"meera"_s).apiGet(QString::fromLatin1("/" + kBoard)).body.size();
        const RequestLog log;
        QByteArray flood;
        for (int i = 0; i < 15000; ++i)
            flood += get(kBoard);
        flood = withToken(flood);
        std::vector<std::unique_ptr<RawConnection>> connections;
        for (int i = 0; i < flooders; ++i) {
            connections.push_back(std::make_unique<RawConnection>(m_service->port()));
            // Not even Qt's buffer reads for one that never reads.
            if (!reading)
                connections.back()->socket().setReadBufferSize(4096);
            connections.back()->send(flood);
        }
        RawConnection other(m_service->port(), QHostAddress(u"127.0.0.2"_s));
        other.send(withToken(get("GetAllTherapist")));
        // What the service holds for its clients, seen at every look.
        qint64 mostHeld = 0;
        QList<qint64> received(flooders, 0);
        auto look = [&] {
            mostHeld = std::max(mostHeld, m_service->bufferedBytes());
            for (qsizetype i = 0; reading && i < flooders; ++i)
                received[i] += connections.at(i)->socket().readAll().size();
        };
        QTRY_VERIFY_WITH_TIMEOUT((look(), other.socket().bytesAvailable() > 0), 20000);
        QCOMPARE(other.answer().status, 200);
        for (auto &connection : connections)
            QVERIFY(connection->isOpen());
        // The other client came after a few turns of the flooders', not after all they had sent.
        const qsizetype before = log.countBefore(u"GetAllotedSlotDetailsForAllTherapist"_s, u"GetAllTherapist"_s);
        QVERIFY2(before < 200, qPrintable(QString::number(before)));
        // Served on: clients that read keep getting answers; one that does not fills what lies
        // between and then holds the service back, to no more than a few answers.
        if (reading)
            QTRY_VERIFY_WITH_TIMEOUT(
                (look(), std::ranges::all_of(received, [&](qint64 bytes) { return bytes > 20 * boardBytes; })), 60000);
        else
            QTRY_VERIFY_WITH_TIMEOUT((look(), mostHeld > HttpConnection::kMaxUnsentBytes / 2), 60000);
        look();
        const qint64 bound = flooders * (HttpConnection::kMaxUnsentBytes + 2 * boardBytes + 32 * 1024);
        QVERIFY2(mostHeld < bound, qPrintable(u"%1 of at most %2"_s.arg(mostHeld).arg(bound)));
        if (!reading) {
            // It makes no progress: closed once the limits have passed (it reads again to notice).
            m_now = m_now.addSecs(31);
            m_service->checkConnectionDeadlines();
            connections.front()->socket().setReadBufferSize(0);
            QVERIFY(connections.front()->closedByService());
            QTRY_COMPARE(m_service->openConnections(), 0); // the others were idle as long
        }
    }

    void halfCloseGetsItsAnswers_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QList<int>>("statuses");
        QTest::newRow("a request") << get("GetAllReasons") << QList<int>{200};
        QTest::newRow("a password check, answered later") << post("ValidateUser", kSignInBody) << QList<int>{200};
        QTest::newRow("six pipelined, more than a turn takes")
            << get("GetAllReasons").repeated(6) << QList<int>(6, 200);
        QTest::newRow("answered ones, then one left unfinished")
            << get("GetAllReasons") + post("ValidateUser", kSignInBody) + "GET /Api/"_ba << QList<int>{200, 200};
    }

    void halfCloseGetsItsAnswers()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QList<int>, statuses);
        RawConnection connection(m_service->port());
        connection.send(withToken(bytes));
        closeSendingSide(connection.socket());
        for (const int status : statuses)
            QCOMPARE(connection.answer().status, status);
        QVERIFY(connection.closedByService());
        QTRY_COMPARE(m_service->openConnections(), 0);
    }

    void halfCloseAppliesAndAnswersAnAction()
    {
        const HttpAnswer open =
            m_client->as(u"anita"_s)
                .apiGet(u"/GetAllotedSlotDetails/?User_Id=S1&Session_Status=A&Session_Date=01/05/2025"_s);
        qint64 id = -1;
        for (const auto &row : open.json().object().value(u"AllotSlots"_s).toArray()) {
            if (id < 0 && row[u"RS_Slot_Status"_s] == u"Yet To Start"_s)
                id = row[u"RS_Slot_Id"_s].toInteger();
        }
        QVERIFY(id > 0);
        RawConnection connection(m_service->port());
        connection.send(
            withToken(post("SessionStart/?Id=" + QByteArray::number(id) + "&Type=T&UserId=S1"), u"anita"_s));
        closeSendingSide(connection.socket());
        QCOMPARE(connection.answer().status, 200);
        QVERIFY(connection.closedByService());
    }

    void blankLinesCountPerConnection_data()
    {
        QTest::addColumn<int>("blankLines");
        QTest::addColumn<int>("status");
        QTest::newRow("eight, then a request") << 8 << 200;
        QTest::newRow("nine, one per read") << 9 << 400;
    }

    void blankLinesCountPerConnection()
    {
        QFETCH(int, blankLines);
        QFETCH(int, status);
        RawConnection connection(m_service->port());
        for (int i = 0; i < blankLines; ++i) {
            connection.send("\r\n");
            letServiceRead();
        }
        connection.send(withToken(get("GetAllReasons")));
        QCOMPARE(connection.answer().status, status);
        // The count starts again with each request.
        if (status == 200) {
            connection.send("\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n" + withToken(get("GetAllReasons")));
            QCOMPARE(connection.answer().status, 200);
        }
    }

    void blankLinesAreNoActivity()
    {
        const QByteArray request = withToken(get("GetAllReasons"));
        RawConnection idle(m_service->port());
        RawConnection busy(m_service->port());
        for (int i = 0; i < 3; ++i) {
            idle.send("\r\n");
            busy.send(request);
            QCOMPARE(busy.answer().status, 200);
            m_now = m_now.addSecs(10);
            m_service->checkConnectionDeadlines();
        }
        // Thirty seconds of blank lines: closed as idle, without an answer. The one with requests stays.
        QVERIFY(idle.closedByService());
        QCOMPARE(idle.answer(100).status, 0);
        QVERIFY(busy.isOpen());
        QTRY_COMPARE(m_service->openConnections(), 1);
    }

    void hostHeader_data()
    {
        QTest::addColumn<QByteArray>("head");
        QTest::addColumn<int>("status");
        const QByteArray line = "GET " + kApi + "GetAllReasons ";
        QTest::newRow("HTTP/1.1 with a Host") << line + "HTTP/1.1\r\nHost: 127.0.0.1\r\n" << 200;
        QTest::newRow("HTTP/1.1 with an empty Host") << line + "HTTP/1.1\r\nHost:\r\n" << 200;
        QTest::newRow("HTTP/1.1 without") << line + "HTTP/1.1\r\nX-A: 1\r\n" << 400;
        QTest::newRow("HTTP/1.1 with two") << line + "HTTP/1.1\r\nHost: 127.0.0.1\r\nhost: 127.0.0.1\r\n" << 400;
        QTest::newRow("HTTP/1.0 without") << line + "HTTP/1.0\r\n" << 200;
        QTest::newRow("HTTP/1.0 with two") << line + "HTTP/1.0\r\nHost: a\r\nHost: b\r\n" << 400;
    }

    void hostHeader()
    {
        QFETCH(QByteArray, head);
        QFETCH(int, status);
        RawConnection connection(m_service->port());
        connection.send(withToken(head + kAuthorization + "\r\n"));
        const HttpAnswer answer = connection.answer();
        QCOMPARE(answer.status, status);
        if (status == 400) {
            QVERIFY(answer.message().contains(u"Host"_s));
            QVERIFY(connection.closedByService());
        }
    }

    void fortyStaffBehindOneAddress()
    {
        struct Account {
            QString uid, password, mobile, type;
        };
        const QList<Account> accounts = {
            {u"anita"_s, u"Anita@123"_s, u"9800000001"_s, u"T"_s},
            {u"rahul"_s, u"Rahul@123"_s, u"9800000002"_s, u"T"_s},
            {u"priya"_s, u"Priya@123"_s, u"9800000003"_s, u"T"_s},
            {u"karan"_s, u"Karan@123"_s, u"9800000004"_s, u"T"_s},
            {u"divya"_s, u"Divya@123"_s, u"9800000005"_s, u"T"_s},
            {u"meera"_s, u"Meera@123"_s, u"9800000007"_s, u"E"_s},
            {u"arjun"_s, u"Arjun@123"_s, u"9800000008"_s, u"E"_s},
        };
        // Forty sign-ins within a minute, half by password and half by code (two requests each).
        for (int i = 0; i < 40; ++i) {
            const Account &account = accounts.at(i % accounts.size());
            if (i % 2 == 0) {
                QCOMPARE(signIn(account.type, account.uid, account.password).status, 200);
            } else {
                const QString query = u"?Mobile_No=%1&Type=%2"_s.arg(account.mobile, account.type);
                QCOMPARE(m_client->apiPost(u"/RegisterUser/"_s + query).status, 200);
                const QString code = m_service->lastIssuedOtp(account.mobile);
                QCOMPARE(m_client->apiPost(u"/VerifyOTP/"_s + query + u"&Otp="_s + code).status, 200);
            }
            m_now = m_now.addSecs(1);
        }
        // Guessing one name from that address is still stopped by the name's own budget.
        int checked = 0;
        for (int i = 0; i < 20; ++i) {
            const HttpAnswer answer = signIn(u"T"_s, u"divya"_s, u"Guess#%1"_s.arg(i));
            QVERIFY(answer.status == 401 || answer.status == 429);
            checked += answer.status == 401 ? 1 : 0;
            if (answer.status == 429)
                QVERIFY2(answer.message().contains(u"this user"_s), qPrintable(answer.message()));
        }
        QCOMPARE(checked, 6);
    }

    void clientAddressFromAProxy_data()
    {
        QTest::addColumn<bool>("trusted");
        QTest::addColumn<QString>("how");
        QTest::addColumn<QList<int>>("statuses");
        // Sign-in requests for client A, A, A, B within a budget of two per address.
        const QList<int> perClient{200, 200, 429, 200};
        QTest::newRow("trusted, PROXY v1") << true << u"v1"_s << perClient;
        QTest::newRow("trusted, PROXY v2") << true << u"v2"_s << perClient;
        QTest::newRow("trusted, X-Forwarded-For") << true << u"xff"_s << perClient;
        QTest::newRow("trusted, malformed PROXY") << true << u"bad"_s << QList<int>(4, 400);
        QTest::newRow("untrusted, PROXY v1 is a bad request") << false << u"v1"_s << QList<int>(4, 400);
        QTest::newRow("untrusted, PROXY v2 is a bad request") << false << u"v2"_s << QList<int>(4, 400);
        QTest::newRow("untrusted, X-Forwarded-For ignored") << false << u"xff"_s << QList<int>{200, 200, 429, 429};
    }

    void clientAddressFromAProxy()
    {
        QFETCH(bool, trusted);
        QFETCH(QString, how);
        QFETCH(QList<int>, statuses);
        start([&](ServiceOptions &options) {
            options.signIn.requestsPerPeer = 2;
            if (trusted)
                options.front.trustedProxies = {QHostAddress(u"127.0.0.1"_s)};
        });
        const QList<QHostAddress> clients = {QHostAddress(u"203.0.113.7"_s), QHostAddress(u"203.0.113.7"_s),
                                             QHostAddress(u"203.0.113.7"_s), QHostAddress(u"203.0.113.8"_s)};
        for (qsizetype i = 0; i < clients.size(); ++i) {
            const QByteArray address = clients.at(i).toString().toLatin1();
            QByteArray bytes = kCodeRequest;
            if (how == u"v1"_s)
                bytes.prepend("PROXY TCP4 " + address + " 127.0.0.1 40000 8787\r\n");
            else if (how == u"v2"_s)
                bytes.prepend(proxyV2(clients.at(i)));
            else if (how == u"bad"_s)
                bytes.prepend("PROXY TCP4 " + address + " 127.0.0.1 40000\r\n");
            else
                bytes.insert(bytes.indexOf("\r\n") + 2, "X-Forwarded-For: 198.51.100.1, " + address + "\r\n");
            RawConnection connection(m_service->port());
            connection.send(bytes);
            const HttpAnswer answer = connection.answer();
            QCOMPARE(answer.status, statuses.at(i));
            if (answer.status == 429)
                QVERIFY2(answer.message().contains(u"this address"_s), qPrintable(answer.message()));
        }
        // The proxy itself, naming no one, counts as itself.
        QCOMPARE(m_client->apiPost(u"/RegisterUser/?Mobile_No=9800000002&Type=T"_s).status,
                 how == u"xff"_s && !trusted ? 429 : 200);
    }

    void proxyConnectionsCountForTheirClient()
    {
        start([](ServiceOptions &options) {
            options.front.maxConnectionsPerPeer = 2;
            options.front.trustedProxies = {QHostAddress(u"127.0.0.1"_s)};
        });
        const QByteArray reasons = withToken(get("GetAllReasons"));
        auto named = [&](const QByteArray &client) {
            auto connection = std::make_unique<RawConnection>(m_service->port());
            connection->send("PROXY TCP4 " + client + " 127.0.0.1 40000 8787\r\n" + reasons);
            return connection;
        };
        // Three connections of one client through the proxy: the third is over its cap.
        std::vector<std::unique_ptr<RawConnection>> held;
        for (int i = 0; i < 2; ++i) {
            held.push_back(named("203.0.113.7"));
            QCOMPARE(held.back()->answer().status, 200);
        }
        auto third = named("203.0.113.7");
        const HttpAnswer refused = third->answer();
        QCOMPARE(refused.status, 503);
        QCOMPARE(refused.message(), u"Too many connections; try again shortly"_s);
        // The proxy's own address is not capped, and other clients get in.
        for (int i = 0; i < 3; ++i) {
            held.push_back(named("203.0.113." + QByteArray::number(10 + i)));
            QCOMPARE(held.back()->answer().status, 200);
        }
    }
};

SOLVANTA_GUILESS_TEST(TestServiceFront)
#include "tst_service_front.moc"

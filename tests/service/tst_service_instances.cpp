// Several instances of the service on one PostgreSQL database: what one enforces, all
// enforce (codes, budgets, sessions), and a balancer in front keeps answering when one of
// them dies.
#include "reference_service.h"
#include "service_client.h"
#include "test_database.h"
#include "test_main.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTemporaryDir>

#include <memory>

using namespace Qt::StringLiterals;
using solvanta::service::ReferenceService;
using solvanta::service::ServiceOptions;

namespace {

const QString kApi = u"/Api/MApp_ServicesApi"_s;

QByteArray json(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

QJsonObject cancellation(qint64 slotId)
{
    return {{u"User_Type"_s, u"E"_s},
            {u"User_Id"_s, u"S7"_s},
            {u"Slot_Id"_s, slotId},
            {u"Is_Adjustable"_s, u"No"_s},
            {u"Reason_Id"_s, u"R1"_s}};
}

QJsonObject resumption(qint64 slotId)
{
    return {{u"User_Type"_s, u"E"_s}, {u"User_Id"_s, u"S7"_s}, {u"Slot_Id"_s, slotId}};
}

// Builds the next-day board path from the machine's current date, not from any injected clock,
// formatted month/day/year; it is used only against the separately started service processes.
QString tomorrowsBoard()
{
    return kApi + u"/GetNextDayAllotedSlots/?Session_Date="_s +
        QDate::currentDate().addDays(1).toString(u"MM/dd/yyyy"_s);
}

// Gets an unused port by listening on port 0 and reading the one chosen; the probe closes on
// return, so the port is only free until something else takes it, which Balancer handles by
// retrying.
quint16 freePort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

// One solvanta-service process on the test database, as an operator starts it.
class ServiceProcess
{
public:
    // Port 0 makes the process choose its own port, which it reports in the banner that port()
    // parses; request logging is switched off through the environment, stderr is forwarded to the
    // test's output while stdout is kept for port(), and `extra` goes after the common arguments,
    // e.g. --reset for the first instance only.
    explicit ServiceProcess(const QStringList &extra)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"QT_LOGGING_RULES"_s, u"solvanta.service.requests.info=false"_s);
        m_process.setProcessEnvironment(environment);
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(QStringLiteral(SOLVANTA_SERVICE_BINARY),
                        QStringList{u"--port"_s, u"0"_s, u"--db"_s, test_database::postgresUrl(),
                                    u"--db-password-file"_s, test_database::clusterFolder() + u"/password"_s,
                                    u"--trusted-proxy"_s, u"127.0.0.1"_s} +
                            extra);
    }
    // Kills rather than terminates, then waits up to five seconds for the process to exit.
    ~ServiceProcess()
    {
        m_process.kill();
        m_process.waitForFinished(5000);
    }

    // The port once the banner says it listens; 0 before.
    quint16 port()
    {
        // Output accumulates across calls so a banner split over several reads still matches; the
        // whole text is searched each time.
        m_output += m_process.readAllStandardOutput();
        static const QRegularExpression banner(u"listening on http://127.0.0.1:(\\d+)/"_s);
        const QRegularExpressionMatch match = banner.match(QString::fromUtf8(m_output));
        // 0 doubles as "not listening yet", which the tests poll with QTRY_VERIFY until it
        // changes.
        return match.hasMatch() ? quint16(match.captured(1).toUInt()) : 0;
    }
    void kill() { m_process.kill(); } // SIGKILL: no goodbye to anyone

private:
    QProcess m_process;
    QByteArray m_output;
};

// HAProxy in front of two instances, as scripts/run-cluster.sh sets it up: health checks, the
// client's address in a PROXY header, a request that could not be sent tried on the other
// instance, a POST never sent twice.
class Balancer
{
public:
    Balancer(quint16 first, quint16 second) : m_first(first), m_second(second)
    {
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // Every exit of HAProxy starts another attempt with a new port, which is how a lost bind
        // race is recovered; the first attempt runs at once.
        QObject::connect(&m_process, &QProcess::finished, &m_process, [this] { tryNextPort(); });
        tryNextPort();
    }
    ~Balancer()
    {
        // Disconnects first so the exit caused by terminate() does not start another HAProxy from
        // the destructor.
        QObject::disconnect(&m_process, nullptr, nullptr, nullptr);
        m_process.terminate();
        m_process.waitForFinished(5000);
    }

    // The port once it answers through to an instance; 0 before.
    quint16 port()
    {
        // A candidate port is accepted only once a /health request through it gets 200, so HAProxy
        // reaches at least one instance; after that the port is cached and no more checks run.
        if (m_port == 0 && m_process.state() == QProcess::Running &&
            ServiceClient(m_trying).get(u"/health"_s).status == 200)
            m_port = m_trying;
        return m_port;
    }

private:
    // A port found free may be taken before HAProxy binds it: then it exits, and the next is tried.
    void tryNextPort()
    {
        // Stops once a port is accepted or after five attempts; past that port() stays 0 and the
        // caller's timeout fails the test.
        if (m_port != 0 || ++m_tries > 5)
            return;
        m_trying = freePort();
        QFile config(m_dir.filePath(u"haproxy.cfg"_s));
        // If the config cannot be written no process starts and nothing triggers another attempt,
        // so port() stays 0.
        if (!config.open(QIODevice::WriteOnly))
            return;
        // Each instance gets a PROXY v2 header on requests and on health checks, which the
        // instances accept because they are told to trust the loopback proxy.
        const QString server =
            u"  server %1 127.0.0.1:%2 check inter 200ms fall 1 rise 1 send-proxy-v2 check-send-proxy\n"_s;
        // Checks often, so a dead instance is out at once (its port refuses), but gives a busy one
        // a second to answer rather than the interval's 200 ms.
        config.write(u"defaults\n  mode http\n  timeout connect 2s\n  timeout client 30s\n  timeout server 30s\n"
                     "  timeout check 1s\n"
                     "  retries 3\n  option redispatch\n  retry-on conn-failure empty-response response-timeout\n"
                     "frontend solvanta\n  bind 127.0.0.1:%1\n  default_backend instances\n"
                     "backend instances\n  balance roundrobin\n  option httpchk GET /health\n"
                     "  http-request disable-l7-retry if METH_POST\n"_s.arg(m_trying)
                         .toUtf8() +
                     server.arg(u"first"_s).arg(m_first).toUtf8() + server.arg(u"second"_s).arg(m_second).toUtf8());
        // Closing flushes the config before HAProxy reads it.
        config.close();
        // -db keeps HAProxy in the foreground, so QProcess tracks it and its exit reaches
        // tryNextPort.
        m_process.start(QStringLiteral(SOLVANTA_HAPROXY), {u"-db"_s, u"-q"_s, u"-f"_s, config.fileName()});
    }

    // Holds the generated config; it is removed together with the balancer.
    QTemporaryDir m_dir;
    QProcess m_process;
    quint16 m_first;
    quint16 m_second;
    // Port of the current attempt; it becomes m_port only after a health request through it
    // succeeds.
    quint16 m_trying = 0;
    quint16 m_port = 0;
    int m_tries = 0;
};

// One answered cancel or resume as a stream saw it; board polls are not recorded.
struct Action {
    qint64 slotId = 0;
    bool cancel = true;
    // HTTP status of the reply, 0 when no HTTP answer arrived at all.
    int status = 0;
};

// One client working through its slots: cancel one, poll the board, resume it, next.
class ActionStream
{
public:
    // `log` is shared by all streams and must outlive them; each answered POST appends one Action.
    ActionStream(const QString &base, const QByteArray &token, QList<qint64> slotIds, QList<Action> *log)
        : m_base(base),
          m_token(token),
          m_slots(std::move(slotIds)),
          m_log(log)
    {}

    void start() { next(); }
    // Three requests per slot, so done means a reply came back for every request, whatever its
    // status.
    [[nodiscard]] bool done() const { return m_answered >= m_slots.size() * 3; }

private:
    void next()
    {
        // Slot k owns steps 3k, 3k+1 and 3k+2; e.g. step 7 is slot index 2, phase 1, the board
        // poll.
        if (m_step >= m_slots.size() * 3)
            return;
        const qint64 slot = m_slots.at(m_step / 3);
        const int phase = m_step % 3;
        // Advanced before sending, and the next request starts only from a reply's finished
        // handler, so each stream has one request in flight at a time.
        ++m_step;
        if (phase == 1) {
            // The poll's answer is ignored; it only puts read traffic between the writes.
            QNetworkRequest request(QUrl(m_base + tomorrowsBoard()));
            request.setRawHeader("Authorization", "Bearer " + m_token);
            QNetworkReply *reply = m_manager.get(request);
            // finished also fires on network errors, so a failed poll still moves the stream on.
            QObject::connect(reply, &QNetworkReply::finished, reply, [this, reply] {
                reply->deleteLater();
                ++m_answered;
                next();
            });
            return;
        }
        QNetworkRequest request(
            QUrl(m_base + kApi + (phase == 0 ? u"/SessionCancelled"_s : u"/ResumeCancelledSession"_s)));
        request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json"_ba);
        request.setRawHeader("Authorization", "Bearer " + m_token);
        // Captured by value into the handler, which fills in the status once the reply finishes.
        Action action{slot, phase == 0, 0};
        QNetworkReply *reply = m_manager.post(request, json(phase == 0 ? cancellation(slot) : resumption(slot)));
        QObject::connect(reply, &QNetworkReply::finished, reply, [this, reply, action]() mutable {
            action.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
            m_log->append(action);
            reply->deleteLater();
            ++m_answered;
            next();
        });
    }

    // Base URL; here it points at the balancer, so requests may reach either instance.
    QString m_base;
    QByteArray m_token;
    QList<qint64> m_slots;
    QList<Action> *m_log;
    // Each stream has its own manager, which the replies belong to.
    QNetworkAccessManager m_manager;
    // Index of the next request to send; m_answered counts replies received and never exceeds it.
    qsizetype m_step = 0;
    qsizetype m_answered = 0;
};

} // namespace

class TestServiceInstances : public QObject
{
    Q_OBJECT

private:
    // Clock shared by every in-process instance through the lambda below; tests move it forward to
    // expire time-based limits on both instances at once.
    QDateTime m_now{QDate(2025, 1, 5), QTime(10, 0)};

    // Starts an in-process instance on the test database on a free local port; only the first of a
    // pair passes reset=true, so the second joins the data the first laid down, and a failed start
    // aborts the whole run through qFatal.
    std::unique_ptr<ReferenceService> instance(bool reset, const std::function<void(ServiceOptions &)> &adjust = {})
    {
        ServiceOptions options;
        test_database::use(options);
        options.reset = reset;
        options.now = [this] { return m_now; };
        options.passwordIterations = 1000;
        if (adjust)
            adjust(options);
        auto service = std::make_unique<ReferenceService>(options);
        if (!service->isReady() || !service->listen(QHostAddress::LocalHost, 0))
            qFatal("cannot start an instance: %s", qPrintable(service->errorString()));
        return service;
    }

    // Returns the AllotSlots array of a GET answer; an answer without it yields an empty array.
    QJsonArray slotsOn(ServiceClient &client, const QString &pathAndQuery)
    {
        return client.get(pathAndQuery).json().object().value(u"AllotSlots"_s).toArray();
    }

private Q_SLOTS:
    // Skips the whole class unless the test database is PostgreSQL, since the instances must share
    // one server database.
    void initTestCase()
    {
        if (!test_database::onPostgres())
            QSKIP("several instances need a server database");
    }

    void codesAndWrongTriesAreShared()
    {
        const auto first = instance(true);
        const auto second = instance(false);
        ServiceClient a(first->port());
        ServiceClient b(second->port());
        const QString ask = u"/RegisterUser?Mobile_No=9800000001&Type=T"_s;
        const QString verify = u"/VerifyOTP/?Mobile_No=9800000001&Type=T&Otp="_s;

        // A code asked for on one instance is good on the other, and only once.
        QCOMPARE(a.apiPost(ask).status, 200);
        // The issuing instance exposes the code it sent, so the test can submit it to the other
        // instance.
        const QString code = first->lastIssuedOtp(u"9800000001"_s);
        QCOMPARE(b.apiPost(verify + code).status, 200);
        // The second use, on the issuing instance, finds no pending code: the first instance saw
        // the use made on the second.
        QCOMPARE(a.apiPost(verify + code).message(), u"No OTP was requested for this number"_s);

        // Wrong tries spread over both meet one budget: 5 per code, 10 per number.
        const QString wrong = code == u"0000"_s ? u"1111"_s : u"0000"_s;
        // Two rounds of five misses, with guesses alternating between instances: each code locks
        // at its fifth miss, and the ten misses together use up the number's budget.
        for (int round = 0; round < 2; ++round) {
            ServiceClient &asker = round == 0 ? b : a;
            QCOMPARE(asker.apiPost(ask).status, 200);
            for (int attempt = 1; attempt <= 5; ++attempt) {
                ServiceClient &guesser = attempt % 2 ? a : b;
                const QString issued = (round == 0 ? second : first)->lastIssuedOtp(u"9800000001"_s);
                // If the newly issued code happens to equal `wrong`, the first code is guessed
                // instead, which still misses because it never equals `wrong`.
                const HttpAnswer answer = guesser.apiPost(verify + (issued == wrong ? code : wrong));
                QCOMPARE(answer.status, 401);
                QCOMPARE(answer.message(),
                         attempt < 5 ? u"Your OTP is wrong !"_s
                                     : u"Too many wrong attempts, please request a new OTP"_s);
            }
        }
        // After ten misses both asking for a code and verifying one are refused with 429 on each
        // instance, even with the first code.
        for (ServiceClient *client : {&a, &b}) {
            QCOMPARE(client->apiPost(ask).status, 429);
            const HttpAnswer locked = client->apiPost(verify + code);
            QCOMPARE(locked.status, 429);
            QVERIFY(locked.message().startsWith(u"Too many wrong OTP attempts for this number"_s));
        }
        // The lock is the number's, not the instances': an hour later both serve it again.
        m_now = m_now.addSecs(3601);
        QCOMPARE(b.apiPost(ask).status, 200);
    }

    void signInBudgetOfAnAddressIsShared()
    {
        // A budget of 4 lets four requests spread over both instances use it up.
        const auto adjust = [](ServiceOptions &options) { options.signIn.requestsPerPeer = 4; };
        const auto first = instance(true, adjust);
        const auto second = instance(false, adjust);
        ServiceClient a(first->port());
        ServiceClient b(second->port());
        const QByteArray noPassword = R"({"Type":"T","Uid":"anita"})";
        // Requests alternate a, b, a, b; each is refused with 400 for the missing password, but
        // still counts toward the address's budget.
        for (int i = 0; i < 4; ++i)
            QCOMPARE((i % 2 ? b : a).apiPost(u"/ValidateUser"_s, noPassword).status, 400);
        // The fifth request from the address is refused on either instance, so the count is not
        // kept per instance.
        for (ServiceClient *client : {&a, &b}) {
            const HttpAnswer answer = client->apiPost(u"/ValidateUser"_s, noPassword);
            QCOMPARE(answer.status, 429);
            QVERIFY(answer.message().startsWith(u"Too many sign-in requests from this address"_s));
        }
    }

    void survivesALostDatabaseConnection()
    {
        const auto service = instance(true);
        ServiceClient client(service->port());
        client.as(u"meera"_s);
        const QString board =
            kApi + u"/GetAllotedSlotDetailsForAllTherapist/?Session_Status=A&Session_Date=01/05/2025"_s;
        // The first read proves the connection is up before it is cut.
        QCOMPARE(client.get(board).status, 200);
        // What a server restart or a fail-over does to the service's connection.
        QVERIFY(
            test_database::execute(u"SELECT pg_terminate_backend(pid) FROM pg_stat_activity "
                                   "WHERE application_name = 'solvanta-service' AND datname = current_database()"_s));
        // The read and the write after the termination both expect 200, so the instance has to
        // replace its dead connection by itself.
        QCOMPARE(client.get(board).status, 200);
        QCOMPARE(client.apiPost(u"/RegisterUser?Mobile_No=9800000001&Type=T"_s).status, 200);
    }

    void concurrentCancellationsOnTwoInstancesOneWins()
    {
        // Only the first process resets the database, and the second starts only after the first
        // reports its port, so it joins the existing data.
        ServiceProcess first({u"--reset"_s});
        QTRY_VERIFY_WITH_TIMEOUT(first.port() != 0, 60000);
        ServiceProcess second({});
        QTRY_VERIFY_WITH_TIMEOUT(second.port() != 0, 60000);
        ServiceClient a(first.port());
        // One sign-in, good on both instances.
        const QByteArray token = a.as(u"meera"_s).token();
        auto authorized = [&](const QString &url) {
            QNetworkRequest request{QUrl(url)};
            request.setRawHeader("Authorization", "Bearer " + token);
            return request;
        };
        // A day nobody asked for yet, asked for on both at once, is laid down once.
        QNetworkAccessManager manager;
        // Both GETs are queued before the event loop runs, so they are in flight together; equal
        // bodies, and a later read that matches them, show the day's slots were created once.
        QNetworkReply *fromFirst =
            manager.get(authorized(u"http://127.0.0.1:%1%2"_s.arg(first.port()).arg(tomorrowsBoard())));
        QNetworkReply *fromSecond =
            manager.get(authorized(u"http://127.0.0.1:%1%2"_s.arg(second.port()).arg(tomorrowsBoard())));
        QTRY_VERIFY_WITH_TIMEOUT(fromFirst->isFinished() && fromSecond->isFinished(), 20000);
        const QByteArray firstBoard = fromFirst->readAll();
        QCOMPARE(fromSecond->readAll(), firstBoard);
        QCOMPARE(a.get(tomorrowsBoard()).body, firstBoard);
        delete fromFirst;
        delete fromSecond;

        QList<qint64> waiting;
        for (const auto &row : slotsOn(a, tomorrowsBoard())) {
            if (row[u"RS_Slot_Status"_s] == u"Yet To Start"_s)
                waiting.append(row[u"RS_Slot_Id"_s].toInteger());
        }
        // At least ten waiting slots are needed; only the first ten are raced.
        QVERIFY(waiting.size() >= 10);
        waiting.resize(10);

        // Both cancellations of a slot are on the wire, to different instances, before either answers.
        QNetworkAccessManager toFirst;
        QNetworkAccessManager toSecond;
        QList<std::pair<QNetworkReply *, QNetworkReply *>> pairs;
        // For each slot one cancellation goes to each process through separate managers, and all
        // of them are queued before any reply is handled.
        for (const qint64 id : waiting) {
            auto post = [&](QNetworkAccessManager &manager, quint16 port) {
                QNetworkRequest request = authorized(u"http://127.0.0.1:%1%2/SessionCancelled"_s.arg(port).arg(kApi));
                request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json"_ba);
                return manager.post(request, json(cancellation(id)));
            };
            pairs.append(std::make_pair(post(toFirst, first.port()), post(toSecond, second.port())));
        }
        for (const auto &[one, other] : pairs) {
            QTRY_VERIFY_WITH_TIMEOUT(one->isFinished() && other->isFinished(), 20000);
            const QSet<int> statuses{one->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
                                     other->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt()};
            // As a set this demands exactly one success and one 400 refusal per slot; two 200s or
            // two 400s both fail.
            QCOMPARE(statuses, QSet<int>({200, 400}));
            delete one;
            delete other;
        }
        // Counts the raced slots now shown as Cancelled; all ten must be, so no winner's change
        // was lost.
        int cancelled = 0;
        for (const auto &row : slotsOn(a, tomorrowsBoard()))
            cancelled +=
                waiting.contains(row[u"RS_Slot_Id"_s].toInteger()) && row[u"RS_Slot_Status"_s] == u"Cancelled"_s;
        QCOMPARE(cancelled, 10);
    }

    void sessionsEndOnEveryInstanceAtOnce()
    {
        // Both instances trust the loopback address, so they take the client's address from the
        // balancer's PROXY header.
        const auto trustBalancer = [](ServiceOptions &options) {
            options.front.trustedProxies = {QHostAddress(u"127.0.0.1"_s)};
        };
        const auto first = instance(true, trustBalancer);
        const auto second = instance(false, trustBalancer);
        Balancer balancer(first->port(), second->port());
        QTRY_VERIFY_WITH_TIMEOUT(balancer.port() != 0, 30000);
        ServiceClient front(balancer.port());
        ServiceClient a(first->port());
        ServiceClient b(second->port());
        const QString board = u"/GetAllotedSlotDetailsForAllTherapist/?Session_Status=A&Session_Date=01/05/2025"_s;

        // A sign-in through the balancer holds on both instances; signing out through it ends
        // the session on both at once, whichever instance took the sign-out.
        const QByteArray meera = front.as(u"meera"_s).token();
        // The token from the sign-in through the balancer works on each instance directly.
        for (ServiceClient *client : {&a, &b})
            QCOMPARE(client->withToken(meera).apiGet(board).status, 200);
        QCOMPARE(front.apiPost(u"/SignOut"_s).text(), u"Signed out"_s);
        for (ServiceClient *client : {&a, &b, &front, &front}) // twice through the balancer: both instances
            QCOMPARE(client->withToken(meera).apiGet(board).status, 401);

        // A password change on one instance ends the staff member's other sessions on the other.
        const QString list = u"/GetAllotedSlotDetails/?User_Id=S2&Session_Status=A&Session_Date=01/05/2025"_s;
        // Two sessions of one staff member, one per instance; the one on the first instance makes
        // the change and should keep working.
        const QByteArray kept = a.as(u"rahul"_s).token();
        const QByteArray ended = ServiceClient(second->port()).as(u"rahul"_s).token();
        QCOMPARE(b.withToken(ended).apiGet(list).status, 200);
        QCOMPARE(a.withToken(kept)
                     .apiPost(u"/ChangePassword"_s,
                              json({{u"Type"_s, u"T"_s},
                                    {u"Staff_Code"_s, u"S2"_s},
                                    {u"Old_Password"_s, u"Rahul@123"_s},
                                    {u"New_Password"_s, u"Rahul#2025"_s}}))
                     .status,
                 200);
        // After the change on the first instance, the session opened on the second is refused
        // there and through the balancer, while the changing session still works on the second.
        QCOMPARE(b.withToken(ended).apiGet(list).status, 401);
        QCOMPARE(front.withToken(ended).apiGet(list).status, 401);
        QCOMPARE(b.withToken(kept).apiGet(list).status, 200);
    }

    void balancerKeepsAnsweringWhenAnInstanceDies()
    {
        // Both processes get the same --centre-size; only the first resets the database.
        ServiceProcess first({u"--reset"_s, u"--centre-size"_s, u"40"_s});
        QTRY_VERIFY_WITH_TIMEOUT(first.port() != 0, 60000);
        ServiceProcess second({u"--centre-size"_s, u"40"_s});
        QTRY_VERIFY_WITH_TIMEOUT(second.port() != 0, 60000);

        Balancer balancer(first.port(), second.port());
        QTRY_VERIFY_WITH_TIMEOUT(balancer.port() != 0, 30000);
        const quint16 front = balancer.port();
        const QString check = kApi + u"/GetAllSlotTimes"_s;
        const QString base = u"http://127.0.0.1:%1"_s.arg(front);
        ServiceClient client(front);
        const QByteArray token = client.as(u"meera"_s).token();

        QList<qint64> waiting;
        for (const auto &row : slotsOn(client, tomorrowsBoard())) {
            if (row[u"RS_Slot_Status"_s] == u"Yet To Start"_s)
                waiting.append(row[u"RS_Slot_Id"_s].toInteger());
        }
        // Four streams of eight slots need 32 waiting slots; mid gives each stream a run of slots
        // no other stream touches.
        constexpr int kStreams = 4;
        constexpr int kSlotsPerStream = 8;
        QVERIFY(waiting.size() >= kStreams * kSlotsPerStream);
        QList<Action> log;
        std::vector<std::unique_ptr<ActionStream>> streams;
        for (int i = 0; i < kStreams; ++i) {
            streams.push_back(
                std::make_unique<ActionStream>(base, token, waiting.mid(i * kSlotsPerStream, kSlotsPerStream), &log));
            streams.back()->start();
        }
        // Half-way through, one instance dies without a word.
        QTRY_VERIFY_WITH_TIMEOUT(log.size() >= kStreams * kSlotsPerStream, 60000);
        // The kill comes once 32 of the 64 expected actions are logged, so about half the work is
        // left for the surviving instance.
        first.kill();
        // Streams finish even when requests fail, because every reply, error or not, advances
        // them.
        QTRY_VERIFY_WITH_TIMEOUT(std::all_of(streams.begin(), streams.end(), [](const auto &s) { return s->done(); }),
                                 120000);

        // What was accepted stays; only an action on the wire when the instance died may have
        // failed, and then as a balancer's error, never as a half-done change.
        QHash<qint64, QString> state;
        // Every slot on the board must be waiting or cancelled, with a reason exactly when it is
        // cancelled, so no row is left half-changed.
        for (const auto &row : slotsOn(client, tomorrowsBoard())) {
            const QString status = row[u"RS_Slot_Status"_s].toString();
            state.insert(row[u"RS_Slot_Id"_s].toInteger(), status);
            QVERIFY(status == u"Yet To Start"_s || status == u"Cancelled"_s);
            QCOMPARE(row[u"RS_Reason"_s].isNull(), status != u"Cancelled"_s);
        }
        int failed = 0;
        QHash<qint64, bool> unsure;
        QHash<qint64, QString> expected;
        // Log order keeps each slot's cancel before its resume, so a later 200 overwrites the
        // earlier expectation and `expected` ends with the last accepted action per slot.
        for (const Action &action : log) {
            if (action.status == 200) {
                expected.insert(action.slotId, action.cancel ? u"Cancelled"_s : u"Yet To Start"_s);
            } else if (action.status >= 500) {
                ++failed;
                unsure.insert(action.slotId, true);
            } else {
                // A resume refused because its cancellation failed at the kill.
                QVERIFY(unsure.contains(action.slotId));
            }
        }
        qInfo("%d of %lld actions failed when the instance died", failed, qlonglong(log.size()));
        // At most one failure per stream, since each stream has a single request in flight when
        // the instance dies.
        QVERIFY(failed <= kStreams);
        for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
            if (!unsure.contains(it.key()))
                QCOMPARE(state.value(it.key()), it.value());
        }
        // 32 slots with two logged POSTs each: every cancel and resume got an answer.
        QCOMPARE(log.size(), kStreams * kSlotsPerStream * 2);
        // The balancer still answers after the instance's death.
        QCOMPARE(client.get(check).status, 200);
    }
};

SOLVANTA_GUILESS_TEST(TestServiceInstances)
#include "tst_service_instances.moc"

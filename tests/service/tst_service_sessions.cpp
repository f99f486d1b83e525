// Sessions: what a sign-in hands out and what the database keeps of it, how a missing or
// refused token is answered, when a session ends (its hours are up, sign-out, a password
// change), the protocol without tokens served on purpose only, and no token in the output.

#include "access_token.h"
#include "database_target.h"
#include "reference_service.h"
#include "service_client.h"
#include "service_store.h"
#include "test_database.h"
#include "test_main.h"

#include <QFile>
#include <QLoggingCategory>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;
using solvanta::service::DatabaseTarget;
using solvanta::service::ReferenceService;
using solvanta::service::ServiceOptions;
using solvanta::service::ServiceStore;

namespace {

// A read that therapist S1 may make of their own slots; tests use its status to tell whether a
// token is honoured (200) or refused (401).
const QString kOwnList = u"/GetAllotedSlotDetails/?User_Id=S1&Session_Status=A&Session_Date=01/05/2025"_s;

// Compact bytes of the object, used as request bodies and compared against nothing else.
QByteArray json(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// The sign-in body for user anita as type T; the password varies so one helper serves right, wrong
// and changed passwords.
QByteArray anitaSigningIn(const QString &password)
{
    return json({{u"Type"_s, u"T"_s}, {u"Uid"_s, u"anita"_s}, {u"Pwd"_s, password}});
}

// Everything the process writes through Qt's logging while it lives, every category on.
class OutputCapture
{
public:
    // s_lines is pointed at this object's list before the handler goes in, so no message arrives
    // with nowhere to go; the previous filter and handler are kept to be put back.
    OutputCapture()
    {
        s_lines = &m_lines;
        s_previousFilter = QLoggingCategory::installFilter(&enableAll);
        s_previousHandler = qInstallMessageHandler(&keep);
    }
    // Restores handler and filter, then clears s_lines so a message that still reaches keep() is
    // dropped rather than written into a destroyed list.
    ~OutputCapture()
    {
        qInstallMessageHandler(s_previousHandler);
        QLoggingCategory::installFilter(s_previousFilter);
        s_lines = nullptr;
    }
    // The static pointer refers to this object's list, so the object may be neither copied nor
    // moved.
    Q_DISABLE_COPY_MOVE(OutputCapture)

    [[nodiscard]] QString text() const { return m_lines.join(u'\n'); }

private:
    // Replaces the filter rather than chaining to the previous one, so every category logs these
    // four levels while the capture lives, including any a category would otherwise drop.
    static void enableAll(QLoggingCategory *category)
    {
        for (const QtMsgType type : {QtDebugMsg, QtInfoMsg, QtWarningMsg, QtCriticalMsg})
            category->setEnabled(type, true);
    }
    // Keeps only the message text; type and context are dropped, and text() joins the lines with
    // newlines.
    static void keep(QtMsgType, const QMessageLogContext &, const QString &message)
    {
        if (s_lines)
            s_lines->append(message);
    }

    // Static because a message handler and a category filter are plain function pointers with no
    // place to carry `this`.
    static inline QStringList *s_lines = nullptr;
    static inline QLoggingCategory::CategoryFilter s_previousFilter = nullptr;
    static inline QtMessageHandler s_previousHandler = nullptr;
    QStringList m_lines;
};

} // namespace

// Each slot runs against a service restarted by init() on a clock that only moves when a test
// assigns m_now.
class TestServiceSessions : public QObject
{
    Q_OBJECT

    QDateTime m_now{QDate(2025, 1, 5), QTime(10, 0)};
    // Created once for the whole run; it holds the SQLite file that both the service and
    // sessionRows() open.
    QTemporaryDir m_dir;
    std::unique_ptr<ReferenceService> m_service;
    std::unique_ptr<ServiceClient> m_client;
    ServiceOptions m_options;

    // Builds a service from fresh options; adjust runs after the defaults, so a test can override
    // one setting such as sessionHours or openProtocol.
    void start(const std::function<void(ServiceOptions &)> &adjust = {})
    {
        // The client goes before the service it talks to.
        m_client.reset();
        m_service.reset();
        m_options = {};
        // A file, on SQLite: the tests read what the database holds over a connection of their own.
        test_database::use(m_options, m_dir.filePath(u"sessions.sqlite"_s));
        // The service asks this lambda for the time on each call, so assigning m_now moves the
        // service's clock at once.
        m_options.now = [this] { return m_now; };
        m_options.passwordIterations = 1000;
        if (adjust)
            adjust(m_options);
        m_service = std::make_unique<ReferenceService>(m_options);
        // On failure these macros record it and return from start() itself, not from the calling
        // test slot.
        QVERIFY2(m_service->isReady(), qPrintable(m_service->errorString()));
        // Port 0 lets the system pick a free port; the client is then built with the one actually
        // bound.
        QVERIFY(m_service->listen(QHostAddress::LocalHost, 0));
        m_client = std::make_unique<ServiceClient>(m_service->port());
    }

    // The sessions table as the database holds it, one row of text per session.
    QList<QStringList> sessionRows() const
    {
        // A second connection to the same database, so rows are read as the service committed
        // them; qFatal stands in for QVERIFY, which cannot return a value.
        ServiceStore store;
        if (!store.open(*DatabaseTarget::parse(m_options.database), m_options.databasePassword, false))
            qFatal("cannot open the test database: %s", qPrintable(store.lastError()));
        // Ordering by issued_ms, then digest, makes row i the i-th sign-in when each sign-in is a
        // second later than the one before.
        QSqlQuery query = store.connection().run(
            u"SELECT token_digest, staff_code, user_type, sign_in_way, issued_ms, last_used_ms, expires_ms, "
            "client_address FROM sessions ORDER BY issued_ms, token_digest"_s);
        QList<QStringList> rows;
        while (query.next()) {
            QStringList row;
            // Eight columns as selected: 0 digest, 1 staff code, 2 user type, 3 sign-in way, 4 to
            // 6 the times in ms, 7 the address.
            for (int i = 0; i < 8; ++i)
                row.append(query.value(i).toString());
            rows.append(row);
        }
        return rows;
    }

    // RegisterUser asks for a code, lastIssuedOtp reads it back from the service, and VerifyOTP
    // signs in with it; withToken({}) leaves the client with no token for both calls.
    HttpAnswer signInByCode(const QString &mobile, const QString &type)
    {
        const QString query = u"?Mobile_No=%1&Type=%2"_s.arg(mobile, type);
        m_client->withToken({}).apiPost(u"/RegisterUser/"_s + query);
        return m_client->apiPost(u"/VerifyOTP/"_s + query + u"&Otp="_s + m_service->lastIssuedOtp(mobile));
    }

    // Sent with the client's current token, for staff S1 of type T.
    HttpAnswer changePassword(const QString &oldPassword, const QString &newPassword)
    {
        return m_client->apiPost(u"/ChangePassword"_s,
                                 json({{u"Type"_s, u"T"_s},
                                       {u"Staff_Code"_s, u"S1"_s},
                                       {u"Old_Password"_s, oldPassword},
                                       {u"New_Password"_s, newPassword}}));
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void init()
    {
        // Reset before start() so every test's clock begins at 10:00 on 5 January 2025.
        m_now = QDateTime(QDate(2025, 1, 5), QTime(10, 0));
        start();
    }
    void cleanup()
    {
        // Client before service, as in start().
        m_client.reset();
        m_service.reset();
    }

    void signInHandsOutAFreshTokenAndKeepsOnlyItsDigest()
    {
        // By password and by code in turn, a second apart.
        const qint64 first = m_now.toMSecsSinceEpoch();
        QList<QByteArray> tokens;
        // Even i signs anita (S1, T) in by password; odd i signs the mobile in by code (S7, E).
        for (int i = 0; i < 4; ++i) {
            const HttpAnswer answer = i % 2 == 0
                ? m_client->withToken({}).apiPost(u"/ValidateUser"_s, anitaSigningIn(u"Anita@123"_s))
                : signInByCode(u"9800000007"_s, u"E"_s);
            QCOMPARE(answer.status, 200);
            tokens.append(answer.json()[u"Access_Token"_s].toString().toLatin1());
            // The token must be the body's last field.
            QVERIFY(answer.body.endsWith(",\"Access_Token\":\"" + tokens.last() + "\"}"));
            // One second between sign-ins, so issued times differ by 1000 ms.
            m_now = m_now.addSecs(1);
        }
        // Four sign-ins give four distinct tokens.
        QCOMPARE(QSet<QByteArray>(tokens.cbegin(), tokens.cend()).size(), 4);
        const QString board = u"/GetAllotedSlotDetailsForAllTherapist/?Session_Status=A&Session_Date=01/05/2025"_s;
        // Each token is honoured: the executive's reads the board, the therapist's is known and refused it.
        for (qsizetype i = 0; i < tokens.size(); ++i)
            QCOMPARE(m_client->withToken(tokens[i]).apiGet(board).status, i % 2 == 0 ? 403 : 200);

        const QList<QStringList> rows = sessionRows();
        QCOMPARE(rows.size(), 4);
        for (qsizetype i = 0; i < rows.size(); ++i) {
            // For example, i = 2 gives first + 2000; last use equals issue on a fresh session, and
            // expiry is 12 h later, issued + 43,200,000 ms.
            const qint64 issued = first + i * 1000;
            const bool password = i % 2 == 0;
            const QByteArray &token = tokens.at(i);
            // A row of a session holds the token's digest, never the token.
            QVERIFY(rows.at(i).contains(QString::fromLatin1(solvanta::service::access_token::digest(token))));
            // Every column is scanned for the token text, not only the digest column.
            for (const QString &value : rows.at(i))
                QVERIFY(!value.contains(QString::fromLatin1(token)));
            QCOMPARE(rows.at(i).mid(1),
                     QStringList({password ? u"S1"_s : u"S7"_s, password ? u"T"_s : u"E"_s,
                                  password ? u"password"_s : u"otp"_s, QString::number(issued), QString::number(issued),
                                  QString::number(issued + qint64(12) * 3600 * 1000), u"127.0.0.1"_s}));
        }
        // Only SQLite leaves files in m_dir to read.
        if (test_database::onPostgres())
            return;
        // Nor is it anywhere in the database's files.
        m_client.reset();
        // The service's connection is gone before the files are read.
        m_service.reset();
        // The main file and its write-ahead log; a file that does not exist is skipped.
        for (const QString &suffix : {u""_s, u"-wal"_s}) {
            QFile file(m_options.database + suffix);
            if (!file.open(QIODevice::ReadOnly))
                continue;
            const QByteArray bytes = file.readAll();
            for (const QByteArray &token : tokens)
                QVERIFY(!bytes.contains(token));
        }
    }

    void refusedTokens_data()
    {
        QTest::addColumn<QString>("form"); // how the request carries the token, "<token>" standing for it
        QTest::addColumn<int>("status");
        // The scheme is matched without regard to case, and blanks around the token are tolerated.
        QTest::newRow("Bearer") << u"header:Bearer <token>"_s << 200;
        QTest::newRow("bearer") << u"header:bearer <token>"_s << 200;
        QTest::newRow("BEARER, blanks around") << u"header:BEARER   <token>  "_s << 200;
        QTest::newRow("no header") << u"none"_s << 401;
        QTest::newRow("another scheme") << u"header:Basic <token>"_s << 401;
        QTest::newRow("scheme without token") << u"header:Bearer"_s << 401;
        QTest::newRow("token without scheme") << u"header:<token>"_s << 401;
        // The token with its last character dropped.
        QTest::newRow("token cut short") << u"header:Bearer <token-1>"_s << 401;
        // A token carried anywhere but the Authorization header is ignored, so these requests
        // arrive unauthenticated.
        QTest::newRow("token in the query") << u"query:Access_Token=<token>"_s << 401;
        QTest::newRow("token in the query, OAuth's name") << u"query:access_token=<token>"_s << 401;
        QTest::newRow("token in the body") << u"body:<token>"_s << 401;
    }

    void refusedTokens()
    {
        QFETCH(QString, form);
        QFETCH(int, status);
        // Signs anita in; the token is then carried only as the row's form says.
        const QByteArray token = m_client->as(u"anita"_s).token();
        auto filled = [&](QString text) {
            // chopped(1) drops the token's last character for the <token-1> form.
            return text.replace(u"<token-1>"_s, QString::fromLatin1(token.chopped(1)))
                .replace(u"<token>"_s, QString::fromLatin1(token))
                .toLatin1();
        };
        // Clears the client's own token, so only the carrier under test can authenticate the
        // request.
        m_client->withToken({});
        HttpAnswer answer;
        if (form.startsWith(u"header:"_s)) {
            // mid(7) strips "header:", leaving the raw Authorization value.
            answer = m_client->withAuthorization(filled(form.mid(7))).apiGet(kOwnList);
        } else if (form.startsWith(u"query:"_s)) {
            // mid(6) strips "query:"; the filled pair is appended to the list's query.
            answer = m_client->apiGet(kOwnList + u'&' + QString::fromLatin1(filled(form.mid(6))));
        } else if (form.startsWith(u"body:"_s)) {
            answer = m_client->apiPost(u"/SessionStart/?Id=1&Type=T&UserId=S1"_s,
                                       json({{u"Access_Token"_s, QString::fromLatin1(token)}}));
        } else {
            answer = m_client->apiGet(kOwnList);
        }
        QCOMPARE(answer.status, status);
        // A refusal carries a fixed message and a Bearer challenge; an accepted request carries no
        // challenge.
        if (status == 401) {
            QCOMPARE(answer.json().object(), QJsonObject({{u"Message"_s, u"Please sign in again"_s}}));
            QCOMPARE(answer.wwwAuthenticate, "Bearer"_ba);
        } else {
            QVERIFY(answer.wwwAuthenticate.isEmpty());
        }
    }

    void twoAuthorizationHeadersAreRefused()
    {
        // Whose request would it be? Neither: refused before anything is looked up.
        const QByteArray anita = m_client->as(u"anita"_s).token();
        const QByteArray meera = m_client->as(u"meera"_s).token();
        // A raw connection, so both headers go out exactly as written.
        RawConnection connection(m_service->port());
        connection.send(
            "GET /Api/MApp_ServicesApi/GetAllReasons HTTP/1.1\r\nHost: 127.0.0.1\r\nAuthorization: Bearer " + anita +
            "\r\nAuthorization: Bearer " + meera + "\r\n\r\n");
        const HttpAnswer answer = connection.answer();
        // Refused with 400, and the service closes the connection as well.
        QCOMPARE(answer.status, 400);
        QCOMPARE(answer.message(), u"More than one Authorization header"_s);
        QVERIFY(connection.closedByService());
    }

    void wrongPasswordIsASignInRefusalNotAnEndedSession()
    {
        // A failed sign-in answers 401 with no Bearer challenge, unlike a refused token.
        const HttpAnswer answer = m_client->apiPost(u"/ValidateUser"_s, anitaSigningIn(u"wrong#1"_s));
        QCOMPARE(answer.status, 401);
        QCOMPARE(answer.message(), u"Invalid user name or password"_s);
        QVERIFY(answer.wwwAuthenticate.isEmpty());
    }

    void sessionEndsWhenItsHoursAreUp()
    {
        // A two-hour session: honoured at 2 h minus 1 s, refused at exactly 2 h.
        start([](ServiceOptions &options) { options.sessionHours = 2; });
        m_client->as(u"anita"_s);
        m_now = m_now.addSecs(2 * 3600 - 1);
        QCOMPARE(m_client->apiGet(kOwnList).status, 200);
        m_now = m_now.addSecs(1);
        QCOMPARE(m_client->apiGet(kOwnList).status, 401);
        // Expired sessions go as new ones come.
        QCOMPARE(sessionRows().size(), 1);
        ServiceClient(m_service->port()).as(u"rahul"_s);
        const QList<QStringList> rows = sessionRows();
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.at(0).at(1), u"S2"_s);
    }

    // The stored last use changes only once 60 s have passed since the stored value: not at 59 s,
    // yes at 60 s, and not 30 s after that.
    void lastUseIsWrittenAtMostOnceAMinute()
    {
        m_client->as(u"anita"_s);
        const QString signedIn = QString::number(m_now.toMSecsSinceEpoch());
        m_now = m_now.addSecs(59);
        QCOMPARE(m_client->apiGet(kOwnList).status, 200);
        // Column 5 is last_used_ms.
        QCOMPARE(sessionRows().at(0).at(5), signedIn);
        m_now = m_now.addSecs(1);
        QCOMPARE(m_client->apiGet(kOwnList).status, 200);
        const QString used = QString::number(m_now.toMSecsSinceEpoch());
        QCOMPARE(sessionRows().at(0).at(5), used);
        m_now = m_now.addSecs(30);
        QCOMPARE(m_client->apiGet(kOwnList).status, 200);
        QCOMPARE(sessionRows().at(0).at(5), used);
    }

    void signOutEndsThatSessionOnly()
    {
        // Two sessions of one user; signing out the phone must leave the laptop's honoured.
        ServiceClient laptop(m_service->port());
        const QByteArray phone = m_client->as(u"anita"_s).token();
        laptop.as(u"anita"_s);
        HttpAnswer answer = m_client->apiPost(u"/SignOut"_s);
        QCOMPARE(answer.status, 200);
        QCOMPARE(answer.text(), u"Signed out"_s);
        QCOMPARE(m_client->apiGet(kOwnList).status, 401);
        QCOMPARE(laptop.apiGet(kOwnList).status, 200);
        // Signing out again, or with a token that never was, is no error.
        QCOMPARE(m_client->withToken(phone).apiPost(u"/SignOut"_s).text(), u"Signed out"_s);
        QCOMPARE(m_client->withToken(QByteArray(43, 'x')).apiPost(u"/SignOut"_s).text(), u"Signed out"_s);
        // With no token at all it is a 401 with a challenge.
        answer = m_client->withToken({}).apiPost(u"/SignOut"_s);
        QCOMPARE(answer.status, 401);
        QCOMPARE(answer.wwwAuthenticate, "Bearer"_ba);
    }

    // Anita holds two sessions and rahul one; the change is made from m_client.
    void passwordChangeEndsTheOtherSessions()
    {
        ServiceClient laptop(m_service->port());
        laptop.as(u"anita"_s);
        ServiceClient colleague(m_service->port());
        colleague.as(u"rahul"_s);
        m_client->as(u"anita"_s);
        QCOMPARE(changePassword(u"Anita@123"_s, u"Anita#2025"_s).status, 200);
        // The session that made the change goes on; the others of that staff member end.
        QCOMPARE(m_client->apiGet(kOwnList).status, 200);
        QCOMPARE(laptop.apiGet(kOwnList).status, 401);
        QCOMPARE(
            colleague.apiGet(u"/GetAllotedSlotDetails/?User_Id=S2&Session_Status=A&Session_Date=01/05/2025"_s).status,
            200);
        // A refused change ends nothing.
        ServiceClient tablet(m_service->port());
        // The tablet signs in with the new password, which shows the change took effect.
        QCOMPARE(tablet.apiPost(u"/ValidateUser"_s, anitaSigningIn(u"Anita#2025"_s)).status, 200);
        QCOMPARE(changePassword(u"Wrong#123"_s, u"Other#2025"_s).status, 400);
        // m_client, colleague and tablet remain; the laptop's row is gone.
        QCOMPARE(sessionRows().size(), 3);
    }

    void openProtocolOnPurposeOnly()
    {
        // With openProtocol on, a request without a token acts as the staff code it names.
        start([](ServiceOptions &options) { options.openProtocol = true; });
        // Without a token: the first protocol, whose actor is the staff code a request names.
        QCOMPARE(m_client->apiGet(kOwnList).status, 200);
        QCOMPARE(m_client->apiGet(u"/GetAllReasons"_s).status, 200);
        const QJsonArray board =
            m_client->apiGet(u"/GetAllotedSlotDetailsForAllTherapist/?Session_Status=A&Session_Date=01/05/2025"_s)
                .json()[u"AllotSlots"_s]
                .toArray();
        QVERIFY(!board.isEmpty());
        const QByteArray cancelAs = json({{u"User_Type"_s, u"T"_s},
                                          {u"User_Id"_s, u"S1"_s},
                                          {u"Slot_Id"_s, board.at(0)[u"RS_Slot_Id"_s]},
                                          {u"Is_Adjustable"_s, u"No"_s},
                                          {u"Reason_Id"_s, u"R1"_s}});
        // What the named actor may do still holds; an actor who is nobody is refused as before.
        QCOMPARE(m_client->apiPost(u"/SessionCancelled"_s, cancelAs).status, 403);
        // A User_Id that matches no staff member is answered "User not found".
        QCOMPARE(
            m_client
                ->apiGet(
                    u"/GetAllotedSlotDetails/?User_Id=S1'%20OR%20'1'='1&Session_Status=A&Session_Date=01/05/2025"_s)
                .message(),
            u"User not found"_s);
        // A presented token is checked all the same, and what is new needs one.
        QCOMPARE(m_client->withToken(QByteArray(43, 'A')).apiGet(kOwnList).status, 401);
        // GetSlotHistory is refused without a token even in this mode.
        QCOMPARE(m_client->withToken({}).apiGet(u"/GetSlotHistory/?Slot_Id=1"_s).status, 401);
        // Anita's token applies her own rights, so a read open to tokenless requests is refused to
        // her with 403.
        QCOMPARE(m_client->as(u"anita"_s).apiGet(u"/GetAllReasons"_s).status, 403);
    }

    void openProtocolRefusedOffLoopback_data()
    {
        QTest::addColumn<QStringList>("arguments");
        // Each row asks for a non-loopback host, which the binary must refuse together with
        // --open-protocol.
        QTest::newRow("remote address") << QStringList{u"--host"_s, u"192.0.2.10"_s, u"--allow-remote"_s};
        QTest::newRow("every address") << QStringList{u"--host"_s, u"0.0.0.0"_s, u"--allow-remote"_s};
    }

    void openProtocolRefusedOffLoopback()
    {
        QFETCH(QStringList, arguments);
        QProcess process;
        process.start(
            QStringLiteral(SOLVANTA_SERVICE_BINARY),
            arguments +
                QStringList{u"--open-protocol"_s, u"--port"_s, u"0"_s, u"--db"_s, m_dir.filePath(u"refused.sqlite"_s)});
        // The binary must exit by itself with code 2, print the refusal, and never report that it
        // is listening.
        QVERIFY(process.waitForFinished(30000));
        QCOMPARE(process.exitCode(), 2);
        const QByteArray output = process.readAllStandardOutput() + process.readAllStandardError();
        QVERIFY2(output.contains("refusing --open-protocol"), output.constData());
        QVERIFY(!output.contains("listening"));
    }

    void noTokenInTheOutput()
    {
        QByteArrayList tokens;
        QString output;
        {
            // Declared before start(), so the service's own logging during construction is
            // captured too; the scope ends before the checks and restores the previous handler.
            const OutputCapture capture;
            start();
            tokens << m_client->as(u"anita"_s).token();
            m_client->apiGet(kOwnList);
            m_client->apiGet(u"/GetAllReasons"_s); // refused: 403
            tokens << signInByCode(u"9800000008"_s, u"E"_s).json()[u"Access_Token"_s].toString().toLatin1();
            m_client->withToken(tokens.last()).apiPost(u"/SignOut"_s);
            m_client->apiGet(u"/GetAllReasons"_s); // refused: 401
            changePassword(u"Anita@123"_s, u"Anita#2025"_s);
            output = capture.text();
        }
        // Proves request logging was among what was captured.
        QVERIFY(output.contains(u"/SignOut"_s)); // the request log was on
        for (const QByteArray &token : tokens) {
            // An empty token would be "contained" in any output and fail the check, so this guards
            // against it.
            QVERIFY(!token.isEmpty());
            QVERIFY2(!output.contains(QString::fromLatin1(token)), qPrintable(output));
        }
    }
};

SOLVANTA_GUILESS_TEST(TestServiceSessions)
#include "tst_service_sessions.moc"

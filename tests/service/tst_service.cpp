/*
 * Exercises a ReferenceService end to end over loopback HTTP. Each test gets a freshly started
 * service on a port the system picks, with the demo data reset and a clock that reads m_now, so a
 * test moves time by assigning m_now instead of waiting. Requests go through ServiceClient, which
 * signs demo accounts in on first use and keeps their tokens, or through RawConnection and bare
 * sockets for bytes a normal client will not send. Tests check status codes, the exact shape of
 * JSON records through hasKeyKinds, and that refused requests leave stored slots and leaves as
 * they were, reading counters such as passwordDerivations and openConnections straight from the
 * service.
 */
#include "reference_service.h"
#include "service_client.h"
#include "test_database.h"
#include "test_main.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <functional>
#include <memory>

using namespace Qt::StringLiterals;
using solvanta::service::ReferenceService;
using solvanta::service::ServiceOptions;

namespace {

// A value may be null where the record field is optional.
enum class Kind { Text, OptionalText, Number, Bool };

using KeyKinds = QList<std::pair<QString, Kind>>;

// Exact key set of one slot record. hasKeyKinds also compares the count, so a field added to or
// dropped from the service's slot rows fails every test that checks rows against this list. The
// OptionalText entries are the ones allowed to be null, for example RS_Reason, which
// cancelThenResume expects to be null again after a resume.
const KeyKinds kSlotKeys = {
    {u"RS_Slot_Id"_s, Kind::Number},
    {u"RS_P_Code"_s, Kind::Text},
    {u"RS_P_Name"_s, Kind::Text},
    {u"RS_Doctor_Code"_s, Kind::Text},
    {u"RS_Doctor_Name"_s, Kind::Text},
    {u"RS_Slot_Date"_s, Kind::Text},
    {u"Slot_Start_Time"_s, Kind::Text},
    {u"RS_Start_Time"_s, Kind::Text},
    {u"RS_End_Time"_s, Kind::Text},
    {u"RS_Slot_Type"_s, Kind::Text},
    {u"RS_Slot_Status"_s, Kind::Text},
    {u"RS_Action_Status"_s, Kind::OptionalText},
    {u"RS_Reason"_s, Kind::OptionalText},
    {u"RS_Session_Type"_s, Kind::Text},
    {u"RS_Therapist_Start_Time"_s, Kind::OptionalText},
    {u"RS_Therapist_End_Time"_s, Kind::OptionalText},
    {u"RS_Duration"_s, Kind::OptionalText},
};

// Builds the sign-in record's keys: three typed ones first, then 21 that must all be JSON strings,
// 24 in all, so an empty field has to come back as an empty string, never as null or missing.
KeyKinds userKeys()
{
    // The three keys that are not text come first: isLogin must be a JSON boolean and Id a number.
    KeyKinds keys = {{u"isLogin"_s, Kind::Bool}, {u"userType"_s, Kind::Text}, {u"Id"_s, Kind::Number}};
    // Access_Token is listed with the rest as text; passwordSignIn checks separately that it is
    // the last key of the raw body, which this list cannot express because QJsonObject keeps its
    // keys sorted, not in the order received.
    for (const char *key : {"Staff_Code",      "Org_Code",
                            "Staff_Name",      "Staff_Short_Name",
                            "Emp_Code",        "Designation",
                            "Email_Id",        "Mob_No",
                            "Alt_Mob_No",      "Staff_Type",
                            "Employment_Type", "Status",
                            "Staff_Type_Name", "Employment_Type_Name",
                            "Created_By",      "Created_Date",
                            "Modified_By",     "Modified_Date",
                            "Dflag",           "Mapp_Status_msg",
                            "Access_Token"})
        keys.append({QString::fromLatin1(key), Kind::Text});
    return keys;
}

// Keys of one leave record. No_Of_Days is a Number, so a half day of 0.5 passes, and Remarks is
// the only key allowed to be null.
const KeyKinds kLeaveKeys = {
    {u"L_Id"_s, Kind::Number},       {u"Staff_Code"_s, Kind::Text},       {u"Staff_Name"_s, Kind::Text},
    {u"Leave_Type"_s, Kind::Text},   {u"Leave_Applied_On"_s, Kind::Text}, {u"Leave_From"_s, Kind::Text},
    {u"Leave_To"_s, Kind::Text},     {u"No_Of_Days"_s, Kind::Number},     {u"Reason"_s, Kind::Text},
    {u"Leave_Status"_s, Kind::Text}, {u"Remarks"_s, Kind::OptionalText},
};

// Fails the calling test unless the object has exactly these keys, of these kinds.
bool hasKeyKinds(const QJsonObject &object, const KeyKinds &keys)
{
    // The count check catches extra keys, which the per-key loop below cannot see; the warning
    // prints the actual keys so the difference can be read off.
    if (object.size() != keys.size()) {
        qWarning() << "key count" << object.size() << "expected" << keys.size() << object.keys();
        return false;
    }
    // A key the object lacks reads as an undefined QJsonValue, which matches none of the kinds, so
    // a missing key fails here as well; all_of stops at the first failure, so only that key is
    // logged.
    return std::ranges::all_of(keys, [&](const auto &keyKind) {
        const auto &[key, kind] = keyKind;
        const QJsonValue value = object.value(key);
        // QJsonValue holds every JSON number as a double, so Number accepts integers and fractions
        // alike; OptionalText is the only kind that admits null.
        const bool ok = (kind == Kind::Text && value.isString()) ||
            (kind == Kind::OptionalText && (value.isString() || value.isNull())) ||
            (kind == Kind::Number && value.isDouble()) || (kind == Kind::Bool && value.isBool());
        if (!ok)
            qWarning() << "bad kind for" << key << value;
        return ok;
    });
}

// Pulls the named array out of an answer's top-level object. A body that is not an object, a
// missing key or a value that is not an array all give an empty array, so a failed request shows
// up as an empty list in the caller's own checks.
QJsonArray listOf(const HttpAnswer &answer, const QString &key)
{
    return answer.json().object().value(key).toArray();
}

// Compact serialisation of a request body, the form every JSON body in these tests is sent in.
QByteArray json(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// Linear scan by RS_Slot_Id. Returns an empty object when no row matches, which tests use with
// isEmpty() to show that a slot has left a list, and whose fields then read as undefined.
QJsonObject findSlot(const QJsonArray &rows, qint64 id)
{
    for (const auto &row : rows) {
        if (row.toObject().value(u"RS_Slot_Id"_s).toInteger() == id)
            return row.toObject();
    }
    return {};
}

} // namespace

// Test fixture. init() gives every test function, and every row of a data-driven one, its own
// service reset to the demo at 10:00 on the fixed Sunday; a test can call start() again to change
// options, the database file or the hour the seed is laid out around.
class TestService : public QObject
{
    Q_OBJECT

private:
    // 5 January 2025 (a Sunday), 10:00: the app tests' fixed today.
    QDateTime m_now{QDate(2025, 1, 5), QTime(10, 0)};
    // The service under test, owned here, replaced by start() and released in cleanup().
    std::unique_ptr<ReferenceService> m_service;
    // Client bound to the current service's port; it keeps sending whichever account's token was
    // last chosen with as(), and its token cache goes with it when it is replaced.
    std::unique_ptr<ServiceClient> m_client;
    // Per-account tokens for hand-written requests built by authorized(); cleared by start()
    // because a new service instance issues its own tokens.
    QHash<QString, QByteArray> m_rawTokens;

    // Stops any running service and starts a new one. The client is dropped before the service so
    // its connections and cached tokens, which belong to the old instance, are never reused.
    // test_database::use sets reset to true, so the reset argument is applied after it; adjust
    // runs last and can override anything, including passwordIterations.
    void start(const QString &database = u":memory:"_s, bool reset = true,
               const std::function<void(ServiceOptions &)> &adjust = {})
    {
        m_client.reset();
        m_service.reset();
        m_rawTokens.clear();
        ServiceOptions options;
        test_database::use(options, database);
        options.reset = reset;
        // The lambda captures this, so the service reads the fixture's m_now at every call:
        // assigning m_now moves the service's clock at once and no test has to sleep.
        options.now = [this] { return m_now; };
        options.passwordIterations = 1000; // the stored count is honoured either way
        if (adjust)
            adjust(options);
        m_service = std::make_unique<ReferenceService>(options);
        // When the service is not ready the test stops here, printing the service's own
        // errorString.
        QVERIFY2(m_service->isReady(), qPrintable(m_service->errorString()));
        // Port 0 lets the system choose a free port; port() then gives the one actually bound,
        // which the new client uses.
        QVERIFY(m_service->listen(QHostAddress::LocalHost, 0));
        m_client = std::make_unique<ServiceClient>(m_service->port());
    }

    // Asks as the therapist whose list the query names, else (the boards) as an executive.
    QJsonArray slotsOf(const QString &query)
    {
        // Only single-digit codes S0 to S9 are recognised, enough for the seven demo accounts; a
        // query naming any other code is asked as the executive.
        static const QRegularExpression named(u"User_Id=(S[0-9])"_s);
        const QRegularExpressionMatch match = named.match(query);
        // Executive by default: the boards carry no User_Id, and a code that no demo account has
        // falls back here too.
        QString account = u"meera"_s;
        for (const DemoAccount &demo : kDemoAccounts) {
            if (match.hasMatch() && match.captured(1) == QLatin1String(demo.staffCode))
                account = QString::fromLatin1(demo.userName);
        }
        const HttpAnswer answer = m_client->as(account).apiGet(query);
        // Only logged: the caller gets an empty list and fails on its own checks, with this line
        // telling why.
        if (answer.status != 200)
            qWarning() << query << answer.status << answer.body;
        return listOf(answer, u"AllotSlots"_s);
    }

    // S1's open ('A') slots on the fixed today, asked as S1's own therapist account.
    QJsonArray anitaOpen()
    {
        return slotsOf(u"/GetAllotedSlotDetails/?User_Id=S1&Session_Status=A&Session_Date=01/05/2025"_s);
    }
    // The executive board of the fixed today for one status letter; the tests use A for open, C
    // for completed and D for cancelled slots.
    QJsonArray board(char status)
    {
        return slotsOf(u"/GetAllotedSlotDetailsForAllTherapist/?Session_Status=%1&Session_Date=01/05/2025"_s.arg(
            QLatin1Char(status)));
    }

    // A raw request with the account's token after its request line. The token comes from a
    // client of its own, which leaves no connection open to count against the caps.
    QByteArray authorized(QByteArray request, const QString &account = u"meera"_s)
    {
        // The token is fetched once per account and service; the temporary ServiceClient lives
        // only for this statement, so only its token outlasts it.
        if (!m_rawTokens.contains(account))
            m_rawTokens.insert(account, ServiceClient(m_service->port()).as(account).token());
        // Inserted just after the first CRLF, that is straight after the request line, so the rest
        // of the hand-written head stays byte for byte as written, including any malformed headers
        // a test puts there on purpose.
        return request.insert(request.indexOf("\r\n") + 2,
                              "Authorization: Bearer " + m_rawTokens.value(account) + "\r\n");
    }

    // Id of the first row still Yet To Start, or -1 when there is none, which callers then reject
    // with QVERIFY(id > 0) where it matters.
    qint64 firstWaitingSlot(const QJsonArray &rows)
    {
        for (const auto &row : rows) {
            if (row[u"RS_Slot_Status"_s] == u"Yet To Start"_s)
                return row[u"RS_Slot_Id"_s].toInteger();
        }
        return -1;
    }

private Q_SLOTS:
    // The clock is reset before start() so the demo is seeded around 10:00, whatever an earlier
    // test moved m_now to.
    void init()
    {
        m_now = QDateTime(QDate(2025, 1, 5), QTime(10, 0));
        start();
    }

    // Client before service, in the same order as start(); the next init() then begins from
    // nothing.
    void cleanup()
    {
        m_client.reset();
        m_service.reset();
    }

    // The name is matched without regard to case and the password with it: a name in capitals
    // signs in, a password differing only in its first letter's case does not. Bad credentials of
    // any kind give 401, while a body missing a field or naming a type other than T or E gives
    // 400.
    void passwordSignIn_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("status");
        QTest::newRow("therapist") << R"({"Type":"T","Uid":"anita","Pwd":"Anita@123"})"_ba << 200;
        QTest::newRow("executive, name in capitals") << R"({"Type":"E","Uid":"MEERA","Pwd":"Meera@123"})"_ba << 200;
        QTest::newRow("wrong password") << R"({"Type":"T","Uid":"anita","Pwd":"anita@123"})"_ba << 401;
        QTest::newRow("wrong user type") << R"({"Type":"E","Uid":"anita","Pwd":"Anita@123"})"_ba << 401;
        QTest::newRow("unknown user") << R"({"Type":"T","Uid":"nobody","Pwd":"Anita@123"})"_ba << 401;
        // NOLINTNEXTLINE(modernize-raw-string-literal): moc reads a quote mark in a raw string as a character
        QTest::newRow("quote in name") << "{\"Type\":\"T\",\"Uid\":\"anita' --\",\"Pwd\":\"x' OR '1'='1\"}"_ba << 401;
        QTest::newRow("no password") << R"({"Type":"T","Uid":"anita"})"_ba << 400;
        QTest::newRow("type not T or E") << R"({"Type":"P","Uid":"anita","Pwd":"Anita@123"})"_ba << 400;
    }

    // No account has been chosen on this fresh client, so ValidateUser is called without any
    // token.
    void passwordSignIn()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, status);
        const HttpAnswer answer = m_client->apiPost(u"/ValidateUser"_s, body);
        QCOMPARE(answer.status, status);
        // The content type is required to be JSON on refusals too; for those only a non-empty
        // Message is checked further.
        QCOMPARE(answer.contentType, "application/json"_ba);
        if (status != 200) {
            QVERIFY(!answer.message().isEmpty());
            return;
        }
        const QJsonObject user = answer.json().object();
        QVERIFY(hasKeyKinds(user, userKeys()));
        for (const char *key : {"Staff_Code", "Staff_Name", "Mob_No", "Email_Id"})
            QVERIFY2(!user.value(QLatin1String(key)).toString().isEmpty(), key);
        // The token is the record's last key, and new at every sign-in.
        const QByteArray token = user[u"Access_Token"_s].toString().toLatin1();
        QVERIFY(answer.body.endsWith(",\"Access_Token\":\"" + token + "\"}"));
        // Exactly 43 characters, drawn only from letters, digits, '-' and '_': URL-safe and
        // without padding.
        QVERIFY(QRegularExpression(u"^[A-Za-z0-9_-]{43}$"_s).match(QString::fromLatin1(token)).hasMatch());
        QVERIFY(m_client->apiPost(u"/ValidateUser"_s, body).json()[u"Access_Token"_s].toString().toLatin1() != token);
        // In every row's body the user type letter sits at byte 9, just after {"Type":", so the
        // record's userType must echo the type that was asked for.
        QCOMPARE(user[u"userType"_s].toString(), QString::fromLatin1(body.mid(9, 1)));
    }

    void oneTimeCodeSignIn()
    {
        // Watches otpIssued; its second argument carries the code, which is compared below with
        // what lastIssuedOtp reports.
        QSignalSpy issued(m_service.get(), &ReferenceService::otpIssued);
        HttpAnswer answer = m_client->apiPost(u"/RegisterUser/?Mobile_No=9800000001&Type=T"_s);
        QCOMPARE(answer.status, 200);
        // RegisterUser answers with a bare JSON string, read through HttpAnswer::text.
        QVERIFY(!answer.text().isEmpty());
        // lastIssuedOtp lets the test obtain the code it then signs in with; it must be four
        // digits.
        const QString code = m_service->lastIssuedOtp(u"9800000001"_s);
        QVERIFY(QRegularExpression(u"^[0-9]{4}$"_s).match(code).hasMatch());
        QCOMPARE(issued.size(), 1);
        QCOMPARE(issued.at(0).at(1).toString(), code);

        // Picks a code that surely differs from the real one: 0000 unless that is the real code,
        // in which case 1111.
        const QString wrong = code == u"0000"_s ? u"1111"_s : u"0000"_s;
        answer = m_client->apiPost(u"/VerifyOTP/?Mobile_No=9800000001&Type=T&Otp="_s + wrong);
        QCOMPARE(answer.status, 401);
        QVERIFY(!answer.message().isEmpty());

        answer = m_client->apiPost(u"/VerifyOTP/?Mobile_No=9800000001&Type=T&Otp="_s + code);
        QCOMPARE(answer.status, 200);
        QVERIFY(hasKeyKinds(answer.json().object(), userKeys()));
        // The mobile number used here belongs to staff S1 in the demo data, so the returned record
        // is S1's.
        QCOMPARE(answer.json()[u"Staff_Code"_s].toString(), u"S1"_s);

        // One-time: the same code does not sign in twice.
        QCOMPARE(m_client->apiPost(u"/VerifyOTP/?Mobile_No=9800000001&Type=T&Otp="_s + code).status, 401);
    }

    // 400 for a request the service cannot act on, 401 for a verification with no code outstanding
    // for that number.
    void oneTimeCodeRefusals_data()
    {
        QTest::addColumn<QString>("request");
        QTest::addColumn<int>("status");
        QTest::newRow("unknown number") << u"/RegisterUser/?Mobile_No=9999999999&Type=T"_s << 400;
        // A known number asked with the wrong user type is refused like an unknown one.
        QTest::newRow("number of another user type") << u"/RegisterUser/?Mobile_No=9800000001&Type=E"_s << 400;
        QTest::newRow("nine digits") << u"/RegisterUser/?Mobile_No=980000000&Type=T"_s << 400;
        QTest::newRow("no type") << u"/RegisterUser/?Mobile_No=9800000001"_s << 400;
        QTest::newRow("code never requested") << u"/VerifyOTP/?Mobile_No=9800000002&Type=T&Otp=1234"_s << 401;
    }

    void oneTimeCodeRefusals()
    {
        QFETCH(QString, request);
        QFETCH(int, status);
        const HttpAnswer answer = m_client->apiPost(request);
        QCOMPARE(answer.status, status);
        QVERIFY(!answer.message().isEmpty());
    }

    // Two rules in one test: a code stays valid up to five minutes after it is issued, and five
    // wrong tries spend it so the right code no longer works.
    void oneTimeCodeExpiresAndLocks()
    {
        const QString verify = u"/VerifyOTP/?Mobile_No=9800000007&Type=E&Otp="_s;
        QCOMPARE(m_client->apiPost(u"/RegisterUser/?Mobile_No=9800000007&Type=E"_s).status, 200);
        // 301 seconds after issue, one second past the limit, so the first code is refused.
        m_now = m_now.addSecs(5 * 60 + 1);
        QCOMPARE(m_client->apiPost(verify + m_service->lastIssuedOtp(u"9800000007"_s)).status, 401);

        // A fresh code, issued at the moved clock; the next step lands exactly 300 seconds after
        // this issue.
        QCOMPARE(m_client->apiPost(u"/RegisterUser/?Mobile_No=9800000007&Type=E"_s).status, 200);
        const QString code = m_service->lastIssuedOtp(u"9800000007"_s);
        m_now = m_now.addSecs(qint64(5) * 60); // still valid at exactly five minutes
        const QString wrong = code == u"0000"_s ? u"1111"_s : u"0000"_s;
        // Five wrong codes use up this code's tries; the right one afterwards is refused, with a
        // message that names the attempts.
        for (int i = 0; i < 5; ++i)
            QCOMPARE(m_client->apiPost(verify + wrong).status, 401);
        const HttpAnswer locked = m_client->apiPost(verify + code);
        QCOMPARE(locked.status, 401);
        QVERIFY(locked.message().contains(u"attempts"_s));
    }

    // S1's own open list today: at least three rows, all S1's, each Yet To Start or Started, with
    // start times inside the fixed today and in ascending order.
    void todaysSlotsOfATherapist()
    {
        const HttpAnswer answer =
            m_client->as(u"anita"_s)
                .apiGet(u"/GetAllotedSlotDetails/?User_Id=S1&Session_Status=A&Session_Date=01/05/2025"_s);
        QCOMPARE(answer.status, 200);
        QCOMPARE(answer.contentType, "application/json"_ba);
        const QJsonArray rows = listOf(answer, u"AllotSlots"_s);
        QVERIFY(rows.size() >= 3);
        QString previousStart;
        for (const auto &value : rows) {
            const QJsonObject slot = value.toObject();
            QVERIFY(hasKeyKinds(slot, kSlotKeys));
            QCOMPARE(slot[u"RS_Doctor_Code"_s].toString(), u"S1"_s);
            QVERIFY(QStringList({u"Yet To Start"_s, u"Started"_s}).contains(slot[u"RS_Slot_Status"_s].toString()));
            const QString start = slot[u"Slot_Start_Time"_s].toString();
            QVERIFY(QRegularExpression(u"^2025-01-05 [0-2][0-9]:[0-5][0-9]$"_s).match(start).hasMatch());
            // Plain string comparison orders these correctly because the format is fixed-width
            // yyyy-MM-dd HH:mm; the first row compares against the empty string, which sorts
            // before anything.
            QVERIFY2(start >= previousStart, "ordered by start time");
            previousStart = start;
        }
        // Anita's first session is the one due five minutes from now.
        QCOMPARE(rows.at(0)[u"Slot_Start_Time"_s].toString(), u"2025-01-05 10:05"_s);
        // RS_Start_Time is the same moment written in 12-hour form with AM or PM.
        QCOMPARE(rows.at(0)[u"RS_Start_Time"_s].toString(), u"10:05 AM"_s);
    }

    // The session states the app shows as cards live in three separate fields (status, session
    // type, action status), so all three go into one set and each of the five expected values may
    // come from any of them.
    void boardsShowEveryCardState()
    {
        const QJsonArray ongoing = board('A');
        QSet<QString> seen;
        for (const auto &row : ongoing) {
            QVERIFY(hasKeyKinds(row.toObject(), kSlotKeys));
            seen << row[u"RS_Slot_Status"_s].toString() << row[u"RS_Session_Type"_s].toString()
                 << row[u"RS_Action_Status"_s].toString();
        }
        for (const QString &state :
             {u"Yet To Start"_s, u"Started"_s, u"Adjustment"_s, u"Rescheduled"_s, u"Change Therapist"_s})
            QVERIFY2(seen.contains(state), qPrintable(state));

        // Completed rows carry the therapist's actual start and end as strings and a duration
        // ending in " min".
        const QJsonArray completed = board('C');
        QVERIFY(!completed.isEmpty());
        for (const auto &row : completed) {
            QCOMPARE(row[u"RS_Slot_Status"_s].toString(), u"Completed"_s);
            QVERIFY(row[u"RS_Therapist_Start_Time"_s].isString());
            QVERIFY(row[u"RS_Therapist_End_Time"_s].isString());
            QVERIFY(row[u"RS_Duration"_s].toString().endsWith(u" min"_s));
        }
        // Every cancelled row must name its reason.
        const QJsonArray cancelled = board('D');
        QVERIFY(!cancelled.isEmpty());
        for (const auto &row : cancelled)
            QVERIFY(!row[u"RS_Reason"_s].toString().isEmpty());
    }

    // A sized centre: every therapist has a full day from half an hour ago, all on today's boards,
    // at any hour.
    void aSizedCentreFillsTheBoards()
    {
        // Set before start() so the sized demo is laid out around 14:00 instead of the default
        // 10:00.
        m_now = QDateTime(QDate(2025, 1, 5), QTime(14, 0));
        // centreSize 40 asks for forty therapists; everything else keeps the defaults of start().
        start(u":memory:"_s, true, [](ServiceOptions &options) { options.centreSize = 40; });
        QSet<QString> therapists;
        int sessions = 0;
        for (const char status : {'A', 'C', 'D'}) {
            for (const auto &row : board(status)) {
                therapists << row[u"RS_Doctor_Code"_s].toString();
                ++sessions;
            }
        }
        // Each of the forty therapists appears on at least one of the three boards.
        QCOMPARE(therapists.size(), 40);
        // The demo's own slots around now displace a few of its first five therapists'.
        QVERIFY2(sessions >= 470 && sessions <= 490, qPrintable(QString::number(sessions)));
        // At 14:00 the open board alone must still hold more than 400 rows.
        QVERIFY(board('A').size() > 400);
    }

    // Worked clock: started at 10:02 and completed at 10:47, so the service must report both times
    // in 12-hour form and a duration of 45 min.
    void startThenComplete()
    {
        const qint64 id = anitaOpen().at(0)[u"RS_Slot_Id"_s].toInteger();
        const QString start = u"/SessionStart/?Id=%1&Type=T&UserId=S1"_s.arg(id);
        const QString complete = u"/SessionCompleted/?Id=%1&Type=T&UserId=S1"_s.arg(id);

        // as() signs in as S1 once; the later calls on m_client keep sending that token until
        // another account is chosen.
        HttpAnswer answer = m_client->as(u"anita"_s).apiPost(complete);
        QCOMPARE(answer.status, 400); // not started yet
        QVERIFY(!answer.message().isEmpty());

        m_now = QDateTime(QDate(2025, 1, 5), QTime(10, 2));
        // The first open slot is due at 10:05, so starting it at 10:02 shows that an early start
        // is allowed.
        answer = m_client->apiPost(start);
        QCOMPARE(answer.status, 200);
        QCOMPARE(answer.text(), u"Session started"_s);
        QJsonObject slot = findSlot(anitaOpen(), id);
        QCOMPARE(slot[u"RS_Slot_Status"_s].toString(), u"Started"_s);
        QCOMPARE(slot[u"RS_Therapist_Start_Time"_s].toString(), u"10:02 AM"_s);
        QCOMPARE(m_client->apiPost(start).status, 400); // twice

        m_now = QDateTime(QDate(2025, 1, 5), QTime(10, 47));
        answer = m_client->as(u"anita"_s).apiPost(complete);
        QCOMPARE(answer.status, 200);
        QCOMPARE(answer.text(), u"Session completed"_s);
        // A completed slot leaves the open list and appears only under status C.
        QVERIFY(findSlot(anitaOpen(), id).isEmpty());
        slot = findSlot(slotsOf(u"/GetAllotedSlotDetails/?User_Id=S1&Session_Status=C&Session_Date=01/05/2025"_s), id);
        QCOMPARE(slot[u"RS_Slot_Status"_s].toString(), u"Completed"_s);
        QCOMPARE(slot[u"RS_Therapist_End_Time"_s].toString(), u"10:47 AM"_s);
        QCOMPARE(slot[u"RS_Duration"_s].toString(), u"45 min"_s);
        // Completing a second time is refused, as starting twice was.
        QCOMPARE(m_client->apiPost(complete).status, 400);
    }

    // The URL's UserId and Type must match the signed-in account and its staff record: S2 cannot
    // start S1's slot, S1 cannot claim type E, but the executive S7 can act on any therapist's
    // slot.
    void onlyOwnSlotsForATherapist()
    {
        const qint64 id = anitaOpen().at(0)[u"RS_Slot_Id"_s].toInteger();
        const HttpAnswer answer = m_client->as(u"rahul"_s).apiPost(u"/SessionStart/?Id=%1&Type=T&UserId=S2"_s.arg(id));
        QCOMPARE(answer.status, 403);
        QCOMPARE(answer.message(), u"Not allowed"_s);
        // The refused start leaves the slot Yet To Start.
        QCOMPARE(findSlot(anitaOpen(), id)[u"RS_Slot_Status"_s].toString(), u"Yet To Start"_s);
        // A user type that does not match the staff record is refused as well.
        QCOMPARE(m_client->as(u"anita"_s).apiPost(u"/SessionStart/?Id=%1&Type=E&UserId=S1"_s.arg(id)).status, 403);
        // An executive acts on any therapist's slot.
        QCOMPARE(m_client->as(u"meera"_s).apiPost(u"/SessionStart/?Id=%1&Type=E&UserId=S7"_s.arg(id)).status, 200);
        QCOMPARE(findSlot(anitaOpen(), id)[u"RS_Slot_Status"_s].toString(), u"Started"_s);
    }

    // Looking ahead is allowed but starting is not: a slot of the next day is refused even for its
    // own therapist.
    void onlyTodaysSessionsStart()
    {
        const QJsonArray tomorrow =
            slotsOf(u"/GetAllotedSlotDetails/?User_Id=S1&Session_Status=A&Session_Date=01/06/2025"_s);
        const qint64 id = firstWaitingSlot(tomorrow);
        QVERIFY(id > 0);
        QCOMPARE(m_client->as(u"anita"_s).apiPost(u"/SessionStart/?Id=%1&Type=T&UserId=S1"_s.arg(id)).status, 400);
    }

    // Cancel, then resume, as the executive S7. Reason code R2 comes back as its reason text,
    // cancelling an already cancelled slot gives 400, and the resume returns the slot to S1's open
    // list with RS_Reason null again.
    void cancelThenResume()
    {
        const qint64 id = firstWaitingSlot(anitaOpen());
        const QByteArray cancel = json({{u"User_Type"_s, u"E"_s},
                                        {u"User_Id"_s, u"S7"_s},
                                        {u"Slot_Id"_s, id},
                                        {u"Is_Adjustable"_s, u"No"_s},
                                        {u"Reason_Id"_s, u"R2"_s}});
        HttpAnswer answer = m_client->as(u"meera"_s).apiPost(u"/SessionCancelled"_s, cancel);
        QCOMPARE(answer.status, 200);
        QCOMPARE(answer.text(), u"Session cancelled"_s);
        QVERIFY(findSlot(board('A'), id).isEmpty());
        const QJsonObject cancelled = findSlot(board('D'), id);
        QCOMPARE(cancelled[u"RS_Slot_Status"_s].toString(), u"Cancelled"_s);
        QCOMPARE(cancelled[u"RS_Reason"_s].toString(), u"Patient did not come"_s);
        // The same cancellation a second time finds the slot already cancelled.
        QCOMPARE(m_client->apiPost(u"/SessionCancelled"_s, cancel).status, 400);

        const QByteArray resume = json({{u"User_Type"_s, u"E"_s}, {u"User_Id"_s, u"S7"_s}, {u"Slot_Id"_s, id}});
        answer = m_client->as(u"meera"_s).apiPost(u"/ResumeCancelledSession"_s, resume);
        QCOMPARE(answer.status, 200);
        QCOMPARE(answer.text(), u"Session resumed"_s);
        QVERIFY(findSlot(board('D'), id).isEmpty());
        const QJsonObject resumed = findSlot(anitaOpen(), id);
        QCOMPARE(resumed[u"RS_Slot_Status"_s].toString(), u"Yet To Start"_s);
        QVERIFY(resumed[u"RS_Reason"_s].isNull());
        // A second resume finds nothing left to resume.
        QCOMPARE(m_client->as(u"meera"_s).apiPost(u"/ResumeCancelledSession"_s, resume).status, 400);
    }

    // Cancelling is an executive action: a therapist asking, even with T as the body's user type,
    // gets 403 and the slot is left untouched.
    void executiveActionsRefusedToTherapists()
    {
        const qint64 id = firstWaitingSlot(anitaOpen());
        const HttpAnswer answer = m_client->as(u"anita"_s)
                                      .apiPost(u"/SessionCancelled"_s,
                                               json({{u"User_Type"_s, u"T"_s},
                                                     {u"User_Id"_s, u"S1"_s},
                                                     {u"Slot_Id"_s, id},
                                                     {u"Is_Adjustable"_s, u"Yes"_s},
                                                     {u"Reason_Id"_s, u"R1"_s}}));
        QCOMPARE(answer.status, 403);
        QCOMPARE(answer.message(), u"Not allowed"_s);
        QCOMPARE(findSlot(anitaOpen(), id)[u"RS_Slot_Status"_s].toString(), u"Yet To Start"_s);
    }

    // Change, then reschedule, on one slot. After the change it moves from S1's list to S2's with
    // action status Change Therapist; rescheduling it to slot time ST9 with S3 must put it at
    // 16:00 to 16:45 on the same day, with action status Rescheduled and S3 on the board.
    void changeTherapistThenReschedule()
    {
        const qint64 id = firstWaitingSlot(anitaOpen());
        HttpAnswer answer = m_client->as(u"meera"_s)
                                .apiPost(u"/ChangeTherapist"_s,
                                         json({{u"User_Type"_s, u"E"_s},
                                               {u"User_Id"_s, u"S7"_s},
                                               {u"Slot_Id"_s, id},
                                               {u"Staff_Code"_s, u"S2"_s},
                                               {u"Reason_Id"_s, u"R3"_s}}));
        QCOMPARE(answer.status, 200);
        QCOMPARE(answer.text(), u"Therapist changed"_s);
        QVERIFY(findSlot(anitaOpen(), id).isEmpty());
        QJsonObject slot =
            findSlot(slotsOf(u"/GetAllotedSlotDetails/?User_Id=S2&Session_Status=A&Session_Date=01/05/2025"_s), id);
        QCOMPARE(slot[u"RS_Doctor_Name"_s].toString(), u"Rahul Verma"_s);
        QCOMPARE(slot[u"RS_Action_Status"_s].toString(), u"Change Therapist"_s);

        answer = m_client->as(u"meera"_s)
                     .apiPost(u"/SessionReschedule"_s,
                              json({{u"User_Type"_s, u"E"_s},
                                    {u"User_Id"_s, u"S7"_s},
                                    {u"Slot_Id"_s, id},
                                    {u"Slot_Time_Code"_s, u"ST9"_s},
                                    {u"Staff_Code"_s, u"S3"_s},
                                    {u"Reason_Id"_s, u"R1"_s}}));
        QCOMPARE(answer.status, 200);
        QCOMPARE(answer.text(), u"Session rescheduled"_s);
        slot = findSlot(board('A'), id);
        QCOMPARE(slot[u"RS_Doctor_Code"_s].toString(), u"S3"_s);
        QCOMPARE(slot[u"RS_Action_Status"_s].toString(), u"Rescheduled"_s);
        QCOMPARE(slot[u"Slot_Start_Time"_s].toString(), u"2025-01-05 16:00"_s);
        QCOMPARE(slot[u"RS_Start_Time"_s].toString(), u"04:00 PM"_s);
        QCOMPARE(slot[u"RS_End_Time"_s].toString(), u"04:45 PM"_s);
    }

    // Each row gives only the action's own fields; planningRefusals adds the executive and the
    // slot. Every row names something the service must refuse: the slot's current therapist, an
    // executive as therapist, an unknown reason, an unknown slot time, or an adjustable value
    // other than Yes or No.
    void planningRefusals_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QJsonObject>("fields");
        QTest::newRow("change to the same therapist")
            << u"/ChangeTherapist"_s << QJsonObject{{u"Staff_Code"_s, u"S1"_s}, {u"Reason_Id"_s, u"R1"_s}};
        QTest::newRow("change to an executive")
            << u"/ChangeTherapist"_s << QJsonObject{{u"Staff_Code"_s, u"S7"_s}, {u"Reason_Id"_s, u"R1"_s}};
        QTest::newRow("unknown reason") << u"/ChangeTherapist"_s
                                        << QJsonObject{{u"Staff_Code"_s, u"S2"_s}, {u"Reason_Id"_s, u"R99"_s}};
        QTest::newRow("unknown slot time")
            << u"/SessionReschedule"_s
            << QJsonObject{{u"Slot_Time_Code"_s, u"ST99"_s}, {u"Staff_Code"_s, u"S2"_s}, {u"Reason_Id"_s, u"R1"_s}};
        QTest::newRow("adjustable neither yes nor no")
            << u"/SessionCancelled"_s << QJsonObject{{u"Is_Adjustable"_s, u"Maybe"_s}, {u"Reason_Id"_s, u"R1"_s}};
    }

    void planningRefusals()
    {
        QFETCH(QString, path);
        QFETCH(QJsonObject, fields);
        // The whole first record is kept, so the comparison after the refusal catches any field
        // that the refused action changed.
        const QJsonObject before = anitaOpen().at(0).toObject();
        fields.insert(u"User_Type"_s, u"E"_s);
        fields.insert(u"User_Id"_s, u"S7"_s);
        // Slot_Id is copied as the JSON number taken from the listed row.
        fields.insert(u"Slot_Id"_s, before[u"RS_Slot_Id"_s]);
        const HttpAnswer answer = m_client->as(u"meera"_s).apiPost(path, json(fields));
        QCOMPARE(answer.status, 400);
        QVERIFY(!answer.message().isEmpty());
        QCOMPARE(anitaOpen().at(0).toObject(), before);
    }

    // Six rows: each of the three planning actions against a completed (C) and a cancelled (D)
    // slot, with the action's own fields valid in each.
    void planningRefusedOnFinishedSlots_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QJsonObject>("fields");
        QTest::addColumn<QChar>("letter");
        const QJsonObject cancel{{u"Is_Adjustable"_s, u"Yes"_s}, {u"Reason_Id"_s, u"R1"_s}};
        const QJsonObject change{{u"Staff_Code"_s, u"S5"_s}, {u"Reason_Id"_s, u"R1"_s}};
        const QJsonObject reschedule{
            {u"Slot_Time_Code"_s, u"ST12"_s}, {u"Staff_Code"_s, u"S5"_s}, {u"Reason_Id"_s, u"R1"_s}};
        for (const QChar letter : {QChar(u'C'), QChar(u'D')}) {
            const char *state = letter == u'C' ? "completed" : "cancelled";
            QTest::addRow("cancel a %s slot", state) << u"/SessionCancelled"_s << cancel << letter;
            QTest::addRow("change the therapist of a %s slot", state) << u"/ChangeTherapist"_s << change << letter;
            QTest::addRow("reschedule a %s slot", state) << u"/SessionReschedule"_s << reschedule << letter;
        }
    }

    // Acts as the other executive, S8, on the first slot of that board; the refusal's message must
    // start with "Session is already" and the board must read the same afterwards.
    void planningRefusedOnFinishedSlots()
    {
        QFETCH(QString, path);
        QFETCH(QJsonObject, fields);
        QFETCH(QChar, letter);
        // The QChar column is turned back into the char that board() takes.
        const QJsonArray before = board(char(letter.unicode()));
        QVERIFY(!before.isEmpty());
        fields.insert(u"User_Type"_s, u"E"_s);
        fields.insert(u"User_Id"_s, u"S8"_s);
        fields.insert(u"Slot_Id"_s, before.at(0)[u"RS_Slot_Id"_s]);
        const HttpAnswer answer = m_client->as(u"arjun"_s).apiPost(path, json(fields));
        QCOMPARE(answer.status, 400);
        QVERIFY(answer.message().startsWith(u"Session is already"_s));
        QCOMPARE(board(char(letter.unicode())), before);
    }

    // Two executives cancel the same slot through two network managers, and so over two
    // connections. The statuses are compared as a set, so either order passes as long as one is
    // 200 and the other 400; the stored reason then tells which won, R2 giving the first sender's
    // reason text and R3 the second's.
    void concurrentActionsOneWins()
    {
        const qint64 id = firstWaitingSlot(anitaOpen());
        const QString base = u"http://127.0.0.1:%1/Api/MApp_ServicesApi"_s.arg(m_service->port());
        auto post = [&](QNetworkAccessManager &manager, const QString &path, const QJsonObject &body) {
            QNetworkRequest request(QUrl(base + path));
            request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json"_ba);
            // The account is chosen from the body's User_Id, so each request's token matches the
            // executive named in its body.
            const QString account = body[u"User_Id"_s] == u"S7"_s ? u"meera"_s : u"arjun"_s;
            request.setRawHeader("Authorization", "Bearer " + m_client->as(account).token());
            return manager.post(request, json(body));
        };
        // Two executives, two clients, both cancelling with their own reason, both on the wire
        // before either is answered: whatever the order, one cancels and the other finds it done.
        QNetworkAccessManager meera;
        QNetworkAccessManager arjun;
        auto cancelBy = [&](QNetworkAccessManager &manager, const QString &executive, const QString &reason) {
            return post(manager, u"/SessionCancelled"_s,
                        {{u"User_Type"_s, u"E"_s},
                         {u"User_Id"_s, executive},
                         {u"Slot_Id"_s, id},
                         {u"Is_Adjustable"_s, u"No"_s},
                         {u"Reason_Id"_s, reason}});
        };
        QNetworkReply *first = cancelBy(meera, u"S7"_s, u"R2"_s);
        QNetworkReply *second = cancelBy(arjun, u"S8"_s, u"R3"_s);
        // QTRY_VERIFY spins the event loop until both replies have finished.
        QTRY_VERIFY(first->isFinished() && second->isFinished());
        const int firstStatus = first->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        const int secondStatus = second->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        QCOMPARE(QSet<int>({firstStatus, secondStatus}), QSet<int>({200, 400}));
        const QJsonObject slot = findSlot(board('D'), id);
        QCOMPARE(slot[u"RS_Reason"_s].toString(),
                 firstStatus == 200 ? u"Patient did not come"_s : u"Therapist on leave"_s);
        // The replies are deleted here, while the managers that sent them are still alive.
        delete first;
        delete second;
    }

    // A day well after the fixed today. The executive's look-ahead board lists all five
    // therapists, cancelled slots included; a therapist's own open list for that day must hold the
    // same records; and a cancellation with reason R5 shows on the next read with its reason text.
    void lookAheadOnAnyDate()
    {
        // The executive's board of a later day holds every therapist's slots, cancelled ones too.
        const QJsonArray later = slotsOf(u"/GetNextDayAllotedSlots/?Session_Date=01/20/2025"_s);
        QSet<QString> therapists;
        QSet<QString> states;
        for (const auto &row : later) {
            QVERIFY(row[u"Slot_Start_Time"_s].toString().startsWith(u"2025-01-20 "_s));
            therapists << row[u"RS_Doctor_Code"_s].toString();
            states << row[u"RS_Slot_Status"_s].toString();
        }
        // S1 to S5 are the demo's therapists, so all five must appear.
        QCOMPARE(therapists.size(), 5);
        QVERIFY(states.contains(u"Cancelled"_s));
        // The therapist's own look-ahead of that day: the open ones of that therapist, the same slots.
        const QJsonArray own =
            slotsOf(u"/GetAllotedSlotDetails/?User_Id=S3&Session_Status=A&Session_Date=01/20/2025"_s);
        QVERIFY(!own.isEmpty());
        for (const auto &row : own) {
            QCOMPARE(row[u"RS_Doctor_Code"_s].toString(), u"S3"_s);
            // Record-for-record equality: the therapist's list and the board must agree on every
            // field of each slot.
            QCOMPARE(findSlot(later, row[u"RS_Slot_Id"_s].toInteger()), row.toObject());
        }
        // A cancellation made on that board shows there at once, with its reason.
        const qint64 id = firstWaitingSlot(own);
        QCOMPARE(m_client->as(u"meera"_s)
                     .apiPost(u"/SessionCancelled"_s,
                              json({{u"User_Type"_s, u"E"_s},
                                    {u"User_Id"_s, u"S7"_s},
                                    {u"Slot_Id"_s, id},
                                    {u"Is_Adjustable"_s, u"Yes"_s},
                                    {u"Reason_Id"_s, u"R5"_s}}))
                     .status,
                 200);
        const QJsonObject cancelled = findSlot(slotsOf(u"/GetNextDayAllotedSlots/?Session_Date=01/20/2025"_s), id);
        QCOMPARE(cancelled[u"RS_Slot_Status"_s].toString(), u"Cancelled"_s);
        QCOMPARE(cancelled[u"RS_Reason"_s].toString(), u"Centre closed"_s);
    }

    // Takes the last Started slot on the board, since the loop keeps overwriting id; a session
    // already under way cannot be cancelled.
    void startedSessionCannotBeCancelled()
    {
        const QJsonArray ongoing = board('A');
        qint64 id = -1;
        for (const auto &row : ongoing) {
            if (row[u"RS_Slot_Status"_s] == u"Started"_s)
                id = row[u"RS_Slot_Id"_s].toInteger();
        }
        QVERIFY(id > 0);
        QCOMPARE(m_client->as(u"meera"_s)
                     .apiPost(u"/SessionCancelled"_s,
                              json({{u"User_Type"_s, u"E"_s},
                                    {u"User_Id"_s, u"S7"_s},
                                    {u"Slot_Id"_s, id},
                                    {u"Is_Adjustable"_s, u"Yes"_s},
                                    {u"Reason_Id"_s, u"R1"_s}}))
                     .status,
                 400);
    }

    // Each lookup list must hold at least four rows, each with exactly a code key and a name key,
    // and each code must start with the list's prefix. The slot-times path is asked with a
    // trailing slash.
    void lookupLists()
    {
        struct List {
            QString path, key, codeKey, nameKey, codePrefix;
        };
        for (const List &list :
             {List{u"/GetAllReasons"_s, u"Reasons"_s, u"Reason_Code"_s, u"Reason_Name"_s, u"R"_s},
              List{u"/GetAllTherapist"_s, u"AllStaffs"_s, u"Staff_Code"_s, u"Staff_Name"_s, u"S"_s},
              List{u"/GetAllSlotTimes/"_s, u"AllSlotTime"_s, u"Slot_Code"_s, u"Slot_Name"_s, u"ST"_s}}) {
            const HttpAnswer answer = m_client->as(u"meera"_s).apiGet(list.path);
            QCOMPARE(answer.status, 200);
            const QJsonArray rows = listOf(answer, list.key);
            QVERIFY2(rows.size() >= 4, qPrintable(list.path));
            for (const auto &row : rows) {
                QVERIFY(hasKeyKinds(row.toObject(), {{list.codeKey, Kind::Text}, {list.nameKey, Kind::Text}}));
                QVERIFY(row[list.codeKey].toString().startsWith(list.codePrefix));
            }
        }
        // Only therapists can take over a session.
        const QJsonArray staff = listOf(m_client->apiGet(u"/GetAllTherapist"_s), u"AllStaffs"_s);
        // The executives S7 and S8 must never be offered as therapists; this call reuses the
        // executive token set in the loop.
        for (const auto &row : staff)
            QVERIFY(row[u"Staff_Code"_s] != u"S7"_s && row[u"Staff_Code"_s] != u"S8"_s);
    }

    // The next day's board is made on first request and kept: at least twenty rows, only Yet To
    // Start or Cancelled, and a second request returns exactly the same rows.
    void nextDayBoard()
    {
        const QJsonArray rows = slotsOf(u"/GetNextDayAllotedSlots/?Session_Date=01/06/2025"_s);
        QVERIFY(rows.size() >= 20);
        QSet<QString> states;
        for (const auto &row : rows) {
            QVERIFY(hasKeyKinds(row.toObject(), kSlotKeys));
            QVERIFY(row[u"Slot_Start_Time"_s].toString().startsWith(u"2025-01-06 "_s));
            states << row[u"RS_Slot_Status"_s].toString();
        }
        QCOMPARE(states, QSet<QString>({u"Yet To Start"_s, u"Cancelled"_s}));
        // Generated once: asking again gives the same slots.
        QCOMPARE(slotsOf(u"/GetNextDayAllotedSlots/?Session_Date=01/06/2025"_s), rows);
    }

    // Month=CM runs from the first of the current month to today, five days here, the last a
    // Sunday; the summary totals must equal the sums of the day rows, and a session completed now
    // adds one to Total_Taken. Month=LM gives all 31 days of the previous month, whose first and
    // eighth days are Sundays. NM is refused with 400.
    void monthlyFigures()
    {
        HttpAnswer answer = m_client->as(u"anita"_s).apiGet(u"/GetSessionDetailReport/?Month=CM&User_Id=S1"_s);
        QCOMPARE(answer.status, 200);
        const QJsonArray days = listOf(answer, u"SessionDtl"_s);
        QCOMPARE(days.size(), 5); // 1 to 5 January
        int allotted = 0;
        int taken = 0;
        for (const auto &day : days) {
            QVERIFY(hasKeyKinds(day.toObject(),
                                {{u"Allot_Day"_s, Kind::Text},
                                 {u"Is_Sunday"_s, Kind::Text},
                                 {u"Allotted"_s, Kind::Number},
                                 {u"Taken"_s, Kind::Number},
                                 {u"Cancelled"_s, Kind::Number},
                                 {u"Assessment"_s, Kind::Number}}));
            allotted += day[u"Allotted"_s].toInt();
            taken += day[u"Taken"_s].toInt();
        }
        // Index 4 is today, written in the MM/dd/yyyy form the API uses for dates.
        QCOMPARE(days.at(4)[u"Allot_Day"_s].toString(), u"01/05/2025"_s);
        QCOMPARE(days.at(4)[u"Is_Sunday"_s].toString(), u"Y"_s);
        QCOMPARE(days.at(3)[u"Is_Sunday"_s].toString(), u"N"_s);

        answer = m_client->apiGet(u"/GetSessionSummaryReport/?Month=CM&User_Id=S1"_s);
        QCOMPARE(answer.status, 200);
        const QJsonArray summary = listOf(answer, u"SessionSummary"_s);
        QCOMPARE(summary.size(), 1);
        QVERIFY(hasKeyKinds(summary.at(0).toObject(),
                            {{u"Total_Allotted"_s, Kind::Number},
                             {u"Total_Taken"_s, Kind::Number},
                             {u"Total_Cancelled"_s, Kind::Number},
                             {u"Total_Assessment"_s, Kind::Number}}));
        QCOMPARE(summary.at(0)[u"Total_Allotted"_s].toInt(), allotted);
        QCOMPARE(summary.at(0)[u"Total_Taken"_s].toInt(), taken);

        // The figures follow the stored slots.
        const qint64 id = anitaOpen().at(0)[u"RS_Slot_Id"_s].toInteger();
        QCOMPARE(m_client->as(u"anita"_s).apiPost(u"/SessionStart/?Id=%1&Type=T&UserId=S1"_s.arg(id)).status, 200);
        QCOMPARE(m_client->apiPost(u"/SessionCompleted/?Id=%1&Type=T&UserId=S1"_s.arg(id)).status, 200);
        answer = m_client->apiGet(u"/GetSessionSummaryReport/?Month=CM&User_Id=S1"_s);
        QCOMPARE(listOf(answer, u"SessionSummary"_s).at(0)[u"Total_Taken"_s].toInt(), taken + 1);

        const QJsonArray december =
            listOf(m_client->apiGet(u"/GetSessionDetailReport/?Month=LM&User_Id=S1"_s), u"SessionDtl"_s);
        QCOMPARE(december.size(), 31);
        QCOMPARE(december.at(0)[u"Allot_Day"_s].toString(), u"12/01/2024"_s);
        QCOMPARE(december.at(0)[u"Is_Sunday"_s].toString(), u"Y"_s);
        QCOMPARE(december.at(7)[u"Is_Sunday"_s].toString(), u"Y"_s);
        QCOMPARE(december.at(1)[u"Is_Sunday"_s].toString(), u"N"_s);
        // Day eleven of the previous month must show sessions taken in the seeded history.
        QVERIFY(december.at(10)[u"Taken"_s].toInt() > 0);

        QCOMPARE(m_client->apiGet(u"/GetSessionSummaryReport/?Month=NM&User_Id=S1"_s).status, 400);
    }

    // Leave history, applying, and reading back. The apply body spells the key Leave_from with a
    // lower-case f, and a Reason of two spaces is stored as sent. A query finds any leave whose
    // range overlaps its own: a one-day query inside a three-day leave finds it, a later range
    // does not, and another therapist's query never sees it.
    void leaveApplicationAndStatus()
    {
        // Seeded history of S1 around today: approved, rejected and pending.
        HttpAnswer answer =
            m_client->as(u"anita"_s)
                .apiGet(u"/GetAppliedLeaveDetails/?User_Id=S1&From_Date=12/01/2024&To_Date=01/31/2025"_s);
        QCOMPARE(answer.status, 200);
        QJsonArray rows = listOf(answer, u"LeaveDtls"_s);
        QSet<QString> decisions;
        for (const auto &row : rows) {
            QVERIFY(hasKeyKinds(row.toObject(), kLeaveKeys));
            QCOMPARE(row[u"Staff_Code"_s].toString(), u"S1"_s);
            decisions << row[u"Leave_Status"_s].toString();
        }
        QCOMPARE(decisions, QSet<QString>({u"Approved"_s, u"Rejected"_s, u"Pending"_s}));

        const QByteArray body =
            R"({"Staff_Code":"S1","No_Of_Days":3.0,"Leave_from":"01/20/2025","Leave_To":"01/22/2025","Leave_Type":"Casual Leave","Reason":"  "})"_ba;
        // Still signed in as S1, the applicant named in the body.
        answer = m_client->apiPost(u"/ApplyLeave"_s, body);
        QCOMPARE(answer.status, 200);
        QCOMPARE(answer.text(), u"Leave applied successfully"_s);

        // Found by any overlapping range, and only for its applicant.
        rows =
            listOf(m_client->apiGet(u"/GetAppliedLeaveDetails/?User_Id=S1&From_Date=01/21/2025&To_Date=01/21/2025"_s),
                   u"LeaveDtls"_s);
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.at(0)[u"Leave_From"_s].toString(), u"01/20/2025"_s);
        QCOMPARE(rows.at(0)[u"Leave_To"_s].toString(), u"01/22/2025"_s);
        QCOMPARE(rows.at(0)[u"No_Of_Days"_s].toDouble(), 3.0);
        QCOMPARE(rows.at(0)[u"Leave_Status"_s].toString(), u"Pending"_s);
        QCOMPARE(rows.at(0)[u"Reason"_s].toString(), u"  "_s);
        QCOMPARE(
            listOf(m_client->apiGet(u"/GetAppliedLeaveDetails/?User_Id=S1&From_Date=01/23/2025&To_Date=01/30/2025"_s),
                   u"LeaveDtls"_s)
                .size(),
            0);
        QCOMPARE(listOf(m_client->as(u"rahul"_s)
                            .apiGet(u"/GetAppliedLeaveDetails/?User_Id=S2&From_Date=01/21/2025&To_Date=01/21/2025"_s),
                        u"LeaveDtls"_s)
                     .size(),
                 0);

        // An executive's half day, sent with the To date of the single-day form left empty.
        answer =
            m_client->as(u"meera"_s)
                .apiPost(
                    u"/ApplyLeaveByExecutive"_s,
                    R"({"User_Type":"E","Staff_Code":"S7","No_Of_Days":0.5,"Leave_from":"01/21/2025","Leave_To":"","Leave_Type":"Other","Reason":"Dentist"})"_ba);
        // A Leave_To left empty is stored as the From day, and the half day keeps its 0.5.
        QCOMPARE(answer.status, 200);
        // Without User_Id the executive sees every staff member's leave in the range: S1's
        // three-day leave and S7's half day, in that order.
        rows = listOf(m_client->apiGet(u"/GetAppliedLeaveDetails/?From_Date=01/21/2025&To_Date=01/21/2025"_s),
                      u"LeaveDtls"_s);
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows.at(1)[u"Staff_Name"_s].toString(), u"Meera Kapoor"_s);
        QCOMPARE(rows.at(1)[u"Leave_To"_s].toString(), u"01/21/2025"_s);
        QCOMPARE(rows.at(1)[u"No_Of_Days"_s].toDouble(), 0.5);
    }

    // 400 when a value is invalid: days zero, negative or sent as text, an unreadable or wrongly
    // formatted date, To before From, or an unknown leave type. 403 when the staff code is not the
    // signed-in caller's own, including one carrying SQL text, or when a therapist uses the
    // executive form.
    void leaveRefusals_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("account");
        QTest::addColumn<int>("status");
        QTest::newRow("no days")
            << u"/ApplyLeave"_s
            << R"({"Staff_Code":"S1","No_Of_Days":0.0,"Leave_from":"01/20/2025","Leave_To":"01/19/2025","Leave_Type":"Other","Reason":"x"})"_ba
            << u"anita"_s << 400;
        QTest::newRow("negative days")
            << u"/ApplyLeave"_s
            << R"({"Staff_Code":"S1","No_Of_Days":-2.0,"Leave_from":"01/20/2025","Leave_To":"01/22/2025","Leave_Type":"Other","Reason":"x"})"_ba
            << u"anita"_s << 400;
        QTest::newRow("unreadable To date")
            << u"/ApplyLeaveByExecutive"_s
            << R"({"User_Type":"E","Staff_Code":"S8","No_Of_Days":2.0,"Leave_from":"01/20/2025","Leave_To":"13/45/2025","Leave_Type":"Other","Reason":"x"})"_ba
            << u"arjun"_s << 400;
        QTest::newRow("to before from")
            << u"/ApplyLeave"_s
            << R"({"Staff_Code":"S1","No_Of_Days":2.0,"Leave_from":"01/20/2025","Leave_To":"01/18/2025","Leave_Type":"Other","Reason":"x"})"_ba
            << u"anita"_s << 400;
        QTest::newRow("days as text")
            << u"/ApplyLeave"_s
            << R"({"Staff_Code":"S1","No_Of_Days":"3","Leave_from":"01/20/2025","Leave_To":"01/22/2025","Leave_Type":"Other","Reason":"x"})"_ba
            << u"anita"_s << 400;
        QTest::newRow("unknown leave type")
            << u"/ApplyLeave"_s
            << R"({"Staff_Code":"S1","No_Of_Days":1.0,"Leave_from":"01/20/2025","Leave_To":"","Leave_Type":"Holiday","Reason":"x"})"_ba
            << u"anita"_s << 400;
        QTest::newRow("date not MM/dd/yyyy")
            << u"/ApplyLeave"_s
            << R"({"Staff_Code":"S1","No_Of_Days":1.0,"Leave_from":"2025-01-20","Leave_To":"","Leave_Type":"Other","Reason":"x"})"_ba
            << u"anita"_s << 400;
        QTest::newRow("unknown staff")
            << u"/ApplyLeave"_s
            // NOLINTNEXTLINE(modernize-raw-string-literal): moc reads a quote mark in a raw string as a character
            << "{\"Staff_Code\":\"S1'; DELETE FROM leaves; --\",\"No_Of_Days\":1.0,\"Leave_from\":\"01/20/2025\",\"Leave_To\":\"\",\"Leave_Type\":\"Other\",\"Reason\":\"x\"}"_ba
            << u"anita"_s << 403;
        QTest::newRow("therapist on the executive form")
            << u"/ApplyLeaveByExecutive"_s
            << R"({"User_Type":"T","Staff_Code":"S1","No_Of_Days":1.0,"Leave_from":"01/20/2025","Leave_To":"","Leave_Type":"Other","Reason":"x"})"_ba
            << u"anita"_s << 403;
    }

    // Snapshots every staff member's leave over a two-year range as the executive, before and
    // after the refused request, so any stored change fails the final comparison.
    void leaveRefusals()
    {
        QFETCH(QString, path);
        QFETCH(QByteArray, body);
        QFETCH(QString, account);
        QFETCH(int, status);
        const QString everyone = u"/GetAppliedLeaveDetails/?From_Date=01/01/2024&To_Date=12/31/2025"_s;
        const QJsonArray before = listOf(m_client->as(u"meera"_s).apiGet(everyone), u"LeaveDtls"_s);
        QVERIFY(!before.isEmpty());
        const HttpAnswer answer = m_client->as(account).apiPost(path, body);
        QCOMPARE(answer.status, status);
        QVERIFY(!answer.message().isEmpty());
        QCOMPARE(listOf(m_client->as(u"meera"_s).apiGet(everyone), u"LeaveDtls"_s), before);
    }

    // Always signed in as S2, changing S2's own password.
    HttpAnswer changePassword(const QString &oldPassword, const QString &newPassword)
    {
        return m_client->as(u"rahul"_s)
            .apiPost(u"/ChangePassword"_s,
                     json({{u"Type"_s, u"T"_s},
                           {u"Staff_Code"_s, u"S2"_s},
                           {u"Old_Password"_s, oldPassword},
                           {u"New_Password"_s, newPassword}}));
    }

    // Signs in with whatever token m_client holds at the time; ValidateUser works without one, as
    // passwordSignIn shows.
    HttpAnswer signIn(const QString &type, const QString &uid, const QString &password)
    {
        return m_client->apiPost(u"/ValidateUser"_s, json({{u"Type"_s, type}, {u"Uid"_s, uid}, {u"Pwd"_s, password}}));
    }

    // The rules show in this order: empty, shorter than six characters, no special character, then
    // the old password. Each refused change keeps the old password working.
    void passwordChangeRefusals_data()
    {
        QTest::addColumn<QString>("oldPassword");
        QTest::addColumn<QString>("newPassword");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty") << u"Rahul@123"_s << u""_s << u"Password is required"_s;
        QTest::newRow("five with a special one")
            << u"Rahul@123"_s << u"ab#cd"_s << u"Password must be at least 6 digits long"_s;
        QTest::newRow("six letters") << u"Rahul@123"_s << u"abcdef"_s
                                     << u"Passwords must have at least one special character"_s;
        QTest::newRow("wrong old password") << u"Wrong@123"_s << u"Better#1"_s << u"Old password is wrong"_s;
    }

    // The message is compared exactly, so rewording it in the service breaks these rows; the final
    // sign-in proves the password was not changed.
    void passwordChangeRefusals()
    {
        QFETCH(QString, oldPassword);
        QFETCH(QString, newPassword);
        QFETCH(QString, message);
        const HttpAnswer answer = changePassword(oldPassword, newPassword);
        QCOMPARE(answer.status, 400);
        QCOMPARE(answer.message(), message);
        QCOMPARE(signIn(u"T"_s, u"rahul"_s, u"Rahul@123"_s).status, 200);
    }

    // After a change the old password is refused at sign-in, the new one is accepted, and
    // Modified_Date on the record is no longer empty.
    void passwordChange()
    {
        // Six characters of which one is #, counted as UTF-16 code units.
        HttpAnswer answer = changePassword(u"Rahul@123"_s, u"abcde#"_s);
        QCOMPARE(answer.status, 200);
        QCOMPARE(answer.text(), u"Password changed successfully"_s);
        QCOMPARE(signIn(u"T"_s, u"rahul"_s, u"Rahul@123"_s).status, 401);
        answer = signIn(u"T"_s, u"rahul"_s, u"abcde#"_s);
        QCOMPARE(answer.status, 200);
        QVERIFY(!answer.json()[u"Modified_Date"_s].toString().isEmpty());
        // The old password no longer changes it either.
        QCOMPARE(changePassword(u"Rahul@123"_s, u"Other#12"_s).message(), u"Old password is wrong"_s);
    }

    // --- abuse limits ------------------------------------------------------------

    void passwordCostsOneDerivation_data()
    {
        // Each row records how many password derivations one request costs. A sign-in costs
        // exactly one whether the name is unknown, the password wrong, the type wrong or
        // everything right. A change whose new password breaks a rule costs none, a wrong old
        // password one, and an accepted change two.
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("derivations");
        QTest::newRow("unknown name") << u"/ValidateUser"_s << R"({"Type":"T","Uid":"nobody","Pwd":"Anita@123"})"_ba
                                      << 401 << 1;
        QTest::newRow("known name, wrong password")
            << u"/ValidateUser"_s << R"({"Type":"T","Uid":"anita","Pwd":"Anita@124"})"_ba << 401 << 1;
        QTest::newRow("known name, other user type")
            << u"/ValidateUser"_s << R"({"Type":"E","Uid":"anita","Pwd":"Anita@123"})"_ba << 401 << 1;
        QTest::newRow("right password") << u"/ValidateUser"_s << R"({"Type":"T","Uid":"anita","Pwd":"Anita@123"})"_ba
                                        << 200 << 1;
        QTest::newRow("change, wrong old password")
            << u"/ChangePassword"_s
            << R"({"Type":"T","Staff_Code":"S1","Old_Password":"x","New_Password":"Better#1"})"_ba << 400 << 1;
        QTest::newRow("change, new password breaks a rule")
            << u"/ChangePassword"_s
            << R"({"Type":"T","Staff_Code":"S1","Old_Password":"Anita@123","New_Password":"short"})"_ba << 400 << 0;
        QTest::newRow("change, accepted: check and new digest")
            << u"/ChangePassword"_s
            << R"({"Type":"T","Staff_Code":"S1","Old_Password":"Anita@123","New_Password":"Better#1"})"_ba << 200 << 2;
    }

    void passwordCostsOneDerivation()
    {
        QFETCH(QString, path);
        QFETCH(QByteArray, body);
        QFETCH(int, status);
        QFETCH(int, derivations);
        m_client->as(u"anita"_s); // the change is anita's own
        // Read after the sign-in above, so only the request under test is counted.
        const qint64 before = m_service->passwordDerivations();
        QCOMPARE(m_client->apiPost(path, body).status, status);
        QCOMPARE(m_service->passwordDerivations() - before, qint64(derivations));
    }

    // Real iteration cost with one worker and two queue places: of six simultaneous sign-ins one
    // runs and two wait, so three are refused with 429 at once. While the others are derived
    // another request is answered, showing the event thread is not held up; in the end the three
    // accepted ones fail with 401, since the names are unknown.
    void passwordChecksLeaveTheEventThreadFree()
    {
        // Real cost, one worker and two places in the queue.
        start(u":memory:"_s, true, [](ServiceOptions &options) {
            options.passwordIterations = 120000;
            options.passwordThreads = 1;
            options.maxQueuedPasswordChecks = 2;
        });
        // Signs in before the flood, paying one full-cost derivation now, so the later
        // GetAllReasons needs no sign-in of its own.
        m_client->as(u"meera"_s);
        QNetworkAccessManager manager; // six connections: all six sign-ins are on the wire at once
        QList<QNetworkReply *> replies;
        for (int i = 0; i < 6; ++i) {
            QNetworkRequest request(
                QUrl(u"http://127.0.0.1:%1/Api/MApp_ServicesApi/ValidateUser"_s.arg(m_service->port())));
            request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json"_ba);
            replies << manager.post(request,
                                    json({{u"Type"_s, u"T"_s}, {u"Uid"_s, u"guess%1"_s.arg(i)}, {u"Pwd"_s, u"x"_s}}));
        }
        auto statusOf = [](QNetworkReply *reply) {
            return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        };
        // Three are refused at once, while the others are still being derived.
        QTRY_COMPARE(std::count_if(replies.cbegin(), replies.cend(), [&](QNetworkReply *r) { return r->isFinished(); }),
                     3);
        for (QNetworkReply *reply : replies) {
            if (reply->isFinished()) {
                QCOMPARE(statusOf(reply), 429);
                QVERIFY(!QJsonDocument::fromJson(reply->readAll())[u"Message"_s].toString().isEmpty());
            }
        }
        // Meanwhile the rest of the service answers.
        QCOMPARE(m_client->as(u"meera"_s).apiGet(u"/GetAllReasons"_s).status, 200);
        QVERIFY(std::any_of(replies.cbegin(), replies.cend(), [](QNetworkReply *r) { return !r->isFinished(); }));
        // Allows up to 20 s for the three slow derivations at the real iteration count.
        QTRY_VERIFY_WITH_TIMEOUT(
            std::all_of(replies.cbegin(), replies.cend(), [](QNetworkReply *r) { return r->isFinished(); }), 20000);
        QCOMPARE(std::count_if(replies.cbegin(), replies.cend(), [&](QNetworkReply *r) { return statusOf(r) == 401; }),
                 3);
        qDeleteAll(replies);
    }

    void userNameBacksOffAfterFailures_data()
    {
        QTest::addColumn<QString>("uid");
        QTest::addColumn<QString>("password");
        QTest::newRow("known name") << u"anita"_s << u"Anita@123"_s;
        QTest::newRow("unknown name, same treatment") << u"nobody"_s << u"Anita@123"_s;
    }

    // Trace for the unknown name: six failures lock it for 2 s. At +2 s the seventh try is let
    // through, fails and locks for 4 s; at +4 s it is still locked (429); at +6 s it is let
    // through again and fails. For the known name, five failures are followed by a success, which
    // restarts the count, and then five more before the locking sixth.
    void userNameBacksOffAfterFailures()
    {
        QFETCH(QString, uid);
        QFETCH(QString, password);
        // Unknown names get the same counting and locking as known ones; only the final answer
        // with the right password differs.
        const int expected = uid == u"anita"_s ? 200 : 401;
        for (int i = 0; i < 5; ++i)
            QCOMPARE(signIn(u"T"_s, uid, u"wrong#1"_s).status, 401);
        if (expected == 200) {
            // Five failures cost nothing, and a success starts the count again.
            QCOMPARE(signIn(u"T"_s, uid, password).status, 200);
            for (int i = 0; i < 5; ++i)
                QCOMPARE(signIn(u"T"_s, uid, u"wrong#1"_s).status, 401);
        }
        QCOMPARE(signIn(u"T"_s, uid.toUpper(), u"wrong#1"_s).status, 401); // the sixth locks for 2 s
        const qint64 before = m_service->passwordDerivations();
        HttpAnswer answer = signIn(u"T"_s, uid, password);
        QCOMPARE(answer.status, 429);
        QVERIFY2(answer.message().contains(u"try again"_s), qPrintable(answer.message()));
        QCOMPARE(m_service->passwordDerivations(), before);               // refused without deriving
        QCOMPARE(signIn(u"T"_s, u"rahul"_s, u"Rahul@123"_s).status, 200); // other names are not touched
        // Exactly the 2 s lock has passed.
        m_now = m_now.addSecs(2);
        QCOMPARE(signIn(u"T"_s, uid, password).status, expected);
        // Each further failure doubles the wait.
        if (expected == 401) {
            m_now = m_now.addSecs(2);
            QCOMPARE(signIn(u"T"_s, uid, u"wrong#1"_s).status, 429);
            m_now = m_now.addSecs(2);
            QCOMPARE(signIn(u"T"_s, uid, u"wrong#1"_s).status, 401);
        }
    }

    // The per-address budget counts sign-in requests of every kind: after the 120 RegisterUser
    // calls within the minute, the next sign-in is refused. The earlier sign-in falls out of the
    // window after 60 s, so only those 120 fill it.
    void signInBudgetPerPeer()
    {
        // A sign-in of a minute ago no longer counts; its session goes on.
        m_client->as(u"meera"_s);
        m_now = m_now.addSecs(60);
        // Requests for unknown numbers are cheap to send; they count all the same.
        for (int i = 0; i < 120; ++i)
            QCOMPARE(m_client->apiPost(u"/RegisterUser/?Mobile_No=9999999999&Type=T"_s).status, 400);
        HttpAnswer answer = signIn(u"T"_s, u"anita"_s, u"Anita@123"_s);
        QCOMPARE(answer.status, 429);
        QVERIFY2(answer.message().contains(u"address"_s), qPrintable(answer.message()));
        QCOMPARE(m_client->as(u"meera"_s).apiGet(u"/GetAllReasons"_s).status, 200); // other endpoints are free
        // Another minute empties the window and the same sign-in succeeds.
        m_now = m_now.addSecs(60);
        QCOMPARE(signIn(u"T"_s, u"anita"_s, u"Anita@123"_s).status, 200);
    }

    // Eight rows: a therapist's and an executive's number, each through the same four scenarios.
    void oneTimeCodeBudget_data()
    {
        QTest::addColumn<QString>("mobile");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("scenario");
        for (const auto &[mobile, type] : {std::pair{u"9800000001"_s, u"T"_s}, std::pair{u"9800000008"_s, u"E"_s}}) {
            for (const QString &scenario : {u"codes per window"_s, u"new code before the lock"_s,
                                            u"new code after the lock"_s, u"window passes"_s})
                QTest::addRow("%s, %s", qPrintable(type), qPrintable(scenario)) << mobile << type << scenario;
        }
    }

    void oneTimeCodeBudget()
    {
        QFETCH(QString, mobile);
        QFETCH(QString, type);
        QFETCH(QString, scenario);
        const QString request = u"/RegisterUser/?Mobile_No=%1&Type=%2"_s.arg(mobile, type);
        auto verify = [&](const QString &code) {
            return m_client->apiPost(u"/VerifyOTP/?Mobile_No=%1&Type=%2&Otp=%3"_s.arg(mobile, type, code));
        };
        // The same choice of a surely wrong code as in oneTimeCodeSignIn.
        auto wrongOf = [](const QString &code) { return code == u"0000"_s ? u"1111"_s : u"0000"_s; };

        // Trace: codes asked at 0, 1, 61, 121 and 181 s are granted; the sixth request at 241 s is
        // refused. Fifteen minutes later a code is granted again and signs in.
        if (scenario == u"codes per window"_s) {
            // Asking again at once, and after each countdown, stays within the budget.
            for (int i = 0; i < 5; ++i) {
                QCOMPARE(m_client->apiPost(request).status, 200);
                m_now = m_now.addSecs(i == 0 ? 1 : 60);
            }
            const HttpAnswer refused = m_client->apiPost(request);
            QCOMPARE(refused.status, 429);
            QVERIFY2(refused.message().contains(u"OTP requests"_s), qPrintable(refused.message()));
            // The other user type does not open a second budget: that number has no such user.
            QCOMPARE(
                m_client
                    ->apiPost(u"/RegisterUser/?Mobile_No=%1&Type=%2"_s.arg(mobile, type == u"T"_s ? u"E"_s : u"T"_s))
                    .status,
                400);
            m_now = m_now.addSecs(qint64(15) * 60);
            QCOMPARE(m_client->apiPost(request).status, 200);
            QCOMPARE(verify(m_service->lastIssuedOtp(mobile)).status, 200);
            return;
        }

        // Ten wrong tries in all lock the number, however they are spread over codes.
        QCOMPARE(m_client->apiPost(request).status, 200);
        // Four wrong tries per code stay below the five that spend a single code, so only the
        // count kept for the number can lock it: four, four and then one make nine wrong tries so
        // far.
        for (int i = 0; i < 4; ++i)
            QCOMPARE(verify(wrongOf(m_service->lastIssuedOtp(mobile))).status, 401);
        QCOMPARE(m_client->apiPost(request).status, 200); // a new code does not start the count again
        for (int i = 0; i < 4; ++i)
            QCOMPARE(verify(wrongOf(m_service->lastIssuedOtp(mobile))).status, 401);
        QCOMPARE(m_client->apiPost(request).status, 200);
        const QString code = m_service->lastIssuedOtp(mobile);
        QCOMPARE(verify(wrongOf(code)).status, 401);
        // With nine wrong tries the right code still signs in; a new code then takes the tenth
        // wrong try, and the right one after it is refused with 429, showing that the success
        // cleared nothing.
        if (scenario == u"new code before the lock"_s) {
            // Nine wrong so far: the right code still signs in, and success does not clear the count.
            QCOMPARE(verify(code).status, 200);
            QCOMPARE(m_client->apiPost(request).status, 200);
            QCOMPARE(verify(wrongOf(m_service->lastIssuedOtp(mobile))).status, 401);
            QCOMPARE(verify(m_service->lastIssuedOtp(mobile)).status, 429);
            return;
        }
        QCOMPARE(verify(wrongOf(code)).status, 401); // the tenth
        HttpAnswer locked = verify(code);
        QCOMPARE(locked.status, 429);
        QVERIFY2(locked.message().contains(u"wrong OTP attempts"_s), qPrintable(locked.message()));
        // Once locked, the number gets no new code, not even 30 minutes later.
        if (scenario == u"new code after the lock"_s) {
            locked = m_client->apiPost(request);
            QCOMPARE(locked.status, 429);
            QVERIFY2(locked.message().contains(u"wrong OTP attempts"_s), qPrintable(locked.message()));
            m_now = m_now.addSecs(qint64(30) * 60);
            QCOMPARE(m_client->apiPost(request).status, 429);
            return;
        }
        // An hour after the first wrong try its window has passed.
        m_now = m_now.addSecs(qint64(60) * 60);
        // The number is free again: a new code is granted and signs in.
        QCOMPARE(m_client->apiPost(request).status, 200);
        QCOMPARE(verify(m_service->lastIssuedOtp(mobile)).status, 200);
    }

    // Three pacings on the service's clock: a header line every 4 s and a body byte every 9 s,
    // both to be cut off with 408, and a head finished in pieces 1 s apart, which must be served.
    // After each piece a whole request from another address is answered before time moves on.
    void slowClientsAreCutOff_data()
    {
        QTest::addColumn<QByteArrayList>("pieces");
        QTest::addColumn<int>("secondsBetween");
        QTest::addColumn<bool>("closed");
        // Ends without the blank line, so the head stays open until a later piece ends it, which
        // only the third row does.
        const QByteArray head = "GET /Api/MApp_ServicesApi/GetAllReasons HTTP/1.1\r\nHost: 127.0.0.1\r\n"_ba;
        QTest::newRow("a header line every 4 s")
            << QByteArrayList{head, "X-A: 1\r\n", "X-B: 2\r\n", "X-C: 3\r\n"} << 4 << true;
        // Content-Length 40 announces far more than the four body bytes that are ever sent.
        const QByteArray post =
            "POST /Api/MApp_ServicesApi/ApplyLeave HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 40\r\n\r\n"_ba;
        QTest::newRow("a body byte every 9 s") << QByteArrayList{post, "{", "\"", "S", "t"} << 9 << true;
        QTest::newRow("a quick head in pieces") << QByteArrayList{head, "X-A: 1\r\n", "\r\n"} << 1 << false;
    }

    void slowClientsAreCutOff()
    {
        QFETCH(QByteArrayList, pieces);
        QFETCH(int, secondsBetween);
        QFETCH(bool, closed);
        // Only the first piece holds a request line, so the token header goes there.
        pieces.first() = authorized(pieces.first());
        const QByteArray laterRequest = authorized(
            "GET /Api/MApp_ServicesApi/GetAllReasons HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n");
        // Waits for the token-fetching clients' connections to close, so the counts below are of
        // these twenty alone.
        QTRY_COMPARE(m_service->openConnections(), 0);
        // Many at once, as in a slow-headers attack; bytes keep coming, so only a fixed deadline helps.
        std::vector<std::unique_ptr<RawConnection>> connections;
        for (int i = 0; i < 20; ++i) {
            connections.push_back(std::make_unique<RawConnection>(m_service->port()));
            QVERIFY(connections.back()->isOpen());
        }
        QTRY_COMPARE(m_service->openConnections(), 20);
        for (const QByteArray &piece : pieces) {
            for (auto &connection : connections)
                connection->send(piece);
            // The service has read those bytes by the time it answers a request sent after them.
            RawConnection later(m_service->port(), QHostAddress(u"127.0.0.2"_s));
            later.send(laterRequest);
            QCOMPARE(later.answer().status, 200);
            // The clock moves between pieces and the deadline check is called directly, so the
            // cut-off is reached without waiting on real time.
            m_now = m_now.addSecs(secondsBetween);
            m_service->checkConnectionDeadlines();
        }
        for (auto &connection : connections) {
            if (closed) {
                const HttpAnswer answer = connection->answer();
                // 408 says the request timed out; the service must also close the connection
                // afterwards.
                QCOMPARE(answer.status, 408);
                QVERIFY(connection->closedByService());
            } else {
                QCOMPARE(connection->answer().status, 200);
                QVERIFY(connection->isOpen());
            }
        }
        if (closed)
            QTRY_COMPARE(m_service->openConnections(), 0);
        QCOMPARE(m_client->as(u"meera"_s).apiGet(u"/GetAllReasons"_s).status, 200);
    }

    void connectionCaps()
    {
        start(u":memory:"_s, true, [](ServiceOptions &options) {
            options.front.maxConnections = 5;
            options.front.maxConnectionsPerPeer = 3;
        });
        // Tokens are fetched here, before any connection is counted; the temporary clients'
        // connections close again before the count is checked.
        const QByteArray reasons =
            authorized("GET /Api/MApp_ServicesApi/GetAllReasons HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
        const QByteArray therapists =
            authorized("GET /Api/MApp_ServicesApi/GetAllTherapist HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
        QTRY_COMPARE(m_service->openConnections(), 0);
        std::vector<std::unique_ptr<RawConnection>> held;
        held.reserve(3);
        for (int i = 0; i < 3; ++i)
            held.push_back(std::make_unique<RawConnection>(m_service->port()));
        QTRY_COMPARE(m_service->openConnections(), 3);
        RawConnection overPeer(m_service->port());
        QCOMPARE(overPeer.answer().status, 503);
        QVERIFY(overPeer.closedByService());
        // Another peer still gets in, up to the global cap.
        for (int i = 0; i < 2; ++i)
            held.push_back(std::make_unique<RawConnection>(m_service->port(), QHostAddress(u"127.0.0.2"_s)));
        QTRY_COMPARE(m_service->openConnections(), 5);
        RawConnection overAll(m_service->port(), QHostAddress(u"127.0.0.3"_s));
        QCOMPARE(overAll.answer().status, 503);
        // A place that frees up is taken again, and those held are served.
        held.front()->socket().disconnectFromHost();
        // Closing from the client side frees the place once the service has seen the disconnect.
        QTRY_COMPARE(m_service->openConnections(), 4);
        RawConnection again(m_service->port(), QHostAddress(u"127.0.0.3"_s));
        again.send(reasons);
        QCOMPARE(again.answer().status, 200);
        held.back()->send(therapists);
        QCOMPARE(held.back()->answer().status, 200);
    }

    // 400 when the framing is conflicting or malformed: both a length and chunked, two lengths, a
    // list of lengths, space before the colon, a folded line or a bare line feed. A transfer
    // coding other than chunked alone gets 501.
    void ambiguousFramingIsRefused_data()
    {
        QTest::addColumn<QByteArray>("head");
        QTest::addColumn<int>("status");
        // Each head is followed by a chunked body that hides a second request.
        QTest::newRow("Content-Length and Transfer-Encoding")
            << "Content-Length: 5\r\nTransfer-Encoding: chunked\r\n"_ba << 400;
        QTest::newRow("Transfer-Encoding and Content-Length")
            << "Transfer-Encoding: chunked\r\nContent-Length: 5\r\n"_ba << 400;
        QTest::newRow("two different Content-Length") << "Content-Length: 5\r\nContent-Length: 120\r\n"_ba << 400;
        QTest::newRow("one Content-Length, two values") << "Content-Length: 5, 120\r\n"_ba << 400;
        QTest::newRow("blank before the colon") << "Transfer-Encoding : chunked\r\n"_ba << 400;
        QTest::newRow("folded Transfer-Encoding") << "X-A: 1\r\n Transfer-Encoding: chunked\r\n"_ba << 400;
        QTest::newRow("coding other than chunked") << "Transfer-Encoding: gzip, chunked\r\n"_ba << 501;
        QTest::newRow("bare line feed") << "X-A: 1\nTransfer-Encoding: chunked\r\n"_ba << 400;
    }

    // Worked framing: after the head come the 5 bytes 0 CR LF CR LF, a complete body under
    // Content-Length 5 and also an empty chunked body, so either reading puts S1's start request
    // next in the stream. The service must refuse, close the connection and leave the slot Yet To
    // Start, so the hidden request never ran.
    void ambiguousFramingIsRefused()
    {
        QFETCH(QByteArray, head);
        QFETCH(int, status);
        const qint64 id = firstWaitingSlot(anitaOpen());
        // Anita's own request, which would start her session if it were smuggled through.
        const QByteArray hidden = authorized("POST /Api/MApp_ServicesApi/SessionStart/?Id=" + QByteArray::number(id) +
                                                 "&Type=T&UserId=S1 HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n",
                                             u"anita"_s);
        RawConnection connection(m_service->port());
        // The visible request carries the executive's token and the hidden one S1's own, so the
        // hidden request would pass authorisation on its own.
        connection.send(authorized("POST /Api/MApp_ServicesApi/GetAllReasons HTTP/1.1\r\nHost: 127.0.0.1\r\n" + head +
                                   "\r\n0\r\n\r\n") +
                        hidden);
        const HttpAnswer answer = connection.answer();
        QCOMPARE(answer.status, status);
        QVERIFY(!answer.message().isEmpty());
        QVERIFY(connection.closedByService());
        QCOMPARE(findSlot(anitaOpen(), id)[u"RS_Slot_Status"_s].toString(), u"Yet To Start"_s);
    }

    // Two equal Content-Length headers are accepted. A pipelined GET follows the sign-in body in
    // the same write; answer() takes responses off its buffer one at a time, so the second must be
    // the reasons list, answered after the password check, on a connection that stays open.
    void repeatedEqualContentLength()
    {
        RawConnection connection(m_service->port());
        const QByteArray body = R"({"Type":"T","Uid":"anita","Pwd":"Anita@123"})"_ba;
        const QByteArray length = QByteArray::number(body.size());
        connection.send("POST /Api/MApp_ServicesApi/ValidateUser HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: " +
                        length + "\r\nContent-Length: " + length + "\r\n\r\n" + body +
                        authorized("GET /Api/MApp_ServicesApi/GetAllReasons HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n"));
        QCOMPARE(connection.answer().status, 200);
        // Pipelined behind a password check, and answered after it, in order.
        const HttpAnswer second = connection.answer();
        QCOMPARE(second.status, 200);
        QVERIFY(second.json().object().contains(u"Reasons"_s));
        QVERIFY(connection.isOpen());
    }

    // Every row must end in a JSON error carrying a Message. Type errors and unknown ids give 400;
    // a User_Id that is not exactly the caller's code gives 403, including a percent-encoded & and
    // = that stay inside the value instead of starting a new parameter; an unknown path or one
    // climbing out of the API prefix gives 404; and GET on a POST action gives 405.
    void badInput_data()
    {
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("account");
        const QByteArray post = "POST";
        const QByteArray get = "GET";
        QTest::newRow("malformed JSON") << post << u"/ValidateUser"_s << R"({"Type":"T","Uid":)"_ba << 400
                                        << u"meera"_s;
        QTest::newRow("array instead of object")
            << post << u"/ValidateUser"_s << R"(["T","anita"])"_ba << 400 << u"meera"_s;
        QTest::newRow("empty body") << post << u"/ChangePassword"_s << QByteArray() << 400 << u"anita"_s;
        QTest::newRow("number where text")
            << post << u"/ValidateUser"_s << R"({"Type":"T","Uid":5,"Pwd":"Anita@123"})"_ba << 400 << u"meera"_s;
        QTest::newRow("text where number")
            << post << u"/ResumeCancelledSession"_s << R"({"User_Type":"E","User_Id":"S7","Slot_Id":"1"})"_ba << 400
            << u"meera"_s;
        QTest::newRow("fractional slot id")
            << post << u"/ResumeCancelledSession"_s << R"({"User_Type":"E","User_Id":"S7","Slot_Id":1.5})"_ba << 400
            << u"meera"_s;
        QTest::newRow("unknown slot") << post << u"/ResumeCancelledSession"_s
                                      << R"({"User_Type":"E","User_Id":"S7","Slot_Id":999999})"_ba << 400 << u"meera"_s;
        QTest::newRow("missing id") << post << u"/SessionStart/?Type=T&UserId=S1"_s << QByteArray() << 400
                                    << u"anita"_s;
        QTest::newRow("id not a number") << post << u"/SessionStart/?Id=1%20OR%201=1&Type=T&UserId=S1"_s << QByteArray()
                                         << 400 << u"anita"_s;
        QTest::newRow("missing date") << get << u"/GetAllotedSlotDetails/?User_Id=S1&Session_Status=A"_s << QByteArray()
                                      << 400 << u"anita"_s;
        QTest::newRow("date not a date")
            << get << u"/GetAllotedSlotDetails/?User_Id=S1&Session_Status=A&Session_Date=13/45/2025"_s << QByteArray()
            << 400 << u"anita"_s;
        QTest::newRow("unknown status letter")
            << get << u"/GetAllotedSlotDetailsForAllTherapist/?Session_Status=X&Session_Date=01/05/2025"_s
            << QByteArray() << 400 << u"meera"_s;
        QTest::newRow("quote in staff code")
            << get << u"/GetAllotedSlotDetails/?User_Id=S1'%20OR%20'1'='1&Session_Status=A&Session_Date=01/05/2025"_s
            << QByteArray() << 403 << u"anita"_s;
        QTest::newRow("encoded parameter smuggling")
            << get
            << u"/GetAllotedSlotDetails/?User_Id=S1%26Session_Status%3DC&Session_Status=A&Session_Date=01/05/2025"_s
            << QByteArray() << 403 << u"anita"_s;
        QTest::newRow("SQL in therapist code")
            << post
            << u"/ChangeTherapist"_s
            // NOLINTNEXTLINE(modernize-raw-string-literal): moc reads an unbalanced raw string as open
            << "{\"User_Type\":\"E\",\"User_Id\":\"S7\",\"Slot_Id\":1,\"Staff_Code\":\"S2\\\"; DROP TABLE slots; --\",\"Reason_Id\":\"R1\"}"_ba
            << 400 << u"meera"_s;
        QTest::newRow("SQL in reason code")
            << post
            << u"/SessionCancelled"_s
            // NOLINTNEXTLINE(modernize-raw-string-literal): moc reads a quote mark in a raw string as a character
            << "{\"User_Type\":\"E\",\"User_Id\":\"S7\",\"Slot_Id\":1,\"Is_Adjustable\":\"No\",\"Reason_Id\":\"R1' OR 1=1 --\"}"_ba
            << 400 << u"meera"_s;
        QTest::newRow("unknown path") << get << u"/GetEverything"_s << QByteArray() << 404 << u"meera"_s;
        QTest::newRow("outside the API") << get << u"/../etc/passwd"_s << QByteArray() << 404 << u"meera"_s;
        QTest::newRow("wrong method") << get << u"/SessionStart/?Id=1&Type=T&UserId=S1"_s << QByteArray() << 405
                                      << u"anita"_s;
    }

    void badInput()
    {
        QFETCH(QByteArray, method);
        QFETCH(QString, path);
        QFETCH(QByteArray, body);
        QFETCH(int, status);
        QFETCH(QString, account);
        const QJsonArray before = board('A');
        QVERIFY(!before.isEmpty());

        // send() is used directly so each row can pick its method; the path goes out without
        // re-encoding.
        const HttpAnswer answer = m_client->as(account).send(method, u"/Api/MApp_ServicesApi"_s + path, body);
        QCOMPARE(answer.status, status);
        QCOMPARE(answer.contentType, "application/json"_ba);
        QVERIFY2(!answer.message().isEmpty(), answer.body.constData());

        // Nothing changed and the service still answers.
        QCOMPARE(board('A'), before);
        // The therapist list still answers in full with its five entries afterwards.
        QCOMPARE(listOf(m_client->as(u"meera"_s).apiGet(u"/GetAllTherapist"_s), u"AllStaffs"_s).size(), 5);
    }

    // Sizes just above and far above 64 KiB; both must be refused with 413.
    void oversizedBody_data()
    {
        QTest::addColumn<int>("size");
        QTest::newRow("just over 64 KiB") << 64 * 1024 + 100;
        QTest::newRow("one megabyte") << 1024 * 1024;
    }

    void oversizedBody()
    {
        QFETCH(int, size);
        // NOLINTNEXTLINE(modernize-raw-string-literal): moc reads an unbalanced raw string as open
        const QByteArray body = "{\"Reason\":\"" + QByteArray(size, 'a') + "\"}";
        // No account has been chosen yet on this fresh client; the test expects 413 all the same.
        const HttpAnswer answer = m_client->apiPost(u"/ApplyLeave"_s, body);
        QCOMPARE(answer.status, 413);
        QVERIFY(!answer.message().isEmpty());
        QCOMPARE(m_client->as(u"meera"_s).apiGet(u"/GetAllReasons"_s).status, 200);
    }

    void garbageOnTheWire_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("not HTTP") << "HELLO THERE\r\n\r\n"_ba;
        QTest::newRow("binary") << QByteArray("\x00\xff\x16\x03\x01\x02\x00\x01\x00", 9);
        QTest::newRow("bad content length")
            << "POST /Api/MApp_ServicesApi/ApplyLeave HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: -5\r\n\r\n"_ba;
        QTest::newRow("endless header") << "GET /Api/MApp_ServicesApi/GetAllReasons HTTP/1.1\r\nX: "_ba +
                QByteArray(qsizetype(200) * 1024, 'x');
    }

    void garbageOnTheWire()
    {
        QFETCH(QByteArray, bytes);
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, m_service->port());
        QVERIFY(socket.waitForConnected(5000));
        socket.write(bytes);
        QVERIFY(socket.waitForBytesWritten(5000));
        // Whatever the service makes of it, it answers or hangs up, and goes on serving others.
        socket.waitForReadyRead(200);
        // Only the service's health is checked; what happens to the garbage connection itself is
        // not asserted.
        QCOMPARE(m_client->as(u"meera"_s).apiGet(u"/GetAllReasons"_s).status, 200);
    }

    // The same request must give the same answer with or without a slash before the query and with
    // the date's slashes percent-encoded; ValidateUser and RegisterUser must accept the same
    // variants.
    void pathAndQueryForms()
    {
        // With and without the trailing slash; percent-encoded slashes in dates.
        const QJsonArray plain = anitaOpen();
        QCOMPARE(slotsOf(u"/GetAllotedSlotDetails?User_Id=S1&Session_Status=A&Session_Date=01/05/2025"_s), plain);
        QCOMPARE(slotsOf(u"/GetAllotedSlotDetails/?User_Id=S1&Session_Status=A&Session_Date=01%2F05%2F2025"_s), plain);
        QCOMPARE(m_client->as(u"meera"_s).apiGet(u"/GetAllReasons/"_s).status, 200);
        QCOMPARE(m_client->apiPost(u"/ValidateUser/"_s, "{\"Type\":\"T\",\"Uid\":\"anita\",\"Pwd\":\"Anita@123\"}"_ba)
                     .status,
                 200);
        QCOMPARE(m_client->apiPost(u"/RegisterUser?Mobile_No=9800000001&Type=T"_s).status, 200);
    }

    // On SQLite this uses a file in a temporary folder; under PostgreSQL test_database::use
    // ignores the path and reuses this process's database. Starting with reset false keeps the
    // started slot, and starting with reset true brings back the demo.
    void stateSurvivesARestart()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(u"service.sqlite"_s);
        start(path, true);
        const qint64 id = anitaOpen().at(0)[u"RS_Slot_Id"_s].toInteger();
        QCOMPARE(m_client->apiPost(u"/SessionStart/?Id=%1&Type=T&UserId=S1"_s.arg(id)).status, 200);

        start(path, false);
        QCOMPARE(findSlot(anitaOpen(), id)[u"RS_Slot_Status"_s].toString(), u"Started"_s);

        start(path, true);
        QCOMPARE(findSlot(anitaOpen(), id)[u"RS_Slot_Status"_s].toString(), u"Yet To Start"_s);
    }

    // Worked clock: restarted without reset at 15:33, the service must add an open slot at 15:38,
    // the same five-minute lead as the 10:05 slot seen at 10:00.
    void walkInSlotAfterARestart()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"service.sqlite"_s);
        start(path, true);
        // Later the same day nothing waits a few minutes ahead, so a restart adds one.
        m_now = QDateTime(QDate(2025, 1, 5), QTime(15, 33));
        start(path, false);
        bool found = false;
        for (const auto &row : board('A'))
            found = found || row[u"Slot_Start_Time"_s] == u"2025-01-05 15:38"_s;
        QVERIFY(found);
    }
};

SOLVANTA_GUILESS_TEST(TestService)
#include "tst_service.moc"

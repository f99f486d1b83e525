// Who did what: a row for every sign-in and its refusal, sign-out, refused token and accepted
// change, written with the change it records; a slot's history as executives read it; and the
// days' events as CSV for a reviewer.

#include "audit_csv.h"
#include "audit_trail.h"
#include "database_target.h"
#include "reference_service.h"
#include "service_client.h"
#include "service_store.h"
#include "test_database.h"
#include "test_main.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;
using solvanta::service::AuditRow;
using solvanta::service::DatabaseTarget;
using solvanta::service::ReferenceService;
using solvanta::service::ServiceOptions;
using solvanta::service::ServiceStore;

namespace {

// Active slots on 01/05/2025, the day init sets the clock to.
const QString kToday = u"Session_Status=A&Session_Date=01/05/2025"_s;

QByteArray json(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// Builds an executive's planning body with User_Type always E. A User_Type, User_Id or Slot_Id
// already in fields is overwritten by these inserts.
QJsonObject planning(const QString &executive, qint64 slot, const QJsonObject &fields = {})
{
    QJsonObject body = fields;
    body.insert(u"User_Type"_s, u"E"_s);
    body.insert(u"User_Id"_s, executive);
    body.insert(u"Slot_Id"_s, slot);
    return body;
}

// A row as the test compares it: action, staff code, user type, whether it names a slot or a
// leave application, and its detail.
QString brief(const AuditRow &row)
{
    // Slot and leave ids above zero become a "slot" or "leave" marker, so the comparison does not
    // depend on ids the database assigns. A cancellation by S7, for example, reads "Cancelled | S7
    // | E | slot |  | Patient unwell".
    const auto &e = row.event;
    return QStringList{
        e.action, e.staffCode, e.userType, e.slotId > 0 ? u"slot"_s : u""_s, e.leaveId > 0 ? u"leave"_s : u""_s,
        e.detail}
        .join(u" | "_s);
}

} // namespace

// Every test gets a newly built service over the same database path in m_dir, with the clock reset
// to 10:00 on 01/05/2025.
class TestServiceAudit : public QObject
{
    Q_OBJECT

    QDateTime m_now{QDate(2025, 1, 5), QTime(10, 0)};
    // Created once for the whole test case, which is why its validity is checked in initTestCase.
    // It holds the database file and the exported CSV.
    QTemporaryDir m_dir;
    // Kept after the service is built because rowsOf, the table drop and the CSV export open the
    // same database themselves.
    ServiceOptions m_options;
    std::unique_ptr<ReferenceService> m_service;
    std::unique_ptr<ServiceClient> m_client;

    // Reads audit rows straight from the database through a store of its own, not through the
    // service, for the one day given as both bounds. A store that cannot be opened ends the run.
    QList<AuditRow> rowsOf(const QDate &day) const
    {
        ServiceStore store;
        if (!store.open(*DatabaseTarget::parse(m_options.database), m_options.databasePassword, false))
            qFatal("cannot open the test database: %s", qPrintable(store.lastError()));
        return solvanta::service::AuditTrail(store.connection()).between(day, day);
    }

    // Signs in as the account through as(), then returns the first Yet To Start slot of staffCode
    // today, or -1 if there is none.
    qint64 waitingSlotOf(const QString &account, const QString &staffCode)
    {
        const QString list = u"/GetAllotedSlotDetails/?User_Id=%1&%2"_s.arg(staffCode, kToday);
        for (const auto &row : m_client->as(account).apiGet(list).json()[u"AllotSlots"_s].toArray()) {
            if (row[u"RS_Slot_Status"_s] == u"Yet To Start"_s)
                return row[u"RS_Slot_Id"_s].toInteger();
        }
        return -1;
    }

    // Read as the executive meera, since slot history is served to executives. The result is the
    // SlotHistory array, which is empty when the reply holds none.
    QJsonArray history(qint64 slot)
    {
        return m_client->as(u"meera"_s)
            .apiGet(u"/GetSlotHistory/?Slot_Id=%1"_s.arg(slot))
            .json()[u"SlotHistory"_s]
            .toArray();
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void init()
    {
        m_now = QDateTime(QDate(2025, 1, 5), QTime(10, 0));
        // Cleared so that nothing from the previous test's options survives before test_database
        // fills them in again.
        m_options = {};
        test_database::use(m_options, m_dir.filePath(u"audit.sqlite"_s));
        m_options.now = [this] { return m_now; };
        m_options.passwordIterations = 1000;
        m_service = std::make_unique<ReferenceService>(m_options);
        QVERIFY2(m_service->isReady(), qPrintable(m_service->errorString()));
        QVERIFY(m_service->listen(QHostAddress::LocalHost, 0));
        m_client = std::make_unique<ServiceClient>(m_service->port());
    }
    void cleanup()
    {
        m_client.reset();
        m_service.reset();
    }

    // One request of each audited kind, sent in the order the expected list follows row by row.
    // The clock never moves, so every row carries the same time.
    void everyKindIsOneRow()
    {
        QCOMPARE(m_client
                     ->apiPost(u"/ValidateUser"_s,
                               json({{u"Type"_s, u"T"_s}, {u"Uid"_s, u"anita"_s}, {u"Pwd"_s, u"wrong#1"_s}}))
                     .status,
                 401);
        // Only one "Signed in | S1" row is expected although the test switches to anita three
        // times, so as() reuses an account's session once it has one.
        m_client->as(u"anita"_s);
        // Sign-up runs with no token at all. lastIssuedOtp then reads the code the service issued
        // for that mobile.
        m_client->withToken({}).apiPost(u"/RegisterUser/?Mobile_No=9800000008&Type=E"_s);
        const QString code = m_service->lastIssuedOtp(u"9800000008"_s);
        // A code that differs from the issued one: 1111 when the issued code is 0000, otherwise
        // 0000.
        const QString wrongCode = code == u"0000"_s ? u"1111"_s : u"0000"_s;
        QCOMPARE(m_client->apiPost(u"/VerifyOTP/?Mobile_No=9800000008&Type=E&Otp="_s + wrongCode).status, 401);
        QCOMPARE(m_client->apiPost(u"/VerifyOTP/?Mobile_No=9800000008&Type=E&Otp="_s + code).status, 200);

        // anita's own slot is started and completed with the token that waitingSlotOf just set.
        const qint64 own = waitingSlotOf(u"anita"_s, u"S1"_s);
        QCOMPARE(m_client->apiPost(u"/SessionStart/?Id=%1&Type=T&UserId=S1"_s.arg(own)).status, 200);
        QCOMPARE(m_client->apiPost(u"/SessionCompleted/?Id=%1&Type=T&UserId=S1"_s.arg(own)).status, 200);
        // Signing in as rahul here yields the "Signed in | S2" row. meera then acts on rahul's
        // slot.
        const qint64 other = waitingSlotOf(u"rahul"_s, u"S2"_s);
        m_client->as(u"meera"_s);
        // Reason R1 appears in the row's detail as its text, "Patient unwell".
        QCOMPARE(
            m_client
                ->apiPost(u"/SessionCancelled"_s,
                          json(planning(u"S7"_s, other, {{u"Is_Adjustable"_s, u"No"_s}, {u"Reason_Id"_s, u"R1"_s}})))
                .status,
            200);
        QCOMPARE(m_client->apiPost(u"/ResumeCancelledSession"_s, json(planning(u"S7"_s, other))).status, 200);
        // The detail of a therapist change is the new therapist's name, here S3's.
        QCOMPARE(m_client
                     ->apiPost(u"/ChangeTherapist"_s,
                               json(planning(u"S7"_s, other, {{u"Staff_Code"_s, u"S3"_s}, {u"Reason_Id"_s, u"R3"_s}})))
                     .status,
                 200);
        // The detail joins the new slot time and therapist name with a comma.
        QCOMPARE(m_client
                     ->apiPost(
                         u"/SessionReschedule"_s,
                         json(planning(
                             u"S7"_s, other,
                             {{u"Slot_Time_Code"_s, u"ST9"_s}, {u"Staff_Code"_s, u"S3"_s}, {u"Reason_Id"_s, u"R2"_s}})))
                     .status,
                 200);
        // Leave_To is empty, and the expected detail gives 01/21/2025 at both ends of the half
        // day.
        QCOMPARE(m_client
                     ->apiPost(u"/ApplyLeaveByExecutive"_s,
                               json({{u"User_Type"_s, u"E"_s},
                                     {u"Staff_Code"_s, u"S7"_s},
                                     {u"No_Of_Days"_s, 0.5},
                                     {u"Leave_from"_s, u"01/21/2025"_s},
                                     {u"Leave_To"_s, u""_s},
                                     {u"Leave_Type"_s, u"Other"_s},
                                     {u"Reason"_s, u"Dentist"_s}}))
                     .status,
                 200);
        // Back to anita's existing session, so no new sign-in row is written.
        m_client->as(u"anita"_s);
        QCOMPARE(m_client
                     ->apiPost(u"/ApplyLeave"_s,
                               json({{u"Staff_Code"_s, u"S1"_s},
                                     {u"No_Of_Days"_s, 3.0},
                                     {u"Leave_from"_s, u"01/20/2025"_s},
                                     {u"Leave_To"_s, u"01/22/2025"_s},
                                     {u"Leave_Type"_s, u"Casual Leave"_s},
                                     {u"Reason"_s, u"Family"_s}}))
                     .status,
                 200);
        // A refusal by role is itself a row, naming the endpoint and the reason.
        QCOMPARE(m_client->apiGet(u"/GetAllReasons"_s).status, 403);
        // The detail records how many other sessions the password change ended, 0 here.
        QCOMPARE(m_client
                     ->apiPost(u"/ChangePassword"_s,
                               json({{u"Type"_s, u"T"_s},
                                     {u"Staff_Code"_s, u"S1"_s},
                                     {u"Old_Password"_s, u"Anita@123"_s},
                                     {u"New_Password"_s, u"Anita#2025"_s}}))
                     .status,
                 200);
        QCOMPARE(m_client->apiPost(u"/SignOut"_s).status, 200);
        // The token just signed out is refused and logged with no staff code, as is the following
        // request that carries no token.
        QCOMPARE(m_client->apiGet(u"/GetAllotedSlotDetails/?User_Id=S1&"_s + kToday).status, 401);
        QCOMPARE(m_client->withToken({}).apiGet(u"/GetAllReasons"_s).status, 401);

        // Every row must carry the unmoved clock and the loopback address, since the service
        // listens on LocalHost.
        const QList<AuditRow> rows = rowsOf(m_now.date());
        QStringList briefs;
        for (const AuditRow &row : rows) {
            briefs.append(brief(row));
            QCOMPARE(row.at, m_now);
            QCOMPARE(row.event.client, u"127.0.0.1"_s);
            // Never a password or a code (whose digits the mobile number may hold as well).
            const QString detail = QString(row.event.detail).remove(u"9800000008"_s);
            for (const QString &secret : {u"wrong#1"_s, u"Anita@123"_s, u"Anita#2025"_s, code, wrongCode})
                QVERIFY2(!detail.contains(secret), qPrintable(brief(row)));
        }
        const QStringList expected = {
            u"Sign-in refused |  | T |  |  | password, user name anita: Invalid user name or password"_s,
            u"Signed in | S1 | T |  |  | password"_s,
            u"Sign-in refused |  | E |  |  | one-time code, mobile 9800000008: Your OTP is wrong !"_s,
            u"Signed in | S8 | E |  |  | one-time code"_s,
            u"Started | S1 | T | slot |  | "_s,
            u"Completed | S1 | T | slot |  | "_s,
            u"Signed in | S2 | T |  |  | password"_s,
            u"Signed in | S7 | E |  |  | password"_s,
            u"Cancelled | S7 | E | slot |  | Patient unwell"_s,
            u"Resumed | S7 | E | slot |  | "_s,
            u"Therapist changed | S7 | E | slot |  | Priya Nair"_s,
            u"Rescheduled | S7 | E | slot |  | 04:00 PM - 04:45 PM, Priya Nair"_s,
            u"Leave applied | S7 | E |  | leave | Other, 0.5 days, 01/21/2025 to 01/21/2025"_s,
            u"Leave applied | S1 | T |  | leave | Casual Leave, 3 days, 01/20/2025 to 01/22/2025"_s,
            u"Not allowed | S1 | T |  |  | GetAllReasons: executives only"_s,
            u"Password changed | S1 | T |  |  | other sessions ended: 0"_s,
            u"Signed out | S1 | T |  |  | "_s,
            u"Token refused |  |  |  |  | GetAllotedSlotDetails: unknown or ended token"_s,
            u"Token refused |  |  |  |  | GetAllReasons: no token"_s,
        };
        QCOMPARE(briefs, expected);
        // Rows 4 and 8 are the Started and Cancelled rows. Their slot ids, which brief hides, must
        // be the slots acted on.
        QCOMPARE(rows.at(4).event.slotId, own);
        QCOMPARE(rows.at(8).event.slotId, other);
    }

    // Each act moves the clock a minute after its request, so accepted steps are a minute apart.
    // The refused step at 10:04 leaves a gap before 10:05.
    void slotHistoryOldestFirst()
    {
        // A waiting slot has no history yet, and the sign-ins made to reach it are not part of it.
        const qint64 slot = waitingSlotOf(u"anita"_s, u"S1"_s);
        QCOMPARE(history(slot), QJsonArray());
        // An empty body means a POST with its parameters in the query string and no body.
        auto act = [&](const QString &account, const QString &path, const QByteArray &body) {
            const int status = body.isEmpty() ? m_client->as(account).apiPost(path).status
                                              : m_client->as(account).apiPost(path, body).status;
            m_now = m_now.addSecs(60);
            return status;
        };
        // Moves the slot from S1 to S2, whose name becomes the detail.
        QCOMPARE(act(u"meera"_s, u"/ChangeTherapist"_s,
                     json(planning(u"S7"_s, slot, {{u"Staff_Code"_s, u"S2"_s}, {u"Reason_Id"_s, u"R3"_s}}))),
                 200);
        QCOMPARE(act(u"meera"_s, u"/SessionReschedule"_s,
                     json(planning(
                         u"S7"_s, slot,
                         {{u"Slot_Time_Code"_s, u"ST9"_s}, {u"Staff_Code"_s, u"S3"_s}, {u"Reason_Id"_s, u"R1"_s}}))),
                 200);
        // A second executive, S8, cancels, so the history shows who did each step as well as what
        // was done.
        QCOMPARE(act(u"arjun"_s, u"/SessionCancelled"_s,
                     json(planning(u"S8"_s, slot, {{u"Is_Adjustable"_s, u"Yes"_s}, {u"Reason_Id"_s, u"R1"_s}}))),
                 200);
        QCOMPARE(act(u"meera"_s, u"/ResumeCancelledSession"_s, json(planning(u"S7"_s, slot))), 200);
        // Refused ones are no part of it: anita's session is Priya's now.
        QCOMPARE(act(u"anita"_s, u"/SessionStart/?Id=%1&Type=T&UserId=S1"_s.arg(slot), {}), 403);
        // After the reschedule the slot belongs to S3, so S3 starts and completes it.
        QCOMPARE(act(u"priya"_s, u"/SessionStart/?Id=%1&Type=T&UserId=S3"_s.arg(slot), {}), 200);
        QCOMPARE(act(u"priya"_s, u"/SessionCompleted/?Id=%1&Type=T&UserId=S3"_s.arg(slot), {}), 200);

        // One expected entry as the service returns it, with the time written MM/dd/yyyy HH:mm:ss.
        auto entry = [](const char *at, const char *code, const char *name, const char *type, const char *action,
                        const char *detail) {
            return QJsonObject{
                {u"At"_s, QString::fromLatin1(at)},           {u"Staff_Code"_s, QString::fromLatin1(code)},
                {u"Staff_Name"_s, QString::fromLatin1(name)}, {u"User_Type"_s, QString::fromLatin1(type)},
                {u"Action"_s, QString::fromLatin1(action)},   {u"Detail"_s, QString::fromLatin1(detail)}};
        };
        const QJsonArray expected{
            entry("01/05/2025 10:00:00", "S7", "Meera Kapoor", "E", "Therapist changed", "Rahul Verma"),
            entry("01/05/2025 10:01:00", "S7", "Meera Kapoor", "E", "Rescheduled", "04:00 PM - 04:45 PM, Priya Nair"),
            entry("01/05/2025 10:02:00", "S8", "Arjun Rao", "E", "Cancelled", "Patient unwell"),
            entry("01/05/2025 10:03:00", "S7", "Meera Kapoor", "E", "Resumed", ""),
            entry("01/05/2025 10:05:00", "S3", "Priya Nair", "T", "Started", ""),
            entry("01/05/2025 10:06:00", "S3", "Priya Nair", "T", "Completed", ""),
        };
        QCOMPARE(history(slot), expected);
        // A slot id with no slot behind it gets 400 and this message, not an empty history.
        const HttpAnswer unknown = m_client->as(u"meera"_s).apiGet(u"/GetSlotHistory/?Slot_Id=999999"_s);
        QCOMPARE(unknown.status, 400);
        QCOMPARE(unknown.message(), u"Session not found"_s);
    }

    // Without the audit table the service cannot write its row. The 500 and the slot still waiting
    // show that the change was not kept either.
    void aChangeAndItsRowCommitTogether()
    {
        const qint64 slot = waitingSlotOf(u"anita"_s, u"S1"_s);
        // Without a place for its audit row, the change does not happen either.
        if (test_database::onPostgres()) {
            // On PostgreSQL the table is dropped through the test cluster's helper; otherwise
            // through a store opened on the same database.
            QVERIFY(test_database::execute(u"DROP TABLE audit_events"_s));
        } else {
            ServiceStore store;
            QVERIFY(store.open(*DatabaseTarget::parse(m_options.database), {}, false));
            store.connection().run(u"DROP TABLE audit_events"_s);
        }
        const HttpAnswer answer = m_client->apiPost(u"/SessionStart/?Id=%1&Type=T&UserId=S1"_s.arg(slot));
        QCOMPARE(answer.status, 500);
        // The same slot is still the first one Yet To Start. Reading it reuses anita's session, so
        // no audit row needs writing.
        QCOMPARE(waitingSlotOf(u"anita"_s, u"S1"_s), slot);
    }

    // Cells with a comma, quote or line break are quoted, with inner quotes doubled. A cell
    // starting with =, +, -, @, tab or carriage return gets a leading apostrophe and is also
    // quoted when it needs quoting anyway. A sign later in the text is left alone.
    void csvCell_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("cell");
        QTest::newRow("plain") << u"Patient unwell"_s << u"Patient unwell"_s;
        QTest::newRow("empty") << u""_s << u""_s;
        QTest::newRow("comma") << u"04:00 PM - 04:45 PM, Priya Nair"_s << u"\"04:00 PM - 04:45 PM, Priya Nair\""_s;
        QTest::newRow("quotes") << u"say \"hi\""_s << u"\"say \"\"hi\"\"\""_s;
        QTest::newRow("line break") << u"two\nlines"_s << u"\"two\nlines\""_s;
        QTest::newRow("formula") << u"=HYPERLINK(\"x\")"_s << u"\"'=HYPERLINK(\"\"x\"\")\""_s;
        QTest::newRow("plus") << u"+1"_s << u"'+1"_s;
        QTest::newRow("minus") << u"-1+2"_s << u"'-1+2"_s;
        QTest::newRow("at") << u"@SUM(A1)"_s << u"'@SUM(A1)"_s;
        QTest::newRow("tab") << u"\t=1"_s << u"'\t=1"_s;
        QTest::newRow("carriage return") << u"\r=1"_s << u"\"'\r=1\""_s;
        QTest::newRow("formula sign later") << u"a=1"_s << u"a=1"_s;
    }

    void csvCell()
    {
        QFETCH(QString, text);
        QFETCH(QString, cell);
        QCOMPARE(solvanta::service::audit_csv::cell(text), cell);
    }

    // Both edges of the day are tested: events at 23:59:59 the day before and at 00:00 the day
    // after are left out, and one at 23:59:59 on the day is kept.
    void csvOfTheDaysAsked()
    {
        // A sign-in the day before, three events on the day, a sign-in the day after.
        m_now = QDateTime(QDate(2025, 1, 4), QTime(23, 59, 59));
        m_client->as(u"anita"_s);
        m_now = QDateTime(QDate(2025, 1, 5), QTime(8, 30));
        // A refused sign-in whose user type starts with a formula sign and whose user name holds a
        // comma and quotes, so the exported row shows both the apostrophe and the quoting.
        QCOMPARE(m_client->withToken({})
                     .apiPost(u"/ValidateUser"_s,
                              json({{u"Type"_s, u"=1+1"_s}, {u"Uid"_s, u"x, \"y\""_s}, {u"Pwd"_s, u"p"_s}}))
                     .status,
                 400);
        // Reuses anita's session from the day before, so no row is added on the day.
        const qint64 slot = waitingSlotOf(u"anita"_s, u"S1"_s);
        m_now = QDateTime(QDate(2025, 1, 5), QTime(23, 59, 59));
        // meera signs in and cancels in the last second of the day. Reason R4 appears as "Family
        // emergency".
        QCOMPARE(m_client->as(u"meera"_s)
                     .apiPost(u"/SessionCancelled"_s,
                              json(planning(u"S7"_s, slot, {{u"Is_Adjustable"_s, u"No"_s}, {u"Reason_Id"_s, u"R4"_s}})))
                     .status,
                 200);
        m_now = QDateTime(QDate(2025, 1, 6), QTime(0, 0));
        m_client->as(u"rahul"_s);

        const QString file = m_dir.filePath(u"audit.csv"_s);
        // The from and to dates sit at indices 5 and 7, which the loop below overwrites by index.
        QStringList arguments{u"--db"_s,   m_options.database, u"--audit-csv"_s, file,
                              u"--from"_s, u"2025-01-05"_s,    u"--to"_s,        u"2025-01-05"_s};
        // PostgreSQL needs the cluster's password file.
        if (test_database::onPostgres())
            arguments << u"--db-password-file"_s << test_database::clusterFolder() + u"/password"_s;
        QProcess process;
        // The export runs the service binary as a separate process that reads the database the
        // service wrote.
        process.start(QStringLiteral(SOLVANTA_SERVICE_BINARY), arguments);
        QVERIFY(process.waitForFinished(60000));
        QVERIFY2(process.exitCode() == 0, process.readAllStandardError().constData());
        QFile csv(file);
        QVERIFY(csv.open(QIODevice::ReadOnly));
        // The file must be readable by neither group nor others.
        QCOMPARE(csv.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), QFileDevice::Permissions());
        // The header comes first, lines end in CRLF, times are written yyyy-MM-dd HH:mm:ss, and
        // the cancellation carries the real slot id.
        const QByteArray expected =
            "At,Staff_Code,User_Type,Action,Slot_Id,Leave_Id,Detail,Client_Address\r\n"
            "2025-01-05 08:30:00,,'=1+1,Sign-in refused,,,\"password, user name x, \"\"y\"\": User type must be T or "
            "E\",127.0.0.1\r\n"
            "2025-01-05 23:59:59,S7,E,Signed in,,,password,127.0.0.1\r\n"
            "2025-01-05 23:59:59,S7,E,Cancelled," +
            QByteArray::number(slot) + ",,Family emergency,127.0.0.1\r\n";
        QCOMPARE(csv.readAll(), expected);

        // A range whose start falls after its end, and dates written MM/dd/yyyy, both end the
        // process with code 2 and the same message.
        for (const QStringList &dates :
             {QStringList{u"2025-01-06"_s, u"2025-01-05"_s}, QStringList{u"01/05/2025"_s, u"01/05/2025"_s}}) {
            arguments[5] = dates.at(0);
            arguments[7] = dates.at(1);
            process.start(QStringLiteral(SOLVANTA_SERVICE_BINARY), arguments);
            QVERIFY(process.waitForFinished(60000));
            QCOMPARE(process.exitCode(), 2);
            QVERIFY(process.readAllStandardError().contains("--audit-csv needs --from and --to"));
        }
    }
};

SOLVANTA_GUILESS_TEST(TestServiceAudit)
#include "tst_service_audit.moc"

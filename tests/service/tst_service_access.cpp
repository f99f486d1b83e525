// Who may call what, as one table: each endpoint asked by a therapist and by an executive,
// naming themselves or someone else, with a live token and without one (or with one that no
// longer holds), and the status each gets.

#include "reference_service.h"
#include "service_client.h"
#include "test_database.h"
#include "test_main.h"

#include <QJsonArray>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;
using solvanta::service::ReferenceService;
using solvanta::service::ServiceOptions;

namespace {

// An endpoint's request with the places a case fills in: {code} and {type} for the staff member
// the request names, {password} for that member's password, {slot} for the slot it acts on.
struct Probe {
    // Name that table rows and probe() look a probe up by. It must match the row's endpoint text
    // exactly, or probe() ends the run.
    const char *endpoint;
    const char *method;
    // Path below the /Api/MApp_ServicesApi prefix that table() puts in front of it. Its
    // placeholders are filled by table()'s fill.
    const char *path;
    // JSON body template, or nullptr for a request with no body, which table() sends as an empty
    // QByteArray.
    const char *body;
};

// One probe per endpoint under test. The no-token rows in table_data are generated from this
// array, so an entry added here also gets a 401 case without a row of its own.
const Probe kProbes[] = {
    {"GetAllotedSlotDetails", "GET", "/GetAllotedSlotDetails/?User_Id={code}&Session_Status=A&Session_Date=01/05/2025",
     nullptr},
    {"SessionStart", "POST", "/SessionStart/?Id={slot}&Type={type}&UserId={code}", nullptr},
    {"SessionCompleted", "POST", "/SessionCompleted/?Id={slot}&Type={type}&UserId={code}", nullptr},
    {"GetSessionSummaryReport", "GET", "/GetSessionSummaryReport/?Month=CM&User_Id={code}", nullptr},
    {"GetSessionDetailReport", "GET", "/GetSessionDetailReport/?Month=LM&User_Id={code}", nullptr},
    {"ApplyLeave", "POST", "/ApplyLeave",
     R"({"Staff_Code":"{code}","No_Of_Days":1.0,"Leave_from":"01/20/2025","Leave_To":"","Leave_Type":"Other","Reason":"x"})"},
    {"GetAppliedLeaveDetails", "GET", "/GetAppliedLeaveDetails/?User_Id={code}&From_Date=01/01/2025&To_Date=01/31/2025",
     nullptr},
    {"GetAllotedSlotDetailsForAllTherapist", "GET",
     "/GetAllotedSlotDetailsForAllTherapist/?Session_Status=A&Session_Date=01/05/2025", nullptr},
    {"GetAllReasons", "GET", "/GetAllReasons", nullptr},
    {"GetAllTherapist", "GET", "/GetAllTherapist", nullptr},
    {"GetAllSlotTimes", "GET", "/GetAllSlotTimes", nullptr},
    {"SessionCancelled", "POST", "/SessionCancelled",
     R"({"User_Type":"{type}","User_Id":"{code}","Slot_Id":{slot},"Is_Adjustable":"No","Reason_Id":"R1"})"},
    {"ChangeTherapist", "POST", "/ChangeTherapist",
     R"({"User_Type":"{type}","User_Id":"{code}","Slot_Id":{slot},"Staff_Code":"S3","Reason_Id":"R1"})"},
    {"SessionReschedule", "POST", "/SessionReschedule",
     R"({"User_Type":"{type}","User_Id":"{code}","Slot_Id":{slot},"Slot_Time_Code":"ST9","Staff_Code":"S3","Reason_Id":"R1"})"},
    {"ResumeCancelledSession", "POST", "/ResumeCancelledSession",
     R"({"User_Type":"{type}","User_Id":"{code}","Slot_Id":{slot}})"},
    {"GetNextDayAllotedSlots", "GET", "/GetNextDayAllotedSlots/?Session_Date=01/06/2025", nullptr},
    {"ApplyLeaveByExecutive", "POST", "/ApplyLeaveByExecutive",
     R"({"User_Type":"{type}","Staff_Code":"{code}","No_Of_Days":1.0,"Leave_from":"01/20/2025","Leave_To":"","Leave_Type":"Other","Reason":"x"})"},
    {"ChangePassword", "POST", "/ChangePassword",
     R"({"Type":"{type}","Staff_Code":"{code}","Old_Password":"{password}","New_Password":"Better#2025"})"},
    {"GetSlotHistory", "GET", "/GetSlotHistory/?Slot_Id={slot}", nullptr},
    {"SignOut", "POST", "/SignOut", nullptr},
};

// Linear search by endpoint name. An unknown name ends the process through qFatal, so a misspelled
// row in table_data stops the run instead of sending some other request.
const Probe &probe(const QString &endpoint)
{
    for (const Probe &p : kProbes) {
        if (endpoint == QLatin1String(p.endpoint))
            return p;
    }
    qFatal("no probe for %s", qPrintable(endpoint));
}

// Same lookup over kDemoAccounts by staff code. table() uses it for the caller, to sign in by user
// name, and for the staff member the request names.
const DemoAccount &account(const QString &staffCode)
{
    for (const DemoAccount &a : kDemoAccounts) {
        if (staffCode == QLatin1String(a.staffCode))
            return a;
    }
    qFatal("no demo account %s", qPrintable(staffCode));
}

} // namespace

// Each data row of table gets a fresh service and client from init, so a slot started, a token
// signed out or a password changed in one case does not carry into the next.
class TestServiceAccess : public QObject
{
    Q_OBJECT

    QDateTime m_now{QDate(2025, 1, 5), QTime(10, 0)};
    std::unique_ptr<ReferenceService> m_service;
    // as() switches which account's token this client sends, and slotFor makes that switch too,
    // not only table().
    std::unique_ptr<ServiceClient> m_client;

    // Signs in as the account and reads the list the query names. Returns the RS_Slot_Id of the
    // first row whose RS_Slot_Status equals status, or -1 when no row matches or the list is
    // empty.
    qint64 firstSlot(const QString &account, const QString &query, const QString &status)
    {
        for (const auto &row : m_client->as(account).apiGet(query).json()[u"AllotSlots"_s].toArray()) {
            if (row[u"RS_Slot_Status"_s] == status)
                return row[u"RS_Slot_Id"_s].toInteger();
        }
        return -1;
    }

    // The slot a case acts on: a waiting one of the caller's, or (as "another's slot") of another
    // therapist; for a completion a started one, for a resumption a cancelled one.
    qint64 slotFor(const QString &endpoint, const QString &target)
    {
        const QString today = u"Session_Status=A&Session_Date=01/05/2025"_s;
        // Slots come from anita's list (S1) in every case except "another's slot", which takes
        // rahul's (S2). Executive cases therefore also act on a therapist's slot.
        const QString owner = target == u"another's slot"_s ? u"rahul"_s : u"anita"_s;
        // A resumption needs a cancelled slot, so it is taken from the all-therapists list, read
        // as the executive meera with Session_Status=D, rather than from a waiting list.
        if (endpoint == u"ResumeCancelledSession"_s)
            return firstSlot(u"meera"_s,
                             u"/GetAllotedSlotDetailsForAllTherapist/?Session_Status=D&Session_Date=01/05/2025"_s,
                             u"Cancelled"_s);
        // The staff code in the query must be the owner's own, S1 for anita and S2 for rahul,
        // because a therapist asking for someone else's list is refused.
        const qint64 id = firstSlot(
            owner, u"/GetAllotedSlotDetails/?User_Id=%1&%2"_s.arg(owner == u"anita"_s ? u"S1"_s : u"S2"_s, today),
            u"Yet To Start"_s);
        // Completion needs a started session, so the owner starts the slot first. That request's
        // status is not checked here, only the later SessionCompleted's.
        if (endpoint == u"SessionCompleted"_s)
            m_client->as(owner).apiPost(
                u"/SessionStart/?Id=%1&Type=T&UserId=%2"_s.arg(id).arg(owner == u"anita"_s ? u"S1"_s : u"S2"_s));
        return id;
    }

private Q_SLOTS:
    // The clock starts at 10:00 on 01/05/2025, the Session_Date the probes use.
    void init()
    {
        // Set again because the "expired" case moves m_now twelve hours forward.
        m_now = QDateTime(QDate(2025, 1, 5), QTime(10, 0));
        ServiceOptions options;
        test_database::use(options);
        // The service asks this lambda for the time, so a later change to m_now is seen by the
        // next request without rebuilding the service.
        options.now = [this] { return m_now; };
        options.passwordIterations = 1000;
        m_service = std::make_unique<ReferenceService>(options);
        QVERIFY2(m_service->isReady(), qPrintable(m_service->errorString()));
        // Port 0 lets the system pick a free port, which the client then reads back from the
        // service.
        QVERIFY(m_service->listen(QHostAddress::LocalHost, 0));
        m_client = std::make_unique<ServiceClient>(m_service->port());
    }
    void cleanup()
    {
        m_client.reset();
        m_service.reset();
    }

    // One row per case, named from its four texts, for example "SessionStart, S1, other, live
    // token". table() turns those texts into a request.
    void table_data()
    {
        QTest::addColumn<QString>("endpoint");
        QTest::addColumn<QString>("caller"); // the staff code whose token is sent
        QTest::addColumn<QString>("target"); // whom the request names: "own", "other", "everyone", "another's slot"
        QTest::addColumn<QString>(
            "token"); // "live", "none", "unknown", "expired", "signed out", "bearer in lower case"
        QTest::addColumn<int>("status");
        auto row = [](const char *endpoint, const char *caller, const char *target, const char *token, int status) {
            QTest::addRow("%s, %s, %s, %s token", endpoint, caller, target, token)
                << QString::fromLatin1(endpoint) << QString::fromLatin1(caller) << QString::fromLatin1(target)
                << QString::fromLatin1(token) << status;
        };
        // A therapist (S1): their own lists, sessions, figures, leave and password.
        row("GetAllotedSlotDetails", "S1", "own", "live", 200);
        // For S1, "other" names S2; table() makes that choice.
        row("GetAllotedSlotDetails", "S1", "other", "live", 403);
        row("SessionStart", "S1", "own", "live", 200);
        row("SessionStart", "S1", "other", "live", 403);
        // S1 names themselves, but slotFor hands them a slot from S2's list.
        row("SessionStart", "S1", "another's slot", "live", 403);
        row("SessionCompleted", "S1", "own", "live", 200);
        row("SessionCompleted", "S1", "another's slot", "live", 403);
        row("GetSessionSummaryReport", "S1", "own", "live", 200);
        row("GetSessionSummaryReport", "S1", "other", "live", 403);
        row("GetSessionDetailReport", "S1", "own", "live", 200);
        row("GetSessionDetailReport", "S1", "other", "live", 403);
        row("ApplyLeave", "S1", "own", "live", 200);
        row("ApplyLeave", "S1", "other", "live", 403);
        row("GetAppliedLeaveDetails", "S1", "own", "live", 200);
        row("GetAppliedLeaveDetails", "S1", "other", "live", 403);
        // "everyone" drops the User_Id parameter and so asks for every staff member's leave, which
        // is refused to a therapist.
        row("GetAppliedLeaveDetails", "S1", "everyone", "live", 403);
        row("GetAllotedSlotDetailsForAllTherapist", "S1", "everyone", "live", 403);
        row("ChangePassword", "S1", "own", "live", 200);
        row("ChangePassword", "S1", "other", "live", 403);
        row("SignOut", "S1", "own", "live", 200);
        // ... and nothing of the executives'.
        row("GetAllReasons", "S1", "everyone", "live", 403);
        row("GetAllTherapist", "S1", "everyone", "live", 403);
        row("GetAllSlotTimes", "S1", "everyone", "live", 403);
        // The body names S1 and one of S1's own slots. It is refused because cancelling is an
        // executive's action, not because of whose slot it is.
        row("SessionCancelled", "S1", "own", "live", 403);
        row("ChangeTherapist", "S1", "own", "live", 403);
        row("SessionReschedule", "S1", "own", "live", 403);
        row("ResumeCancelledSession", "S1", "own", "live", 403);
        row("GetNextDayAllotedSlots", "S1", "everyone", "live", 403);
        row("ApplyLeaveByExecutive", "S1", "own", "live", 403);
        row("GetSlotHistory", "S1", "everyone", "live", 403);

        // An executive (S7): what the executive's screens do, as themselves only.
        row("GetAllotedSlotDetails", "S7", "own", "live", 200); // the dashboard loads the executive's own lists
        // For S7, "other" names S8, the other executive.
        row("GetAllotedSlotDetails", "S7", "other", "live", 403);
        row("SessionStart", "S7", "own", "live", 200);
        row("SessionStart", "S7", "other", "live", 403);
        row("SessionCompleted", "S7", "own", "live", 200);
        row("SessionCompleted", "S7", "other", "live", 403);
        // The therapist's report and leave form are refused to an executive even when naming
        // themselves.
        row("GetSessionSummaryReport", "S7", "own", "live", 403);
        row("ApplyLeave", "S7", "own", "live", 403);
        row("GetAppliedLeaveDetails", "S7", "everyone", "live", 200);
        row("GetAppliedLeaveDetails", "S7", "own", "live", 200);
        row("GetAppliedLeaveDetails", "S7", "other", "live", 403);
        row("GetAllotedSlotDetailsForAllTherapist", "S7", "everyone", "live", 200);
        row("GetAllReasons", "S7", "everyone", "live", 200);
        row("GetAllTherapist", "S7", "everyone", "live", 200);
        row("GetAllSlotTimes", "S7", "everyone", "live", 200);
        // Each of the four planning actions gets a pair of rows: served when the executive names
        // themselves, refused when naming S8.
        for (const char *planning :
             {"SessionCancelled", "ChangeTherapist", "SessionReschedule", "ResumeCancelledSession"}) {
            row(planning, "S7", "own", "live", 200);
            row(planning, "S7", "other", "live", 403);
        }
        row("GetNextDayAllotedSlots", "S7", "everyone", "live", 200);
        row("ApplyLeaveByExecutive", "S7", "own", "live", 200);
        row("ApplyLeaveByExecutive", "S7", "other", "live", 403);
        row("ChangePassword", "S7", "own", "live", 200);
        row("ChangePassword", "S7", "other", "live", 403);
        row("GetSlotHistory", "S7", "everyone", "live", 200);
        row("SignOut", "S7", "own", "live", 200);

        // Without a live token nothing but signing in is served.
        for (const Probe &p : kProbes)
            row(p.endpoint, "S7", "own", "none", 401);
        // Each way a token can stop holding is tried on one therapist endpoint and one executive
        // endpoint, and every one of them is answered with 401.
        for (const char *token : {"unknown", "expired", "signed out"}) {
            row("GetAllotedSlotDetails", "S1", "own", token, 401);
            row("SessionCancelled", "S7", "own", token, 401);
        }
        // These differ from a live request only in the case of the scheme name, and both are
        // served.
        row("GetAllotedSlotDetails", "S1", "own", "bearer in lower case", 200);
        row("SessionCancelled", "S7", "own", "bearer in lower case", 200);
    }

    void table()
    {
        QFETCH(QString, endpoint);
        QFETCH(QString, caller);
        QFETCH(QString, target);
        QFETCH(QString, token);
        QFETCH(int, status);
        const Probe &p = probe(endpoint);
        // Only S1 and S7 appear as callers, so any caller other than S1 is handled as the
        // executive.
        const bool therapist = caller == u"S1"_s;
        // "other" picks a colleague of the same kind, S2 for the therapist and S8 for the
        // executive. Every other target names the caller.
        const DemoAccount &named = account(target == u"other"_s ? (therapist ? u"S2"_s : u"S8"_s) : caller);
        auto fill = [&](QString text) {
            // With "everyone" the User_Id pair and its ampersand go, so
            // /GetAppliedLeaveDetails/?User_Id={code}&From_Date=… becomes
            // /GetAppliedLeaveDetails/?From_Date=…. Paths without that text stay as they are.
            if (target == u"everyone"_s)
                text.remove(u"User_Id={code}&"_s);
            // slotFor runs on every fill, even when the text holds no {slot}, so for a probe with
            // a body it runs twice. The slot is written as a bare number, matching the unquoted
            // Slot_Id in the bodies.
            return text.replace(u"{code}"_s, QLatin1String(named.staffCode))
                .replace(u"{type}"_s, QLatin1String(named.userType))
                .replace(u"{password}"_s, QLatin1String(named.password))
                .replace(u"{slot}"_s, QString::number(slotFor(endpoint, target)));
        };
        // Path and body are built before the caller's token is set below, because slotFor signs in
        // as other accounts and would leave the client sending their token.
        const QString path = fill(QString::fromLatin1(p.path));
        const QByteArray body = p.body ? fill(QString::fromLatin1(p.body)).toUtf8() : QByteArray();

        // Rows name callers by staff code, but accounts sign in by user name.
        const QString user = QLatin1String(account(caller).userName);
        if (token == u"unknown"_s) {
            // A token made of one repeated character, not one that a sign-in here handed out.
            m_client->withToken(QByteArray(43, 'A'));
        } else if (token == u"expired"_s) {
            // Signs in at the current time, then moves the clock twelve hours on, so the service
            // judges that same token at the later time.
            m_client->as(user);
            m_now = m_now.addSecs(qint64(12) * 3600);
        } else if (token == u"signed out"_s) {
            // The sign-out itself must succeed. The request below then still carries the token
            // that it ended.
            QCOMPARE(m_client->as(user).apiPost(u"/SignOut"_s).status, 200);
        } else if (token == u"bearer in lower case"_s) {
            // Replaces the usual header with a raw one whose scheme is written in lower case, in
            // front of a token from a real sign-in.
            m_client->withAuthorization("bearer " + m_client->as(user).token());
        } else {
            m_client->as(user);
        }
        // The "none" case signs in through the last branch above and then clears the token, so the
        // request goes out without one.
        if (token == u"none"_s)
            m_client->withToken({});

        const HttpAnswer answer = m_client->send(p.method, u"/Api/MApp_ServicesApi"_s + path, body);
        // On a mismatch the message shows the status received and the reply body.
        QVERIFY2(answer.status == status,
                 qPrintable(u"%1: %2"_s.arg(answer.status).arg(QString::fromUtf8(answer.body))));
        // A refusal by role and a refusal for a missing or dead token are told apart by these two
        // messages as well as by status.
        if (status == 403)
            QCOMPARE(answer.message(), u"Not allowed"_s);
        if (status == 401)
            QCOMPARE(answer.message(), u"Please sign in again"_s);
    }
};

SOLVANTA_GUILESS_TEST(TestServiceAccess)
#include "tst_service_access.moc"

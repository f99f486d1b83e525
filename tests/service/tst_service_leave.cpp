// The reference service's leave rules the app relies on beyond the general service tests: when
// an application counts as applied, which ranges find it, and who may use the executive form.

#include "reference_service.h"
#include "service_client.h"
#include "test_database.h"
#include "test_main.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TstServiceLeave : public QObject
{
    Q_OBJECT

    std::unique_ptr<solvanta::service::ReferenceService> m_service;
    std::unique_ptr<ServiceClient> m_client;

    // Everyone's applications as an executive; one therapist's as that therapist.
    QJsonArray leaves(const QString &query)
    {
        // The account follows the query: User_Id S2 or S3 signs in as that therapist, anything
        // else as the executive, so a query without User_Id lists everyone's applications.
        const QString account = query.contains(u"User_Id=S2"_s) ? u"rahul"_s
            : query.contains(u"User_Id=S3"_s)                   ? u"priya"_s
                                                                : u"meera"_s;
        // A missing LeaveDtls yields an empty array.
        return m_client->as(account)
            .apiGet(u"/GetAppliedLeaveDetails/?"_s + query)
            .json()
            .object()
            .value(u"LeaveDtls"_s)
            .toArray();
    }

private Q_SLOTS:
    // Each test function gets a new service and client, dropped again in cleanup, client first.
    void init()
    {
        solvanta::service::ServiceOptions options;
        test_database::use(options);
        // A day far from the seeded history, so only this test's applications are in range.
        options.now = [] { return QDateTime(QDate(2026, 3, 10), QTime(9, 30)); };
        options.passwordIterations = 1000;
        m_service = std::make_unique<solvanta::service::ReferenceService>(options);
        QVERIFY(m_service->listen(QHostAddress::LocalHost, 0));
        m_client = std::make_unique<ServiceClient>(m_service->port());
    }
    void cleanup()
    {
        m_client.reset();
        m_service.reset();
    }

    void applicationsAreFoundByOverlappingRanges()
    {
        const auto answer =
            m_client->as(u"rahul"_s)
                .apiPost(
                    u"/ApplyLeave"_s,
                    R"({"Staff_Code":"S2","No_Of_Days":3.0,"Leave_from":"06/10/2026","Leave_To":"06/12/2026","Leave_Type":"Medical Leave","Reason":"Surgery"})"_ba);
        QCOMPARE(answer.status, 200);

        // The leave covers three days; a range starting on its last day still finds it, so ranges
        // match on overlap, end days included.
        const QJsonArray mine = leaves(u"User_Id=S2&From_Date=06/12/2026&To_Date=06/20/2026"_s);
        QCOMPARE(mine.size(), 1);
        // The applied-on day is the injected clock's day, not the leave's first day.
        QCOMPARE(mine.at(0)[u"Leave_Applied_On"_s].toString(), u"03/10/2026"_s);
        QCOMPARE(mine.at(0)[u"Leave_Status"_s].toString(), u"Pending"_s);
        QCOMPARE(mine.at(0)[u"Staff_Name"_s].toString(), u"Rahul Verma"_s);
        // A range ending on the leave's first day also finds it.
        QCOMPARE(leaves(u"User_Id=S2&From_Date=06/01/2026&To_Date=06/10/2026"_s).size(), 1);
        // A one-day range inside the leave finds it in the executive's list.
        QCOMPARE(leaves(u"From_Date=06/11/2026&To_Date=06/11/2026"_s).size(), 1);
        // Ranges starting after the last day or ending before the first day find nothing.
        QCOMPARE(leaves(u"From_Date=06/13/2026&To_Date=06/30/2026"_s).size(), 0);
        QCOMPARE(leaves(u"From_Date=06/01/2026&To_Date=06/09/2026"_s).size(), 0);
        // Another therapist's list does not include it.
        QCOMPARE(leaves(u"User_Id=S3&From_Date=06/01/2026&To_Date=06/30/2026"_s).size(), 0);
    }

    // Each row is a request that must be refused with the given status; a row with an empty body
    // is sent as a GET.
    void refusals_data()
    {
        QTest::addColumn<QString>("request");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("account");
        QTest::addColumn<int>("status");
        QTest::newRow("therapist's code claimed as an executive")
            << u"/ApplyLeaveByExecutive"_s
            << R"({"User_Type":"E","Staff_Code":"S1","No_Of_Days":1.0,"Leave_from":"06/10/2026","Leave_To":"","Leave_Type":"Other","Reason":"x"})"_ba
            << u"anita"_s << 403;
        QTest::newRow("executive form without a user type")
            << u"/ApplyLeaveByExecutive"_s
            << R"({"Staff_Code":"S7","No_Of_Days":1.0,"Leave_from":"06/10/2026","Leave_To":"","Leave_Type":"Other","Reason":"x"})"_ba
            << u"meera"_s << 400;
        QTest::newRow("unreadable From date of a long leave")
            << u"/ApplyLeave"_s
            << R"({"Staff_Code":"S1","No_Of_Days":2.0,"Leave_from":"","Leave_To":"06/11/2026","Leave_Type":"Other","Reason":"x"})"_ba
            << u"anita"_s << 400;
        // Month 13 makes the From date unreadable.
        QTest::newRow("list with an unreadable date")
            << u"/GetAppliedLeaveDetails/?From_Date=13/01/2026&To_Date=06/11/2026"_s << QByteArray() << u"meera"_s
            << 400;
    }
    void refusals()
    {
        QFETCH(QString, request);
        QFETCH(QByteArray, body);
        QFETCH(QString, account);
        QFETCH(int, status);
        // The whole year's applications, read as the executive before and after, must be unchanged
        // by a refusal.
        const QString year = u"From_Date=01/01/2026&To_Date=12/31/2026"_s;
        const QJsonArray before = leaves(year);
        m_client->as(account);
        const HttpAnswer answer = body.isEmpty() ? m_client->apiGet(request) : m_client->apiPost(request, body);
        QCOMPARE(answer.status, status);
        // Every refusal carries a message.
        QVERIFY(!answer.message().isEmpty());
        QCOMPARE(leaves(year), before);
    }
};

SOLVANTA_GUILESS_TEST(TstServiceLeave)
#include "tst_service_leave.moc"

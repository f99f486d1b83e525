// The reference service's password change beyond the demo therapist: lengths counted in UTF-16
// code units as the app counts them, an executive's own change, a user type that does not fit
// the staff code and nobody changing another's password.

#include "reference_service.h"
#include "service_client.h"
#include "test_database.h"
#include "test_main.h"

#include <QJsonObject>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;
using solvanta::service::ReferenceService;
using solvanta::service::ServiceOptions;

class TestServicePassword : public QObject
{
    Q_OBJECT

    std::unique_ptr<ReferenceService> m_service;
    std::unique_ptr<ServiceClient> m_client;

    static QByteArray json(const QJsonObject &object) { return QJsonDocument(object).toJson(QJsonDocument::Compact); }

    // As `account`, naming the staff member given.
    HttpAnswer change(const QString &account, const QString &type, const QString &staffCode, const QString &oldPassword,
                      const QString &newPassword)
    {
        // The signed-in account and the staff code in the body are set separately, so a test can
        // name someone other than the signer.
        return m_client->as(account).apiPost(u"/ChangePassword"_s,
                                             json({{u"Type"_s, type},
                                                   {u"Staff_Code"_s, staffCode},
                                                   {u"Old_Password"_s, oldPassword},
                                                   {u"New_Password"_s, newPassword}}));
    }
    // Returns only the HTTP status of the sign-in: 200 when the password is accepted, 401 when it
    // is wrong.
    int signIn(const QString &type, const QString &uid, const QString &password)
    {
        return m_client->apiPost(u"/ValidateUser"_s, json({{u"Type"_s, type}, {u"Uid"_s, uid}, {u"Pwd"_s, password}}))
            .status;
    }

private Q_SLOTS:
    // Each test function gets a new service on the test database with a fixed clock, so a password
    // changed in one test does not carry over to the next.
    void init()
    {
        ServiceOptions options;
        test_database::use(options);
        options.now = [] { return QDateTime(QDate(2025, 1, 5), QTime(10, 0)); };
        options.passwordIterations = 1000;
        m_service = std::make_unique<ReferenceService>(options);
        QVERIFY2(m_service->isReady(), qPrintable(m_service->errorString()));
        QVERIFY(m_service->listen(QHostAddress::LocalHost, 0));
        m_client = std::make_unique<ServiceClient>(m_service->port());
    }
    void cleanup()
    {
        m_client.reset();
        m_service.reset();
    }

    void lengthInCodeUnits_data()
    {
        QTest::addColumn<QString>("newPassword");
        QTest::addColumn<int>("status");
        // The emoji is a surrogate pair, two UTF-16 units, so four more characters make six units
        // and pass, three make five and fail; counted in code points, both would be too short,
        // five and four.
        QTest::newRow("an emoji and four: six units") << u"\U0001F600ab#c"_s << 200;
        QTest::newRow("an emoji and three: five units") << u"\U0001F600a#c"_s << 400;
    }
    void lengthInCodeUnits()
    {
        QFETCH(QString, newPassword);
        QFETCH(int, status);
        const HttpAnswer answer = change(u"priya"_s, u"T"_s, u"S3"_s, u"Priya@123"_s, newPassword);
        QCOMPARE(answer.status, status);
        // On success the new password signs in and the old one is refused; on refusal the old one
        // still works.
        if (status == 200) {
            QCOMPARE(signIn(u"T"_s, u"priya"_s, newPassword), 200);
            QCOMPARE(signIn(u"T"_s, u"priya"_s, u"Priya@123"_s), 401);
        } else {
            QCOMPARE(answer.message(), u"Password must be at least 6 digits long"_s);
            QCOMPARE(signIn(u"T"_s, u"priya"_s, u"Priya@123"_s), 200);
        }
    }

    void executiveChangesTheirOwn()
    {
        // An executive type with the executive's own code is allowed, and only the new password
        // signs in afterwards.
        QCOMPARE(change(u"arjun"_s, u"E"_s, u"S8"_s, u"Arjun@123"_s, u"Arjun#2025"_s).status, 200);
        QCOMPARE(signIn(u"E"_s, u"arjun"_s, u"Arjun#2025"_s), 200);
        QCOMPARE(signIn(u"E"_s, u"arjun"_s, u"Arjun@123"_s), 401);
    }

    void userTypeMustFitTheStaffCode()
    {
        // Type T with an executive's staff code is refused with 403, and the old password still
        // signs in.
        const HttpAnswer answer = change(u"arjun"_s, u"T"_s, u"S8"_s, u"Arjun@123"_s, u"Arjun#2025"_s);
        QCOMPARE(answer.status, 403);
        QCOMPARE(answer.message(), u"Not allowed"_s);
        QCOMPARE(signIn(u"E"_s, u"arjun"_s, u"Arjun@123"_s), 200);
    }

    void nobodyChangesAnothersPassword()
    {
        // Meera knows Arjun's password, and still cannot change it.
        const HttpAnswer answer = change(u"meera"_s, u"E"_s, u"S8"_s, u"Arjun@123"_s, u"Arjun#2025"_s);
        // Refused with 403 even with the right old password, and the owner's password still works.
        QCOMPARE(answer.status, 403);
        QCOMPARE(signIn(u"E"_s, u"arjun"_s, u"Arjun@123"_s), 200);
    }
};

SOLVANTA_GUILESS_TEST(TestServicePassword)
#include "tst_service_password.moc"

// Signing in through the screens against the reference service, both ways, with its demo accounts.

#include "app_fixture.h"
#include "reference_service.h"
#include "test_main.h"

#include <QQuickStyle>

using namespace solvanta;
using namespace solvanta::testing;

// Each test gets a fresh reference service on an in-memory database and drives the real app
// against it through its screens, so no account state or issued code carries over from one test to
// the next.
class TstAuthE2e : public QObject
{
    Q_OBJECT

    std::unique_ptr<service::ReferenceService> m_service;
    // Created only in start(), after init() has the service listening, because the app's base URL
    // needs the port the service was given.
    std::unique_ptr<AppFixture> m_app;

    void start()
    {
        // The service path sits on whatever local port the service picked in init().
        m_app = std::make_unique<AppFixture>(
            QStringLiteral("http://127.0.0.1:%1/Api/MApp_ServicesApi").arg(m_service->port()));
        QVERIFY(m_app->start());
        // Every test begins from the user-type screen, so clicks on its buttons are only safe once
        // it is shown.
        QVERIFY(m_app->waitForPage(QStringLiteral("UserTypeScreen")));
    }

private Q_SLOTS:
    void initTestCase() { QQuickStyle::setStyle(QStringLiteral("Material")); }
    void init()
    {
        service::ServiceOptions options;
        options.database = QStringLiteral(":memory:");
        options.reset = true;
        // A fixed clock gives the service the same time on every run, so anything it derives from
        // the date or time repeats exactly.
        options.now = [] { return QDateTime(QDate(2025, 1, 5), QTime(10, 0)); };
        // A low iteration count keeps each password check in the service quick enough for a test.
        options.passwordIterations = 1000;
        m_service = std::make_unique<service::ReferenceService>(options);
        QVERIFY2(m_service->isReady(), qPrintable(m_service->errorString()));
        // Port 0 asks the system for any free local port; port() later reports the one chosen.
        QVERIFY(m_service->listen(QHostAddress::LocalHost, 0));
    }
    void cleanup()
    {
        // The app is released before the service it talks to.
        m_app.reset();
        m_service.reset();
    }

    void therapistSignsInWithPassword()
    {
        start();
        QVERIFY(m_app->click(QStringLiteral("therapistButton")));
        QVERIFY(m_app->waitForPage(QStringLiteral("LoginScreen")));

        // A wrong password comes first: the service's refusal must reach the snack bar while the
        // login screen stays.
        m_app->typeInto(m_app->input(QStringLiteral("userNameField")), QStringLiteral("anita"));
        m_app->typeInto(m_app->input(QStringLiteral("passwordField")), QStringLiteral("Wrong@123"));
        QVERIFY(m_app->click(QStringLiteral("signinButton")));
        QTRY_COMPARE(m_app->snackBar(), QStringLiteral("Invalid user name or password"));
        QCOMPARE(m_app->page(), QStringLiteral("LoginScreen"));
        // Feedback from the failed attempt is cleared so later checks only see what the second
        // attempt produces.
        m_app->clearFeedback();

        auto *password = m_app->input(QStringLiteral("passwordField"));
        // The wrong password has nine characters, so nine erasures empty the field before the
        // right one is typed.
        m_app->erase(password, 9);
        m_app->typeInto(password, QStringLiteral("Anita@123"));
        QVERIFY(m_app->click(QStringLiteral("signinButton")));
        // Success leaves the dashboard as the only route on the stack, with nothing to go back to.
        QTRY_COMPARE(m_app->stack(), QStringList{"DashboardRoute"});
        const auto user = m_app->storedUser();
        QVERIFY(user && user->isLogin);
        // T comes from the therapist button, while S1 is the staff code of the demo account.
        QCOMPARE(user->userType, QStringLiteral("T"));
        QCOMPARE(user->staffCode, QStringLiteral("S1"));
    }

    void executiveSignsInWithMobileNumberAndCode()
    {
        start();
        QVERIFY(m_app->click(QStringLiteral("executiveButton")));
        QVERIFY(m_app->waitForPage(QStringLiteral("LoginScreen")));
        QVERIFY(m_app->click(QStringLiteral("mobileNumberButton")));
        QVERIFY(m_app->waitForPage(QStringLiteral("MobileNumberScreen")));
        m_app->typeInto(m_app->onPage(QStringLiteral("mobileNumberField")), QStringLiteral("9800000007"));
        QVERIFY(m_app->click(QStringLiteral("sendOtpButton")));
        QVERIFY(m_app->waitForPage(QStringLiteral("VerifyOtpScreen")));

        // The test reads the code the service issued for this number, as the user would receive
        // it.
        const QString code = m_service->lastIssuedOtp(QStringLiteral("9800000007"));
        QCOMPARE(code.size(), 4);
        auto *input = m_app->onPage(QStringLiteral("otpField"))->findChild<QQuickItem *>(QStringLiteral("otpInput"));
        // A wrong code first: the service's answer shows and the screen stays.
        const QString wrong = code == QStringLiteral("0000") ? QStringLiteral("1111") : QStringLiteral("0000");
        m_app->typeInto(input, wrong);
        QVERIFY(m_app->click(QStringLiteral("verifyOtpButton")));
        QTRY_COMPARE(m_app->snackBar(), QStringLiteral("Your OTP is wrong !"));
        QCOMPARE(m_app->page(), QStringLiteral("VerifyOtpScreen"));

        // Four erasures remove the wrong four-digit code before the issued one is typed.
        m_app->erase(input, 4);
        m_app->typeInto(input, code);
        QVERIFY(m_app->click(QStringLiteral("verifyOtpButton")));
        QTRY_COMPARE(m_app->stack(), QStringList{"DashboardRoute"});
        const auto user = m_app->storedUser();
        QVERIFY(user && user->isLogin);
        // E comes from the executive button and S7 is the staff code of the account with this
        // number.
        QCOMPARE(user->userType, QStringLiteral("E"));
        QCOMPARE(user->staffCode, QStringLiteral("S7"));
    }
};

SOLVANTA_TEST(TstAuthE2e)
#include "tst_auth_e2e.moc"

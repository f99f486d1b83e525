// The password change end to end against the reference service: a therapist changes their
// password through the profile, is signed out, and from then on only the new password signs in.

#include "app_fixture.h"
#include "reference_service.h"
#include "test_main.h"

#include <QQuickStyle>

using namespace solvanta;
using namespace solvanta::testing;

class TstChangePasswordE2e : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QQuickStyle::setStyle(QStringLiteral("Material")); }

    void therapistChangesPasswordAndSignsInWithTheNewOne()
    {
        service::ServiceOptions options;
        options.database = QStringLiteral(":memory:");
        options.reset = true;
        options.now = [] { return QDateTime(QDate(2025, 1, 5), QTime(10, 0)); };
        options.passwordIterations = 1000;
        service::ReferenceService reference(options);
        QVERIFY2(reference.isReady(), qPrintable(reference.errorString()));
        QVERIFY(reference.listen(QHostAddress::LocalHost, 0));

        AppFixture app(QStringLiteral("http://127.0.0.1:%1/Api/MApp_ServicesApi").arg(reference.port()));
        UserModel anita;
        anita.isLogin = true;
        anita.userType = QStringLiteral("T");
        anita.staffCode = QStringLiteral("S1");
        anita.staffName = QStringLiteral("Anita Sharma");
        app.storeUser(anita);
        QVERIFY(app.start());
        QVERIFY(app.waitForPage(QStringLiteral("DashboardScreen")));

        app.router()->navigate(ProfileRouteArgs{});
        QVERIFY(app.waitForPage(QStringLiteral("ProfileScreen")));
        QVERIFY(app.click(QStringLiteral("changePasswordTile")));
        QVERIFY(app.waitForPage(QStringLiteral("ChangePasswordScreen")));
        app.typeInto(app.input(QStringLiteral("currentPasswordField")), QStringLiteral("Anita@123"));
        app.typeInto(app.input(QStringLiteral("newPasswordField")), QStringLiteral("Fresh#2025"));
        app.typeInto(app.input(QStringLiteral("confirmPasswordField")), QStringLiteral("Fresh#2025"));
        QVERIFY(app.click(QStringLiteral("changePasswordButton")));
        QVERIFY(app.waitForPage(QStringLiteral("UserTypeScreen")));
        QCOMPARE(app.stack(), QStringList{"UserTypeRoute"});
        QVERIFY(!app.storedUser());
        QTRY_COMPARE(app.toast(), QStringLiteral("Password changed successfully"));

        QVERIFY(app.click(QStringLiteral("therapistButton")));
        QVERIFY(app.waitForPage(QStringLiteral("LoginScreen")));
        app.typeInto(app.input(QStringLiteral("userNameField")), QStringLiteral("anita"));
        app.typeInto(app.input(QStringLiteral("passwordField")), QStringLiteral("Anita@123"));
        QVERIFY(app.click(QStringLiteral("signinButton")));
        QTRY_COMPARE(app.snackBar(), QStringLiteral("Invalid user name or password"));
        QCOMPARE(app.page(), QStringLiteral("LoginScreen"));
        app.clearFeedback();

        auto *password = app.input(QStringLiteral("passwordField"));
        app.erase(password, 9);
        app.typeInto(password, QStringLiteral("Fresh#2025"));
        QVERIFY(app.click(QStringLiteral("signinButton")));
        QVERIFY(app.waitForPage(QStringLiteral("DashboardScreen")));
        QCOMPARE(app.storedUser()->staffCode, QStringLiteral("S1"));
    }
};

SOLVANTA_TEST(TstChangePasswordE2e)
#include "tst_change_password_e2e.moc"

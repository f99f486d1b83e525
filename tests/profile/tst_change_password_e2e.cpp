// The password change end to end against the reference service: a therapist changes their
// password through the profile, is signed out, and from then on only the new password signs in.

#include "app_fixture.h"
#include "live_service.h"
#include "test_main.h"

#include <QQuickStyle>

using namespace solvanta;
using namespace solvanta::testing;

// Drives one therapist session end to end against a LiveService whose clock is fixed, finding
// every control through AppFixture by its object name.
class TstChangePasswordE2e : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // initTestCase runs once before the first slot, so the Material style is set before any QML
    // control is created.
    void initTestCase() { QQuickStyle::setStyle(QStringLiteral("Material")); }

    void therapistChangesPasswordAndSignsInWithTheNewOne()
    {
        LiveService reference{[] { return QDateTime(QDate(2025, 1, 5), QTime(10, 0)); }};
        AppFixture app(reference.baseUrl());
        // The therapist signs in directly against the service and is stored in the app before
        // start. The app therefore opens on the dashboard already signed in, with a token that the
        // service itself issued.
        const UserModel anita =
            reference.signIn(QStringLiteral("anita"), QStringLiteral("Anita@123"), QStringLiteral("T"));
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
        // A successful change signs the user out. The stack is reset to the user type route alone
        // and no user stays stored.
        QVERIFY(app.waitForPage(QStringLiteral("UserTypeScreen")));
        QCOMPARE(app.stack(), QStringList{"UserTypeRoute"});
        QVERIFY(!app.storedUser());
        QTRY_COMPARE(app.toast(), QStringLiteral("Password changed successfully"));
        // The session that made the change is ended too: its token opens nothing any more.
        QCOMPARE(reference.statusFor(QStringLiteral("/GetAllReasons"), anita.accessToken), 401);

        // The old password is tried first. It must be refused and leave the app on the login
        // screen.
        QVERIFY(app.click(QStringLiteral("therapistButton")));
        QVERIFY(app.waitForPage(QStringLiteral("LoginScreen")));
        app.typeInto(app.input(QStringLiteral("userNameField")), QStringLiteral("anita"));
        app.typeInto(app.input(QStringLiteral("passwordField")), QStringLiteral("Anita@123"));
        QVERIFY(app.click(QStringLiteral("signinButton")));
        QTRY_COMPARE(app.snackBar(), QStringLiteral("Invalid user name or password"));
        QCOMPARE(app.page(), QStringLiteral("LoginScreen"));
        app.clearFeedback();

        auto *password = app.input(QStringLiteral("passwordField"));
        // "Anita@123" is nine characters long, so erasing 9 empties the field before the new
        // password is typed.
        app.erase(password, 9);
        app.typeInto(password, QStringLiteral("Fresh#2025"));
        QVERIFY(app.click(QStringLiteral("signinButton")));
        QVERIFY(app.waitForPage(QStringLiteral("DashboardScreen")));
        // Staff code S1 shows that the new password signed in the same therapist.
        QCOMPARE(app.storedUser()->staffCode, QStringLiteral("S1"));
    }
};

SOLVANTA_TEST(TstChangePasswordE2e)
#include "tst_change_password_e2e.moc"

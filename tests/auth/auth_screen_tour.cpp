// Not a test: shows the four sign-in screens on the current display, against the reference
// service, and screenshots each state with ImageMagick's import into the folder given as argument.
//   Xvfb :95 & DISPLAY=:95 auth_screen_tour /tmp/shots

#include "app_fixture.h"
#include "reference_service.h"

#include <QDir>
#include <QGuiApplication>
#include <QProcess>
#include <QQuickStyle>
#include <QtQml/QQmlExtensionPlugin>

Q_IMPORT_QML_PLUGIN(SolvantaPlugin)

using namespace solvanta;
using namespace solvanta::testing;

namespace {
// The folder for screenshots, set in main before the first shot.
QString g_dir;

void shot(const QString &name)
{
    QTest::qWait(900); // let transitions and animations finish on the real clock
    const QString file = QDir(g_dir).filePath(name + QStringLiteral(".png"));
    // Blocks until import exits and captures the whole root window; its exit status is ignored.
    QProcess::execute(QStringLiteral("import"), {QStringLiteral("-window"), QStringLiteral("root"), file});
    qInfo("%s", qPrintable(file));
}
} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    QQuickStyle::setStyle(QStringLiteral("Material"));
    // The folder comes from the first argument, else the current directory; mkpath creates it if
    // missing.
    g_dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
    QDir().mkpath(g_dir);

    // An in-memory, reset database and a low password iteration count make each run start empty
    // and hash quickly.
    service::ServiceOptions options;
    options.database = QStringLiteral(":memory:");
    options.reset = true;
    options.passwordIterations = 1000;
    service::ReferenceService service(options);
    // Port 0 takes any free port; exit code 1 means the service failed, and 2 means the app
    // failed.
    if (!service.isReady() || !service.listen(QHostAddress::LocalHost, 0))
        return 1;

    AppFixture a(QStringLiteral("http://127.0.0.1:%1/Api/MApp_ServicesApi").arg(service.port()));
    if (!a.start())
        return 2;
    // The window is placed at the origin so the root capture frames it.
    a.window()->setPosition(0, 0);
    shot(QStringLiteral("1-user-type"));

    click(a.onPage(QStringLiteral("therapistButton")));
    shot(QStringLiteral("2-login"));
    click(a.onPage(QStringLiteral("signinButton")));
    // Signing in with empty fields shows the required state.
    shot(QStringLiteral("3-login-required"));
    a.typeInto(a.input(QStringLiteral("userNameField")), QStringLiteral("anita"));
    a.typeInto(a.input(QStringLiteral("passwordField")), QStringLiteral("nope"));
    click(a.onPage(QStringLiteral("signinButton")));
    (void)QTest::qWaitFor([&] { return !a.snackBar().isEmpty(); });
    shot(QStringLiteral("4-login-failed"));
    a.clearFeedback();

    click(a.onPage(QStringLiteral("mobileNumberButton")));
    shot(QStringLiteral("5-mobile-number"));
    click(a.onPage(QStringLiteral("sendOtpButton")));
    shot(QStringLiteral("6-mobile-number-toast"));
    a.clearFeedback();
    a.typeInto(a.onPage(QStringLiteral("mobileNumberField")), QStringLiteral("9800000001"));
    click(a.onPage(QStringLiteral("sendOtpButton")));
    (void)QTest::qWaitFor([&] { return a.page() == QStringLiteral("VerifyOtpScreen"); });
    shot(QStringLiteral("7-verify-otp"));
    auto *input = a.onPage(QStringLiteral("otpField"))->findChild<QQuickItem *>(QStringLiteral("otpInput"));
    a.typeInto(input, QStringLiteral("12"));
    // Moving the fixture's clock advances the OTP countdown without real waiting; 17 seconds and
    // then 43 more make 60 before the resend shot.
    a.time.advance(std::chrono::seconds(17));
    shot(QStringLiteral("8-verify-otp-typing"));
    a.time.advance(std::chrono::seconds(43));
    shot(QStringLiteral("9-verify-otp-resend"));
    return 0;
}

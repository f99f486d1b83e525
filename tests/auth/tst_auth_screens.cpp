// The four sign-in screens, driven like a person against a scripted loopback server.

#include "app_fixture.h"
#include "features/authentication/application/send_otp_notifier.h"
#include "features/authentication/application/signin_notifier.h"
#include "test_main.h"
#include "test_server.h"

#include <QAccessible>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlProperty>
#include <QQuickStyle>
#include <QSignalSpy>

using namespace solvanta;
using namespace solvanta::testing;
using solvanta::test::Answer;
using solvanta::test::RecordedRequest;
using solvanta::test::TestServer;

// Runs a helper that may fail a check, and leaves the test when it did.
#define STEP(call) \
    do { \
        call; \
        if (QTest::currentTestFailed()) \
            return; \
    } while (false)

namespace {

// Served on success; its type X is replaced by the type chosen in the app, as the stored-user
// checks show.
const QByteArray kUserRecord = "{\"isLogin\":false,\"userType\":\"X\",\"Id\":7,\"Staff_Code\":\"S7\",\"Staff_Name\":"
                               "\"Meera Kapoor\",\"Mob_No\":\"9800000007\"}";

// Prefixes the test server's service path to an endpoint, giving the start every request target
// for it must have.
QByteArray service(const char *target)
{
    return (TestServer::servicePath + QString::fromLatin1(target)).toUtf8();
}

bool isPath(const RecordedRequest &request, const char *endpoint)
{
    // A prefix match lets query strings follow the endpoint, so "/RegisterUser" also matches
    // "/RegisterUser/?Mobile_No=...&Type=T".
    return request.target.startsWith(service(endpoint));
}

} // namespace

class TstAuthScreens : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestServer> m_server;
    // Created per test by startAt, after the server listens, and released in cleanup before the
    // server.
    std::unique_ptr<AppFixture> m_app;
    // Answers by endpoint; unset ones answer 200 "{}".
    QHash<QByteArray, std::deque<Answer>> m_answers;

    // Taking a URL lets a test start the app against a port that refuses connections instead of
    // the test server.
    void startAt(const QString &baseUrl)
    {
        m_app = std::make_unique<AppFixture>(baseUrl);
        QVERIFY(m_app->start());
        QVERIFY(m_app->waitForPage(QStringLiteral("UserTypeScreen")));
    }
    void start() { startAt(m_server->baseUrl()); }
    // Answers for one endpoint are served in the order queued; see the handler in init().
    void answer(const char *endpoint, Answer a) { m_answers[endpoint].push_back(std::move(a)); }
    // Keeps, in arrival order, only the recorded requests whose target starts with this endpoint's
    // path.
    [[nodiscard]] QList<RecordedRequest> requestsTo(const char *endpoint) const
    {
        QList<RecordedRequest> found;
        for (const auto &r : m_server->requests()) {
            if (isPath(r, endpoint))
                found << r;
        }
        return found;
    }

    // QVERIFY here only returns from the helper, so tests call these helpers through STEP to stop
    // as well.
    void openLogin(const char *typeButton)
    {
        QVERIFY(m_app->click(QString::fromLatin1(typeButton)));
        QVERIFY(m_app->waitForPage(QStringLiteral("LoginScreen")));
    }
    void signin(const QString &userName, const QString &password)
    {
        m_app->typeInto(m_app->input(QStringLiteral("userNameField")), userName);
        m_app->typeInto(m_app->input(QStringLiteral("passwordField")), password);
        QVERIFY(m_app->click(QStringLiteral("signinButton")));
    }
    void openNumberScreen(const char *typeButton)
    {
        // Wrapped in STEP so a failure inside openLogin also stops this helper before it clicks
        // on.
        STEP(openLogin(typeButton));
        QVERIFY(m_app->click(QStringLiteral("mobileNumberButton")));
        QVERIFY(m_app->waitForPage(QStringLiteral("MobileNumberScreen")));
    }
    void openCodeScreen(const QString &number)
    {
        // Always goes through the executive login, so the code screen's type is E.
        STEP(openNumberScreen("executiveButton"));
        m_app->typeInto(m_app->onPage(QStringLiteral("mobileNumberField")), number);
        QVERIFY(m_app->click(QStringLiteral("sendOtpButton")));
        QVERIFY(m_app->waitForPage(QStringLiteral("VerifyOtpScreen")));
    }
    // A placeholder comes back when the field is missing, so a comparison fails with a readable
    // value instead of crashing.
    [[nodiscard]] QString code() const
    {
        auto *input = m_app->onPage(QStringLiteral("otpField"));
        input = input ? input->findChild<QQuickItem *>(QStringLiteral("otpInput")) : nullptr;
        return input ? input->property("text").toString() : QStringLiteral("<no code input>");
    }
    void typeCode(const QString &digits)
    {
        auto *field = m_app->onPage(QStringLiteral("otpField"));
        QVERIFY(field);
        m_app->typeInto(field->findChild<QQuickItem *>(QStringLiteral("otpInput")), digits);
    }
    [[nodiscard]] bool resendEnabled() const
    {
        // A missing button counts as disabled, which is how the countdown hides nothing when the
        // button is absent.
        auto *button = m_app->onPage(QStringLiteral("resendOtpButton"));
        return button && button->isEnabled();
    }

private Q_SLOTS:
    // Material style, so controls carry the properties the tests read.
    void initTestCase() { QQuickStyle::setStyle(QStringLiteral("Material")); }
    void init()
    {
        // Answers from the previous test are dropped before the new handler can serve any.
        m_answers.clear();
        m_server = std::make_unique<TestServer>();
        QVERIFY(m_server->listen());
        // Serves the front answer of the first endpoint whose path matches; the last queued answer
        // is never popped, so it repeats. With three /VerifyOTP answers, calls one to three get
        // them in turn and any fourth gets the third again.
        m_server->setHandler([this](const RecordedRequest &request) {
            for (auto it = m_answers.begin(); it != m_answers.end(); ++it) {
                if (isPath(request, it.key().constData()) && !it.value().empty()) {
                    Answer a = it.value().front();
                    if (it.value().size() > 1)
                        it.value().pop_front();
                    return a;
                }
            }
            // Requests to an endpoint with no queued answer get 200 with an empty object.
            return Answer::json(200, "{}");
        });
    }
    void cleanup()
    {
        // The app is released before the server it talks to.
        m_app.reset();
        m_server.reset();
    }

    // --- user type --------------------------------------------------------------------------

    void userTypeButtonsOpenLoginWithTheirType()
    {
        STEP(start());
        // The double space is part of each button's label.
        QCOMPARE(m_app->text(QStringLiteral("executiveButton")), QStringLiteral("I am  Executive"));
        QCOMPARE(m_app->text(QStringLiteral("therapistButton")), QStringLiteral("I am  Therapist"));
        QCOMPARE(m_app->text(QStringLiteral("patientButton")), QStringLiteral("I am  Patient"));
        auto *therapist = m_app->onPage(QStringLiteral("therapistButton"));
        // The therapist button's height and white label colour are checked as rendered.
        QCOMPARE(therapist->height(), 55.0);
        QCOMPARE(therapist->property("contentItem").value<QObject *>()->property("color").value<QColor>().rgba(),
                 0xFFFFFFFF);

        // The patient button opens nothing; the stack stays on the user-type route.
        QVERIFY(m_app->click(QStringLiteral("patientButton")));
        QCOMPARE(m_app->stack(), QStringList{"UserTypeRoute"});

        STEP(openLogin("executiveButton"));
        // The route at index 1 carries the type of the button pressed.
        QCOMPARE(m_app->router()->argsText(1), QStringLiteral("LoginRouteArgs{key: null, userType: E}"));
        // Escape goes back to the user-type screen, so the second button can be tried.
        QTest::keyClick(m_app->window(), Qt::Key_Escape);
        QVERIFY(m_app->waitForPage(QStringLiteral("UserTypeScreen")));
        STEP(openLogin("therapistButton"));
        QCOMPARE(m_app->router()->argsText(1), QStringLiteral("LoginRouteArgs{key: null, userType: T}"));
    }

    // --- password sign-in -------------------------------------------------------------------

    void emptyFieldsShowTheirMessagesAndSendNothing()
    {
        STEP(start());
        STEP(openLogin("therapistButton"));
        // Clicking with both fields empty shows both messages at once.
        QVERIFY(m_app->click(QStringLiteral("signinButton")));
        auto *userName = m_app->onPage(QStringLiteral("userNameField"));
        auto *password = m_app->onPage(QStringLiteral("passwordField"));
        QCOMPARE(userName->property("errorText").toString(), QStringLiteral("User name is required"));
        QCOMPARE(password->property("errorText").toString(), QStringLiteral("Password is required"));

        m_app->typeInto(m_app->input(QStringLiteral("userNameField")), QStringLiteral("anita"));
        // Typing clears the user name's message straight away, while the password keeps its own.
        QCOMPARE(userName->property("errorText").toString(), QString());
        QVERIFY(m_app->click(QStringLiteral("signinButton")));
        QCOMPARE(password->property("errorText").toString(), QStringLiteral("Password is required"));
        // After a round trip the server has still recorded nothing and sign-in is not loading, so
        // invalid fields never start a request.
        QVERIFY(m_app->roundTrip());
        QVERIFY(m_server->requests().isEmpty());
        QVERIFY(!m_app->container()->read(signinProvider).isLoading());
    }

    void keyboardMovesOnAndTheEyeShowsThePassword()
    {
        STEP(start());
        STEP(openLogin("therapistButton"));
        auto *userName = m_app->input(QStringLiteral("userNameField"));
        auto *password = m_app->input(QStringLiteral("passwordField"));
        m_app->typeInto(userName, QStringLiteral("anita"));
        // Return in the user name field moves focus to the password.
        QTest::keyClick(m_app->window(), Qt::Key_Return);
        QVERIFY(password->hasActiveFocus());

        // Echo mode 2 hides the text; the eye icon's name tells which mode is active.
        QCOMPARE(password->property("echoMode").toInt(), 2); // TextInput.Password
        auto *eye =
            m_app->onPage(QStringLiteral("passwordField"))->findChild<QQuickItem *>(QStringLiteral("trailingIcon"));
        QVERIFY(eye);
        QCOMPARE(eye->property("contentItem").value<QObject *>()->property("text").toString(),
                 QStringLiteral("visibility_off"));
        // Each click on the eye toggles between hidden (2) and normal (0) echo and swaps the icon
        // name.
        QVERIFY(click(eye));
        QCOMPARE(password->property("echoMode").toInt(), 0); // TextInput.Normal
        QCOMPARE(eye->property("contentItem").value<QObject *>()->property("text").toString(),
                 QStringLiteral("visibility"));
        QVERIFY(click(eye));
        QCOMPARE(password->property("echoMode").toInt(), 2);
    }

    void signinSendsTrimmedTextsStoresTheUserAndSurvivesARestart()
    {
        // Queued before start, so the first /ValidateUser request already gets this answer.
        answer("/ValidateUser", Answer::json(200, kUserRecord));
        STEP(start());
        STEP(openLogin("therapistButton"));
        // Spaces around both texts test the trimming.
        STEP(signin(QStringLiteral("  anita "), QStringLiteral(" Anita@123  ")));
        QTRY_COMPARE(m_app->stack(), QStringList{"DashboardRoute"});
        QVERIFY(m_app->waitForPage(QStringLiteral("DashboardScreen")));

        const auto requests = requestsTo("/ValidateUser");
        QCOMPARE(requests.size(), 1);
        QCOMPARE(requests[0].method, QByteArray("POST"));
        QCOMPARE(requests[0].target, service("/ValidateUser"));
        // The body holds the trimmed texts and the type from the button, and no Authorization
        // header is sent before sign-in.
        QCOMPARE(requests[0].body, QByteArray("{\"Type\":\"T\",\"Uid\":\"anita\",\"Pwd\":\"Anita@123\"}"));
        QVERIFY(!requests[0].hasHeader("Authorization"));

        const auto user = m_app->storedUser();
        QVERIFY(user);
        QVERIFY(user->isLogin);
        QCOMPARE(user->userType, QStringLiteral("T"));
        QCOMPARE(user->staffName, QStringLiteral("Meera Kapoor"));

        // After a restart the stored user takes the app straight to the dashboard, with the type
        // kept.
        m_app->stop();
        QVERIFY(m_app->start());
        QCOMPARE(m_app->stack(), QStringList{"DashboardRoute"});
        QCOMPARE(m_app->storedUser()->userType, QStringLiteral("T"));
    }

    void failedSigninShowsTheSnackBarAndKeepsTheForm_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("message");
        // A service message shows as given; no message or a non-JSON body gives the fallback; a
        // 200 body of the wrong shape gives a parse message ending in a space and followed by
        // details.
        QTest::newRow("service message") << 400 << QByteArray(R"({"Message":"Wrong password"})") << "Wrong password";
        QTest::newRow("no message: fallback") << 401 << QByteArray("{}") << "Invalid user name and password !";
        QTest::newRow("not JSON: fallback") << 500 << QByteArray("oops") << "Invalid user name and password !";
        QTest::newRow("200 with a list") << 200 << QByteArray("[]") << "Error parsing response data ";
        QTest::newRow("200 with a wrong kind")
            << 200 << QByteArray("{\"Staff_Name\":5}") << "Error parsing response data ";
    }
    void failedSigninShowsTheSnackBarAndKeepsTheForm()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, message);
        answer("/ValidateUser", Answer::json(status, body));
        STEP(start());
        STEP(openLogin("executiveButton"));
        STEP(signin(QStringLiteral("meera"), QStringLiteral("secret")));
        QTRY_VERIFY(!m_app->snackBar().isEmpty());
        // For rows ending in a space only the prefix is compared, and something must follow it.
        if (message.endsWith(u' '))
            QVERIFY2(m_app->snackBar().startsWith(message) && m_app->snackBar().size() > message.size(),
                     qPrintable(m_app->snackBar()));
        else
            QCOMPARE(m_app->snackBar(), message);

        // The login route stays on the stack, no user is stored and both typed texts remain.
        QCOMPARE(m_app->stack(), (QStringList{"UserTypeRoute", "LoginRoute"}));
        QVERIFY(!m_app->storedUser());
        QVERIFY(m_app->onPage(QStringLiteral("signinButton"))->isEnabled());
        QCOMPARE(m_app->text(QStringLiteral("signinButton")), QStringLiteral("SIGN IN"));
        QCOMPARE(m_app->input(QStringLiteral("userNameField"))->property("text").toString(), QStringLiteral("meera"));
        QCOMPARE(m_app->input(QStringLiteral("passwordField"))->property("text").toString(), QStringLiteral("secret"));
    }

    void refusedConnectionShowsNoInternetAfterTheRetries()
    {
        // Gives a base URL on which connections are refused.
        test::RefusedPort refused;
        QVERIFY(refused.isValid());
        STEP(startAt(refused.baseUrl()));
        // The spy is attached before signing in so every retry toast is counted.
        QSignalSpy toasts(m_app->container()->read(toasterProvider).get(), &Toaster::toastRequested);
        STEP(openLogin("therapistButton"));
        STEP(signin(QStringLiteral("anita"), QStringLiteral("Anita@123")));

        // While the request runs the button shows a progress indicator and does nothing.
        QVERIFY(m_app->onPage(QStringLiteral("buttonProgress")));
        // The button is disabled while the request runs.
        QVERIFY(!m_app->onPage(QStringLiteral("signinButton"))->isEnabled());

        // Retries wait on the virtual clock: one toast comes first, a second after 2 s, and after
        // 4 s more the final failure shows "No Internet".
        QTRY_COMPARE(toasts.size(), 1);
        m_app->time.advance(2s);
        QTRY_COMPARE(toasts.size(), 2);
        m_app->time.advance(4s);
        QTRY_COMPARE(m_app->snackBar(), QStringLiteral("No Internet"));
        QVERIFY(m_app->onPage(QStringLiteral("signinButton"))->isEnabled());
    }

    // --- mobile number ----------------------------------------------------------------------

    void numberFieldTakesTenDigitsAndToastsWhatIsMissing()
    {
        // The refusal for the one request that reaches the service.
        answer("/RegisterUser", Answer::json(400, R"({"Message":"Mobile number is not registered"})"));
        STEP(start());
        STEP(openNumberScreen("therapistButton"));
        // The route at index 2 carries the type T.
        QCOMPARE(m_app->router()->argsText(2), QStringLiteral("MobileNumberRouteArgs{key: null, userType: T}"));
        auto *field = m_app->onPage(QStringLiteral("mobileNumberField"));

        // An empty number gives a toast and no request.
        QVERIFY(m_app->click(QStringLiteral("sendOtpButton")));
        QTRY_COMPARE(m_app->toast(), QStringLiteral("Please enter your mobile number"));
        m_app->clearFeedback();

        // The field drops everything but digits: "98a0b0-" keeps "9800".
        m_app->typeInto(field, QStringLiteral("98a0b0-"));
        QCOMPARE(field->property("text").toString(), QStringLiteral("9800"));
        QVERIFY(m_app->click(QStringLiteral("sendOtpButton")));
        QTRY_COMPARE(m_app->toast(), QStringLiteral("Mobile number must be 10 digit"));
        m_app->clearFeedback();
        // After a round trip the server has recorded no request, so neither failed check sent
        // anything.
        QVERIFY(m_app->roundTrip());
        QVERIFY(m_server->requests().isEmpty());
        QVERIFY(!m_app->container()->read(sendOtpProvider).isLoading());

        // Appending "0000019" to "9800" would make eleven digits, so the last one is refused and
        // ten remain.
        m_app->typeInto(field, QStringLiteral("0000019"));
        QCOMPARE(field->property("text").toString(), QStringLiteral("9800000001"));

        // Enter sends as the button does; the service's message shows and the screen stays.
        QTest::keyClick(m_app->window(), Qt::Key_Return);
        QTRY_COMPARE(m_app->snackBar(), QStringLiteral("Mobile number is not registered"));
        const auto requests = requestsTo("/RegisterUser");
        QCOMPARE(requests.size(), 1);
        QCOMPARE(requests[0].method, QByteArray("POST"));
        // Number and type go in the query string and the body is empty.
        QCOMPARE(requests[0].target, service("/RegisterUser/?Mobile_No=9800000001&Type=T"));
        QVERIFY(requests[0].body.isEmpty());
        QCOMPARE(m_app->page(), QStringLiteral("MobileNumberScreen"));
        // After the failure the screen stays and the button is enabled again.
        QVERIFY(m_app->onPage(QStringLiteral("sendOtpButton"))->isEnabled());
    }

    // --- one-time code ----------------------------------------------------------------------

    void codeScreenChecksTheCodeAndSignsIn()
    {
        // The three /VerifyOTP answers are used in order: a message, no message, then success.
        answer("/RegisterUser", Answer::json(200, "\"OTP sent\""));
        answer("/VerifyOTP", Answer::json(400, R"({"Message":"Invalid OTP"})"));
        answer("/VerifyOTP", Answer::json(400, "{}"));
        answer("/VerifyOTP", Answer::json(200, kUserRecord));
        STEP(start());
        STEP(openCodeScreen(QStringLiteral("9800000007")));
        // The route at index 3 carries the number holder and type E.
        QCOMPARE(m_app->router()->argsText(3),
                 QStringLiteral("VerifyOtpRouteArgs{key: null, mobileNoController: TextHolder(text: 9800000007), "
                                "userType: E}"));
        QCOMPARE(m_app->text(QStringLiteral("otpSentText")), QStringLiteral("OTP sent to this No. +919800000007"));
        QCOMPARE(code(), QString());

        QVERIFY(m_app->click(QStringLiteral("verifyOtpButton")));
        // An empty code gives a toast and no request; the double space is part of the text.
        QTRY_COMPARE(m_app->toast(), QStringLiteral("Please enter  OTP"));
        m_app->clearFeedback();
        // Only digits enter the code: "1a2" becomes "12".
        STEP(typeCode(QStringLiteral("1a2")));
        QCOMPARE(code(), QStringLiteral("12"));
        QVERIFY(m_app->click(QStringLiteral("verifyOtpButton")));
        QTRY_COMPARE(m_app->toast(), QStringLiteral("OTP Must be 4 digit"));
        m_app->clearFeedback();

        // Filled boxes are outlined in black, empty ones in half-transparent black; digits are shown.
        const auto border = [&](int i) {
            // Boxes are numbered from 0, so box 1 holds the second digit.
            return QQmlProperty::read(m_app->onPage(QStringLiteral("otpBox%1").arg(i)), QStringLiteral("border.color"))
                .value<QColor>();
        };
        QCOMPARE(border(1).rgba(), qRgba(0, 0, 0, 255));
        QCOMPARE(border(2).rgba(), qRgba(0, 0, 0, 128));
        QCOMPARE(m_app->text(QStringLiteral("otpDigit1")), QStringLiteral("2"));
        // Neither invalid code sent a request.
        QVERIFY(requestsTo("/VerifyOTP").isEmpty());

        // "12" plus "345" would make five digits; the limit of four keeps "1234".
        STEP(typeCode(QStringLiteral("345")));
        QCOMPARE(code(), QStringLiteral("1234"));
        QVERIFY(m_app->click(QStringLiteral("verifyOtpButton")));
        QTRY_COMPARE(m_app->snackBar(), QStringLiteral("Invalid OTP"));
        const auto requests = requestsTo("/VerifyOTP");
        // Number, type and code all go in the query string; the body is empty.
        QCOMPARE(requests[0].target, service("/VerifyOTP/?Mobile_No=9800000007&Type=E&Otp=1234"));
        QVERIFY(requests[0].body.isEmpty());
        m_app->clearFeedback();

        QTest::keyClick(m_app->window(), Qt::Key_Return); // Enter checks the code too
        // The second answer has no message, so the code check's fallback text shows.
        QTRY_COMPARE(m_app->snackBar(), QStringLiteral("Your OTP is wrong !"));
        QVERIFY(m_app->onPage(QStringLiteral("verifyOtpButton"))->isEnabled());

        // The third answer is the user record, which signs in.
        QVERIFY(m_app->click(QStringLiteral("verifyOtpButton")));
        QTRY_COMPARE(m_app->stack(), QStringList{"DashboardRoute"});
        QCOMPARE(requestsTo("/VerifyOTP").size(), 3);
        const auto user = m_app->storedUser();
        QVERIFY(user && user->isLogin);
        QCOMPARE(user->userType, QStringLiteral("E"));
        QCOMPARE(user->staffCode, QStringLiteral("S7"));
    }

    void codeEntryIsAnEditableTextForAssistiveTechnology()
    {
        answer("/RegisterUser", Answer::json(200, "\"OTP sent\""));
        STEP(start());
        STEP(openCodeScreen(QStringLiteral("9800000007")));
        auto *input = m_app->onPage(QStringLiteral("otpField"))->findChild<QQuickItem *>(QStringLiteral("otpInput"));
        // The code input takes focus when the screen opens.
        QTRY_VERIFY(input->hasActiveFocus());
        typeCode(QStringLiteral("12"));
        // What a screen reader finds walking the window: an editable text named "OTP" with the digits.
        QAccessibleInterface *found = nullptr;
        // Depth-first walk through the accessibility tree, stopping at the first editable text
        // named "OTP".
        const std::function<void(QAccessibleInterface *)> walk = [&](QAccessibleInterface *node) {
            for (int i = 0; node && !found && i < node->childCount(); ++i) {
                QAccessibleInterface *child = node->child(i);
                if (child && child->role() == QAccessible::EditableText &&
                    child->text(QAccessible::Name) == QStringLiteral("OTP"))
                    found = child;
                else
                    walk(child);
            }
        };
        walk(QAccessible::queryAccessibleInterface(m_app->window()));
        QVERIFY(found);
        // The found node must be visible, focused and expose the typed digits through its text
        // interface.
        QVERIFY(!found->state().invisible);
        QVERIFY(found->state().focused);
        QVERIFY(found->textInterface());
        QCOMPARE(found->textInterface()->text(0, found->textInterface()->characterCount()), QStringLiteral("12"));
    }

    void resendWaitsForTheCountdown()
    {
        // The first answer opens the code screen; the second, with no message, makes the resend
        // fail.
        answer("/RegisterUser", Answer::json(200, "\"OTP sent\""));
        answer("/RegisterUser", Answer::json(500, "{}"));
        STEP(start());
        STEP(openCodeScreen(QStringLiteral("9800000007")));
        STEP(typeCode(QStringLiteral("12")));

        // Each second from 60 down to 1 shows its count while resend stays disabled.
        for (int left = 60; left >= 1; --left) {
            QCOMPARE(m_app->text(QStringLiteral("countdownText")), QStringLiteral("%1 Sec").arg(left));
            QVERIFY2(!resendEnabled(), qPrintable(QString::number(left)));
            m_app->time.advance(1s);
        }
        // At zero the count text is removed rather than showing 0.
        QVERIFY(!m_app->onPage(QStringLiteral("countdownText"))); // the count is gone
        QVERIFY(resendEnabled());
        auto *label = m_app->onPage(QStringLiteral("resendOtpLabel"));
        // The resend label turns bold in the colour compared here once resend is possible.
        QCOMPARE(label->property("color").value<QColor>().rgba(), 0xFF2196F3);
        QVERIFY(label->property("font").value<QFont>().bold());
        // Resend stays available however long the user waits.
        m_app->time.advance(5s);
        QVERIFY(resendEnabled());

        // The click restarts the count at once, before the answer arrives, and the label returns
        // to black and regular weight.
        QVERIFY(m_app->click(QStringLiteral("resendOtpButton")));
        QVERIFY(!resendEnabled());
        QCOMPARE(m_app->text(QStringLiteral("countdownText")), QStringLiteral("60 Sec"));
        QCOMPARE(label->property("color").value<QColor>().rgba(), 0xFF000000);
        QVERIFY(!label->property("font").value<QFont>().bold());
        // The second request fails: its snack bar shows over the code screen, which stays as it was.
        QTRY_COMPARE(m_app->snackBar(), QStringLiteral("User does not exist"));
        QCOMPARE(requestsTo("/RegisterUser").size(), 2);
        QCOMPARE(m_app->stack(), (QStringList{"UserTypeRoute", "LoginRoute", "MobileNumberRoute", "VerifyOtpRoute"}));
        // The typed code survives the failed resend.
        QCOMPARE(code(), QStringLiteral("12"));
        // The countdown keeps running after the failure.
        m_app->time.advance(1s);
        QCOMPARE(m_app->text(QStringLiteral("countdownText")), QStringLiteral("59 Sec"));
    }

    void goingBackAndSendingAgainOpensAFreshCodeScreen()
    {
        answer("/RegisterUser", Answer::json(200, "\"OTP sent\""));
        STEP(start());
        STEP(openCodeScreen(QStringLiteral("9800000007")));
        STEP(typeCode(QStringLiteral("123")));
        // Ten seconds in, the count reads 50.
        m_app->time.advance(10s);
        QCOMPARE(m_app->text(QStringLiteral("countdownText")), QStringLiteral("50 Sec"));

        QVERIFY(m_app->click(QStringLiteral("backButton")));
        QVERIFY(m_app->waitForPage(QStringLiteral("MobileNumberScreen")));
        // The old code screen is destroyed, not just hidden.
        QTRY_VERIFY(!m_app->window()->findChild<QQuickItem *>(QStringLiteral("VerifyOtpScreen")));
        // The number field keeps the number sent before.
        QCOMPARE(m_app->onPage(QStringLiteral("mobileNumberField"))->property("text").toString(),
                 QStringLiteral("9800000007"));

        // The single queued answer is never popped, so this second request succeeds as well.
        QVERIFY(m_app->click(QStringLiteral("sendOtpButton")));
        QVERIFY(m_app->waitForPage(QStringLiteral("VerifyOtpScreen")));
        // The new code screen starts empty, back at 60 and with resend disabled.
        QCOMPARE(code(), QString());
        QCOMPARE(m_app->text(QStringLiteral("countdownText")), QStringLiteral("60 Sec"));
        QVERIFY(!resendEnabled());
        QCOMPARE(requestsTo("/RegisterUser").size(), 2);
    }
};

SOLVANTA_TEST(TstAuthScreens)
#include "tst_auth_screens.moc"

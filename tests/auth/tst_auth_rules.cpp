// Sign-in rules in C++: the input filters, the number and code checks, the countdown, and what the
// action notifiers and buttons make of the repository's results.

#include "core/routes/app_router.h"
#include "core/time/time_source.h"
#include "features/authentication/application/send_otp_notifier.h"
#include "features/authentication/application/signin_notifier.h"
#include "features/authentication/application/timer_notifier.h"
#include "features/authentication/application/verify_otp_notifier.h"
#include "features/authentication/data/repo/auth_repo_provider.h"
#include "features/authentication/presentation/screen/login_screen_model.h"
#include "features/authentication/presentation/screen/mobile_number_screen_model.h"
#include "features/authentication/presentation/screen/verify_otp_screen_model.h"
#include "features/authentication/presentation/widget/digits_input_filter.h"
#include "global/helper/box_store.h"
#include "global/user/user_notifier.h"
#include "test_main.h"
#include "utils/extensions/app_snack_bar.h"

#include <QTemporaryDir>
#include <QTest>

using namespace solvanta;
using namespace std::chrono_literals;

namespace {

// A repository that answers at once with what the test set.
class FakeAuthRepo : public IAuthRepo
{
public:
    // Each test sets these before acting; signin and verifyOtp both return userResult, sendOtp
    // returns textResult.
    std::optional<ServiceResult<UserModel>> userResult;
    std::optional<ServiceResult<QString>> textResult;
    // Each call appends its name and arguments joined by '|', for example "signin|u|p|T", so a
    // test can compare the whole sequence of calls as plain strings.
    QStringList calls;

    // Nothing is awaited before co_return, so the result is ready as soon as the task runs and
    // tests can read provider state right after calling a notifier.
    QCoro::Task<ServiceResult<UserModel>> signin(QString userName, QString password, QString userType) override
    {
        calls << QStringList{"signin", userName, password, userType}.join(u'|');
        co_return *userResult;
    }
    QCoro::Task<ServiceResult<QString>> sendOtp(QString mobileNo, QString userType) override
    {
        calls << QStringList{"sendOtp", mobileNo, userType}.join(u'|');
        co_return *textResult;
    }
    QCoro::Task<ServiceResult<UserModel>> verifyOtp(QString mobileNo, QString otp, QString userType) override
    {
        calls << QStringList{"verifyOtp", mobileNo, otp, userType}.join(u'|');
        co_return *userResult;
    }
};

// A container with the fake repository, a store in a temporary folder and virtual time.
struct Fixture {
    // Declared first so the folder outlives the store and box opened in it during the test.
    QTemporaryDir dir;
    // Declared before the container, which keeps a pointer to it; timers in providers move only
    // when a test calls advance.
    ManualTimeSource time{QDateTime(QDate(2025, 1, 5), QTime(10, 0))};
    state::ProviderContainer container{&time};
    // Kept as the concrete type so tests can set results and read calls; the container receives
    // the same object as an IAuthRepo.
    std::shared_ptr<FakeAuthRepo> repo = std::make_shared<FakeAuthRepo>();

    Fixture()
    {
        BoxStore store(dir.path());
        store.init();
        // Each fixture gets its own box in a new temporary folder, so a stored user never leaks
        // between tests.
        container.overrideWithValue(userBoxProvider, store.openBox(QStringLiteral("userBox")));
        container.overrideWithValue(authRepoProvider, std::shared_ptr<IAuthRepo>(repo));
    }
};

// isLogin false and type X stand apart from anything the app chooses, so tests can see the
// notifier overwrite both fields.
UserModel serviceUser()
{
    UserModel user;
    user.isLogin = false;
    user.userType = QStringLiteral("X");
    user.staffCode = QStringLiteral("S1");
    user.staffName = QStringLiteral("Anita Sharma");
    return user;
}

template<class T>
QString errorText(const state::AsyncValue<T> &value)
{
    // Gives a visible placeholder when there is no error, so a failed comparison prints something
    // readable.
    return value.error() ? value.error()->message : QStringLiteral("<no error>");
}

} // namespace

class TstAuthRules : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Numbers are limited to ten digits and codes to four; a digit from another script must be
    // refused like any other non-ASCII character.
    void digitsFilterRefusesAnythingButDigitsUpToTheLimit_data()
    {
        QTest::addColumn<int>("maxDigits");
        QTest::addColumn<QString>("input");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("empty") << 10 << "" << true;
        QTest::newRow("short number") << 10 << "98000" << true;
        QTest::newRow("ten digits") << 10 << "9800000001" << true;
        QTest::newRow("eleventh digit") << 10 << "98000000011" << false;
        QTest::newRow("letter") << 10 << "98a" << false;
        QTest::newRow("blank") << 10 << "98 0" << false;
        QTest::newRow("plus") << 10 << "+9198" << false;
        QTest::newRow("other script's digit") << 10 << QStringLiteral("98\u0663") << false;
        QTest::newRow("four-digit code") << 4 << "1234" << true;
        QTest::newRow("fifth code digit") << 4 << "12345" << false;
    }
    void digitsFilterRefusesAnythingButDigitsUpToTheLimit()
    {
        QFETCH(int, maxDigits);
        QFETCH(QString, input);
        QFETCH(bool, accepted);
        DigitsInputFilter filter(maxDigits);
        // The cursor sits at the end, as it would right after typing the last character.
        int position = int(input.size());
        // Only Acceptable counts as taken; Intermediate and Invalid both count as refused.
        QCOMPARE(filter.validate(input, position) == QValidator::Acceptable, accepted);
    }

    void numberAndCodeChecks_data()
    {
        QTest::addColumn<bool>("isCode");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("problem");
        // Empty and short input give different messages and valid input gives an empty string; the
        // double space in the code message is part of the expected text.
        QTest::newRow("no number") << false << ""
                                   << "Please enter your mobile number";
        QTest::newRow("nine digits") << false << "980000000"
                                     << "Mobile number must be 10 digit";
        QTest::newRow("ten digits") << false << "9800000001"
                                    << "";
        QTest::newRow("no code") << true << ""
                                 << "Please enter  OTP";
        QTest::newRow("three digits") << true << "123"
                                      << "OTP Must be 4 digit";
        QTest::newRow("four digits") << true << "1234"
                                     << "";
    }
    void numberAndCodeChecks()
    {
        QFETCH(bool, isCode);
        QFETCH(QString, text);
        QFETCH(QString, problem);
        // Both checks are static, so they run without a screen model or container.
        QCOMPARE(isCode ? VerifyOtpScreenModel::codeProblem(text) : MobileNumberScreenModel::numberProblem(text),
                 problem);
    }

    void loginFieldRules()
    {
        LoginScreenModel model;
        // Edits the field, then returns the message the edit produced.
        const auto check = [](FormField *field, const QString &text) {
            field->edit(text);
            return field->message();
        };
        QCOMPARE(check(model.userName(), QString()), QStringLiteral("User name is required"));
        QCOMPARE(check(model.password(), QString()), QStringLiteral("Password is required"));
        // A lone blank counts as a filled user name: the required check is not applied to trimmed
        // text.
        QCOMPARE(check(model.userName(), QStringLiteral(" ")), QString());
        QCOMPARE(check(model.password(), QStringLiteral("x")), QString());
        // Nothing is sent while a field is invalid.
        model.userName()->edit(QString());
        // submit refuses while the user name is empty again, so no request could start.
        QVERIFY(!model.submit());
    }

    void countdownTicksToZeroResetsAndStopsWhenReleased()
    {
        Fixture f;
        // The countdown runs only while something listens; this empty listener keeps the provider
        // alive.
        auto watching = f.container.listen(timerProvider, [] {});
        QCOMPARE(f.container.read(timerProvider), 60);
        f.time.advance(1s);
        QCOMPARE(f.container.read(timerProvider), 59);
        f.time.advance(59s);
        // One second plus fifty-nine more brings 60 down to 0.
        QCOMPARE(f.container.read(timerProvider), 0);
        f.time.advance(1s); // the tick after zero stops the ticking
        // No timer is left scheduled once the tick after zero has run.
        QCOMPARE(f.time.pendingTimers(), 0);
        QCOMPARE(f.container.read(timerProvider), 0);

        // A reset sets the count back to 60 and starts ticking again.
        f.container.notifier(timerProvider)->resetTimer();
        QCOMPARE(f.container.read(timerProvider), 60);
        f.time.advance(30s);
        QCOMPARE(f.container.read(timerProvider), 30);
        f.container.notifier(timerProvider)->resetTimer();
        f.time.advance(1s);
        // From 30, a reset and one second give 59; a second ticker left running would have given
        // 58.
        QCOMPARE(f.container.read(timerProvider), 59); // one ticker only, not two

        // Closing the last listener releases the provider, which removes its ticker.
        watching.close();
        QCOMPARE(f.time.pendingTimers(), 0);
    }

    void codeScreenCountdownTextAndResendFlag()
    {
        Fixture f;
        // Resending calls sendOtp, so the fake needs a text result to return.
        f.repo->textResult = ServiceResult<QString>::success(QStringLiteral("sent"));
        VerifyOtpScreenModel model;
        TextHolder number;
        number.setText(QStringLiteral("9800000007"));
        // The holder stands in for the number controller the route passes to the screen.
        model.setMobileNoController(&number);
        model.setUserType(QStringLiteral("E"));
        // Attached after the number and type are set, so the resend request carries both.
        model.attachTo(f.container);

        QCOMPARE(model.countdownText(), QStringLiteral("60 Sec"));
        QVERIFY(!model.canResend());
        QCOMPARE(model.resendNote(), QStringLiteral("Unavailable for 60 more seconds"));
        // While the count runs resendOtp refuses and sends nothing; the single recorded call later
        // proves it.
        QVERIFY(!model.resendOtp());
        f.time.advance(59s);
        QCOMPARE(model.countdownText(), QStringLiteral("1 Sec"));
        // The note uses the singular at one second left.
        QCOMPARE(model.resendNote(), QStringLiteral("Unavailable for 1 more second"));
        QCOMPARE(model.resendColor(), QColor(Qt::black));
        f.time.advance(1s);
        QCOMPARE(model.countdownText(), QString());
        QVERIFY(model.canResend());
        QCOMPARE(model.resendNote(), QString());
        // At zero the note clears and the resend colour switches from black to the colour compared
        // here.
        QCOMPARE(model.resendColor(), QColor(0xFF2196F3));

        QVERIFY(model.resendOtp());
        QVERIFY(!model.canResend());
        QCOMPARE(model.countdownText(), QStringLiteral("60 Sec"));
        // Exactly one request: the refused attempt at 60 s sent nothing.
        QCOMPARE(f.repo->calls, QStringList{"sendOtp|9800000007|E"});
        // The sent-to text prefixes the stored ten-digit number with +91.
        QCOMPARE(model.sentToText(), QStringLiteral("OTP sent to this No. +919800000007"));

        model.code()->setText(QStringLiteral("12"));
        // There are always four boxes whatever was typed; with "12", box 1 shows "2" with an
        // opaque border and box 2 is empty with alpha 128.
        const QVariantList boxes = model.codeBoxes();
        QCOMPARE(boxes.size(), 4);
        QCOMPARE(boxes[1].toMap().value("digit").toString(), QStringLiteral("2"));
        QCOMPARE(boxes[1].toMap().value("borderColor").value<QColor>().rgba(), qRgba(0, 0, 0, 255));
        QCOMPARE(boxes[2].toMap().value("digit").toString(), QString());
        QCOMPARE(boxes[2].toMap().value("borderColor").value<QColor>().rgba(), qRgba(0, 0, 0, 128));
    }

    void signinStoresTheRecordAsSignedInWithTheChosenType()
    {
        Fixture f;
        f.repo->userResult = ServiceResult<UserModel>::success(serviceUser());
        auto watching = f.container.listen(signinProvider, [] {});
        // Before any sign-in the state does not report a loaded result.
        QVERIFY(!f.container.read(signinProvider).value()->isLoaded());

        f.container.notifier(signinProvider)
            ->signin(QStringLiteral("anita"), QStringLiteral("pw"), QStringLiteral("T"));
        // The arguments reach the repository unchanged.
        QCOMPARE(f.repo->calls, QStringList{"signin|anita|pw|T"});
        QVERIFY(f.container.read(signinProvider).value()->isLoaded());
        const auto stored = f.container.read(userProvider);
        QVERIFY(stored);
        // The stored record is the service's with isLogin forced to true and type X replaced by
        // the chosen T.
        QCOMPARE(*stored, serviceUser().copyWith({.isLogin = true, .userType = QStringLiteral("T")}));
    }

    void actionErrorsUseTheMessageElseTheirFallback_data()
    {
        // action 0 is sign-in, 1 the code request and 2 the code check.
        QTest::addColumn<int>("action");
        QTest::addColumn<bool>("withMessage");
        QTest::addColumn<QString>("shown");
        QTest::newRow("sign-in, message") << 0 << true << "Blocked";
        QTest::newRow("sign-in, none") << 0 << false << "Invalid user name and password !";
        QTest::newRow("code request, message") << 1 << true << "Blocked";
        QTest::newRow("code request, none") << 1 << false << "User does not exist";
        QTest::newRow("code check, message") << 2 << true << "Blocked";
        QTest::newRow("code check, none") << 2 << false << "Your OTP is wrong !";
    }
    void actionErrorsUseTheMessageElseTheirFallback()
    {
        QFETCH(int, action);
        QFETCH(bool, withMessage);
        QFETCH(QString, shown);
        Fixture f;
        // errorMessage stays empty unless the row sets it; the status text "Bad Request" is never
        // what gets shown.
        APIException error{400, std::nullopt, QStringLiteral("Bad Request")};
        if (withMessage)
            error.errorMessage = QStringLiteral("Blocked");
        // Both results fail with the same error, so whichever action runs sees it.
        f.repo->userResult = ServiceResult<UserModel>::failure(error);
        f.repo->textResult = ServiceResult<QString>::failure(error);
        // All three are listened to so the notifier under test stays alive while its result is
        // read.
        auto a = f.container.listen(signinProvider, [] {});
        auto b = f.container.listen(sendOtpProvider, [] {});
        auto c = f.container.listen(verifyOtpProvider, [] {});
        const QString t = QStringLiteral("T");
        switch (action) {
        case 0:
            f.container.notifier(signinProvider)->signin(QStringLiteral("u"), QStringLiteral("p"), t);
            QCOMPARE(errorText(f.container.read(signinProvider)), shown);
            break;
        case 1:
            f.container.notifier(sendOtpProvider)->sendOtp(QStringLiteral("9800000001"), t);
            QCOMPARE(errorText(f.container.read(sendOtpProvider)), shown);
            break;
        default:
            f.container.notifier(verifyOtpProvider)->verifyOtp(QStringLiteral("9800000001"), QStringLiteral("1234"), t);
            QCOMPARE(errorText(f.container.read(verifyOtpProvider)), shown);
        }
        // A failed action never stores a user.
        QVERIFY(!f.container.read(userProvider));
    }

    void codeButtonStaysDisabledAfterSuccessAndOpensTheDashboard()
    {
        Fixture f;
        f.repo->userResult = ServiceResult<UserModel>::success(serviceUser());
        // The router is listened to so it exists to take the navigation to the dashboard.
        auto router = f.container.listen(appRouterProvider, [] {});
        VerifyOtpScreenModel screen;
        screen.attachTo(f.container);
        const ActionButtonModel &button = *screen.verifyOtpAction();
        QVERIFY(button.actionEnabled());

        f.container.notifier(verifyOtpProvider)
            ->verifyOtp(QStringLiteral("9800000007"), QStringLiteral("1234"), QStringLiteral("E"));
        // After success the button stays disabled without a spinner, so it cannot send again while
        // the dashboard opens.
        QVERIFY(!button.actionEnabled());
        QVERIFY(!button.loading());
        QCOMPARE(f.container.read(appRouterProvider)->stackNames(), QStringList{"DashboardRoute"});
        QCOMPARE(f.container.read(userProvider)->userType, QStringLiteral("E"));
        // Success shows no snack bar.
        QCOMPARE(f.container.read(snackBarProvider)->current(), QString());
    }
};

SOLVANTA_TEST(TstAuthRules)
#include "tst_auth_rules.moc"

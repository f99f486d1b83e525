// Sessions against the reference service, which requires them: a therapist's and an executive's
// day signed in through the screens, and a session that ends mid-day.

#include "app_fixture.h"
#include "live_service.h"
#include "test_main.h"

#include "global/user/user_session.h"

#include <QQuickStyle>
#include <QSignalSpy>

using namespace solvanta;
using namespace solvanta::testing;
using namespace std::chrono_literals;

namespace {
// Something each role may read: whether a session still opens anything.
const QString kAnitasList =
    QStringLiteral("/GetAllotedSlotDetails/?User_Id=S1&Session_Status=A&Session_Date=01/05/2025");
const QString kReasons = QStringLiteral("/GetAllReasons");

struct Day {
    std::unique_ptr<AppFixture> app;
    LiveService reference{[this] { return app ? app->time.now() : QDateTime(QDate(2025, 1, 5), QTime(10, 0)); }};

    Day() { app = std::make_unique<AppFixture>(reference.baseUrl()); }
    // The app goes before the service it talks to.
    ~Day() { app.reset(); }

    [[nodiscard]] bool signInThroughTheScreens(const char *typeButton, const QString &userName,
                                               const QString &password) const
    {
        if (!app->start() || !app->waitForPage(QStringLiteral("UserTypeScreen")) ||
            !app->click(QString::fromLatin1(typeButton)) || !app->waitForPage(QStringLiteral("LoginScreen")))
            return false;
        app->typeInto(app->input(QStringLiteral("userNameField")), userName);
        app->typeInto(app->input(QStringLiteral("passwordField")), password);
        return app->click(QStringLiteral("signinButton")) && app->waitForPage(QStringLiteral("DashboardScreen"));
    }
    [[nodiscard]] QString token() const
    {
        const auto user = app->storedUser();
        return user ? user->accessToken : QString();
    }
    // The first card of the list on screen, once the service's answer is in.
    [[nodiscard]] bool cardsShown() const
    {
        return QTest::qWaitFor([this] { return app->onPage(QStringLiteral("slotCard_0")) != nullptr; }, 10000);
    }
    // A request of the test's own through the app's client, waited for whatever its answer: all
    // the app sent before it has reached the service by then.
    [[nodiscard]] bool settle() const
    {
        auto done = std::make_shared<bool>(false);
        [](QCoro::Task<CompletedResponse> call, std::shared_ptr<bool> out) -> QCoro::Task<> {
            const CompletedResponse answered = co_await std::move(call);
            Q_UNUSED(answered);
            *out = true;
        }(app->container()->read(httpClientProvider)->get(QStringLiteral("/GetAllSlotTimes")), done);
        return QTest::qWaitFor([&] { return *done; }, 10000);
    }
    [[nodiscard]] bool logout() const
    {
        return app->click(QStringLiteral("logoutButton")) && app->answer(QStringLiteral("Yes")) &&
            app->waitForPage(QStringLiteral("UserTypeScreen"));
    }
};
} // namespace

class TstSessionsE2e : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QQuickStyle::setStyle(QStringLiteral("Material")); }

    void aTherapistsDay()
    {
        Day day;
        QVERIFY(day.signInThroughTheScreens("therapistButton", QStringLiteral("anita"), QStringLiteral("Anita@123")));
        const QString session = day.token();
        QVERIFY(session.size() >= 43); // 256 bits, base64url
        QVERIFY(day.cardsShown());

        // The list polls on, the other tab loads, all on the one session.
        day.app->time.advance(5s);
        QVERIFY(day.settle());
        QVERIFY(day.app->click(QStringLiteral("tab_1")));
        QTRY_VERIFY_WITH_TIMEOUT(day.app->restingList(), 10000);
        QCOMPARE(day.app->page(), QStringLiteral("DashboardScreen"));
        QCOMPARE(day.reference.statusFor(kAnitasList, session), 200);

        // Logout ends the session at the service too.
        QVERIFY(day.logout());
        QVERIFY(!day.app->userOnDisk());
        QCOMPARE(day.reference.statusFor(kAnitasList, session), 401);
    }

    void anExecutivesDayWithTheLock()
    {
        Day day;
        QVERIFY(day.signInThroughTheScreens("executiveButton", QStringLiteral("meera"), QStringLiteral("Meera@123")));
        const QString first = day.token();
        QVERIFY(!first.isEmpty());
        QVERIFY(day.cardsShown());

        // Locked and unlocked with the password: a new session, the first one ended.
        QTest::keyClick(day.app->window(), Qt::Key_L, Qt::ControlModifier);
        QTRY_VERIFY(day.app->item(QStringLiteral("lockPasswordField")));
        auto *input = day.app->item(QStringLiteral("lockPasswordField"))->findChild<QQuickItem *>("textInput");
        QVERIFY(input);
        day.app->typeInto(input, QStringLiteral("Meera@123"));
        QTest::keyClick(day.app->window(), Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(!day.app->item(QStringLiteral("lockPane")), 10000);
        const QString second = day.token();
        QVERIFY(!second.isEmpty() && second != first);
        QTRY_COMPARE_WITH_TIMEOUT(day.reference.statusFor(kReasons, first), 401, 10000);

        // The board polls on with the new one.
        day.app->time.advance(5s);
        QVERIFY(day.settle());
        QVERIFY(day.cardsShown());
        QCOMPARE(day.app->page(), QStringLiteral("DashboardScreen"));
        QCOMPARE(day.reference.statusFor(kReasons, second), 200);
        QVERIFY(day.logout());
        QCOMPARE(day.reference.statusFor(kReasons, second), 401);
    }

    void aSessionEndsMidDay_data()
    {
        QTest::addColumn<bool>("byTheClock");
        QTest::newRow("its hours are over") << true;
        QTest::newRow("ended at the service") << false;
    }
    void aSessionEndsMidDay()
    {
        QFETCH(bool, byTheClock);
        Day day;
        const UserModel anita =
            day.reference.signIn(QStringLiteral("anita"), QStringLiteral("Anita@123"), QStringLiteral("T"));
        day.app->storeUser(anita);
        QVERIFY(day.app->start());
        QVERIFY(day.app->waitForPage(QStringLiteral("DashboardScreen")));
        QVERIFY(day.cardsShown());
        QSignalSpy sent(day.app->container()->read(httpClientProvider).get(), &HttpClient::requestSent);

        if (byTheClock)
            day.reference.moveClockAhead(std::chrono::hours(12) + std::chrono::minutes(1));
        else
            day.reference.signOut(anita.accessToken);
        day.app->time.advance(5s);
        QVERIFY(day.app->waitForPage(QStringLiteral("UserTypeScreen")));
        QTRY_COMPARE(day.app->snackBar(), UserSession::endedMessage);
        QCOMPARE(day.app->stack(), QStringList{QStringLiteral("UserTypeRoute")});
        QVERIFY(!day.app->userOnDisk());
        day.app->shot(QStringLiteral("session_ended"));

        // Polling stopped with the screens: nothing more goes out.
        QVERIFY(day.settle());
        const qsizetype asked = sent.count();
        day.app->time.advance(60s);
        QVERIFY(day.settle());
        QCOMPARE(sent.count(), asked + 1);
    }
};

SOLVANTA_TEST(TstSessionsE2e)
#include "tst_sessions_e2e.moc"

// The leave form's rules without its view: the To date a picked From date gives, the body and
// path each role sends, the days filter, and the range key.

#include "core/time/time_source.h"
#include "global/api_client/http_client.h"
#include "global/api_client/http_client_provider.h"
#include "global/helper/box_store.h"
#include "global/helper/toaster.h"
#include "global/leave/days_input_filter.h"
#include "global/leave/leave_form_screen_model.h"
#include "global/model/date_range.h"
#include "global/user/user_notifier.h"
#include "test_main.h"
#include "test_server.h"

#include <QTemporaryDir>
#include <QTest>

#include <ctime>

using namespace solvanta;
using namespace solvanta::test;

namespace {
// A signed-in user's container whose client talks to a loopback server that accepts every application.
struct Signed {
    // A clock that never moves, set to 10:00 on 5 January 2025. Both the container and the client
    // read it, so every date the form works out starts from this day.
    ManualTimeSource time{QDateTime(QDate(2025, 1, 5), QTime(10, 0))};
    // Held by pointer so that the destructor can drop it first. As a plain member declared before
    // `server` it would be destroyed after the server and the directory.
    std::unique_ptr<state::ProviderContainer> container = std::make_unique<state::ProviderContainer>(&time);
    QTemporaryDir dir;
    TestServer server;
    // Weak, so the fixture itself keeps no client alive; its expiry shows that the container and
    // every request have let go of it.
    std::weak_ptr<HttpClient> client;

    Signed(const QString &staffCode, const QString &userType)
    {
        // Any request the server has no other answer for gets 200 with a JSON string, so every
        // submitted application succeeds.
        server.setFallback(Answer::json(200, "\"Leave applied successfully\""));
        // Without a port no case can run, so the whole run stops here rather than failing each
        // case.
        if (!server.listen())
            qFatal("the test server cannot listen on a loopback port");
        // The box store lives in the temporary directory, and its user box replaces
        // `userBoxProvider` before the user is saved through the container.
        BoxStore store(dir.path());
        store.init();
        container->overrideWithValue(userBoxProvider, store.openBox(QStringLiteral("userBox")));
        // A signed-in user whose `staffCode` and `userType` reappear in the sent body: S1 as the
        // therapist's `Staff_Code`, and S7 with `User_Type` E for the executive.
        UserModel user;
        user.isLogin = true;
        user.staffCode = staffCode;
        user.userType = userType;
        container->notifier(userProvider)->saveUser(user);
        // The client is built on the loopback server's URL and the fixed clock. The container gets
        // a shared copy; the fixture keeps only a weak one.
        auto made = std::make_shared<HttpClient>(server.baseUrl(), time, std::make_shared<Toaster>());
        client = made;
        container->overrideWithValue(httpClientProvider, made);
    }
    ~Signed()
    {
        // The container goes first so that it releases the client. The wait then allows up to 5000
        // ms for the client to expire, and its result is discarded, so a timeout does not stop the
        // teardown.
        container.reset();
        // Requests still on their way finish while their server and clock live.
        static_cast<void>(QTest::qWaitFor([this] { return client.expired(); }, 5000));
    }
};
} // namespace

class TstLeaveRules : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A zone with clock changes: To dates count calendar days, not 24-hour steps.
    void initTestCase()
    {
        // Set before any case runs, and `tzset` makes the C library read it again. Local midnights
        // in this zone are 23 or 25 hours apart on clock-change days.
        qputenv("TZ", "America/New_York");
        tzset();
    }

    // Each row gives the typed days, the picked From date, optional days typed afterwards, the
    // expected To text and the exact bytes sent.
    void applications_data()
    {
        QTest::addColumn<bool>("executive");
        QTest::addColumn<QString>("days");
        QTest::addColumn<QDate>("from");
        // Typed after the From date was picked; empty for none.
        QTest::addColumn<QString>("daysAfter");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QByteArray>("body");

        // The rows fit To = From + ceil(days) − 1 calendar days. For example, 2.5 gives ceil 3,
        // and 20 + 3 − 1 = 22; 0 gives 20 − 1 = 19.
        const QDate jan20(2025, 1, 20);
        // The body each role sends, keys in their order.
        const auto application = [](bool exe, const char *days, const char *from, const char *to) {
            // Escaped: moc's scanner reads an unbalanced quote in a raw string as an open string.
            // NOLINTBEGIN(modernize-raw-string-literal)
            return QByteArray("{") + (exe ? "\"User_Type\":\"E\",\"Staff_Code\":\"S7\"" : "\"Staff_Code\":\"S1\"") +
                ",\"No_Of_Days\":" + days + ",\"Leave_from\":\"" + from + "\",\"Leave_To\":\"" + to +
                "\",\"Leave_Type\":\"Casual Leave\",\"Reason\":\"  \"}";
            // NOLINTEND(modernize-raw-string-literal)
        };
        // Every row is added twice, once per role, named with the role so the two stay apart.
        for (const bool exe : {false, true}) {
            const auto body = [&](const char *days, const char *from, const char *to) {
                return application(exe, days, from, to);
            };
            const char *who = exe ? "executive" : "therapist";
            // Days go out with one decimal, so "3" is sent as 3.0.
            QTest::addRow("%s: 3 days", who) << exe << "3" << jan20 << ""
                                             << "01/22/2025" << body("3.0", "01/20/2025", "01/22/2025");
            QTest::addRow("%s: 2.5 rounds up", who) << exe << "2.5" << jan20 << ""
                                                    << "01/22/2025" << body("2.5", "01/20/2025", "01/22/2025");
            QTest::addRow("%s: 1.5 is one day after", who) << exe << "1.5" << jan20 << ""
                                                           << "01/21/2025" << body("1.5", "01/20/2025", "01/21/2025");
            QTest::addRow("%s: 0 days end the day before", who)
                << exe << "0" << jan20 << ""
                << "01/19/2025" << body("0.0", "01/20/2025", "01/19/2025");
            // A half day shows a single date field: the To text stays empty and `Leave_To` is sent
            // as an empty string.
            QTest::addRow("%s: .5 is a single day", who) << exe << ".5" << jan20 << ""
                                                         << "" << body("0.5", "01/20/2025", "");
            // The To date is worked out only when From is picked. Typing 1 afterwards keeps the
            // 01/22/2025 worked out from 3, and that text is sent with 1.0.
            QTest::addRow("%s: single day carries the To text", who)
                << exe << "3" << jan20 << "1"
                << "01/22/2025" << body("1.0", "01/20/2025", "01/22/2025");
            QTest::addRow("%s: new days keep the To date", who)
                << exe << "3" << jan20 << "5"
                << "01/22/2025" << body("5.0", "01/20/2025", "01/22/2025");
            // From midnight on 1 November, adding 48 hours lands on 23:00 on 2 November after the
            // clock falls back. Counting calendar days gives 3 November instead.
            QTest::addRow("%s: across the autumn clock change", who)
                << exe << "3" << QDate(2025, 11, 1) << ""
                << "11/03/2025" << body("3.0", "11/01/2025", "11/03/2025");
        }
    }
    void applications()
    {
        QFETCH(bool, executive);
        QFETCH(QString, days);
        QFETCH(QDate, from);
        QFETCH(QString, daysAfter);
        QFETCH(QString, to);
        QFETCH(QByteArray, body);
        Signed f(executive ? QStringLiteral("S7") : QStringLiteral("S1"),
                 executive ? QStringLiteral("E") : QStringLiteral("T"));
        // The role is set before the form is attached to the signed-in container.
        auto form = std::make_unique<LeaveFormScreenModel>();
        form->setRole(executive ? StaffRole::Executive : StaffRole::Therapist);
        form->attachTo(*f.container);

        form->days()->edit(days);
        // The picker hands over the local midnight of the picked day.
        form->pickFrom(QDateTime(from, QTime(0, 0)));
        if (!daysAfter.isEmpty())
            form->days()->edit(daysAfter);
        QCOMPARE(form->toDate()->text(), to);
        // Index 2 is the choice that is sent as "Casual Leave" in the expected bodies.
        form->leaveType()->choose(2);
        form->reason()->edit(QStringLiteral("  "));
        // `submit` only starts the request; the server sees it later, hence the retried comparison
        // below.
        QVERIFY(form->submit());

        QTRY_COMPARE(f.server.requests().size(), 1);
        const RecordedRequest &request = f.server.requests().constFirst();
        QCOMPARE(request.method, QByteArray("POST"));
        // The path differs only by role: `/ApplyLeaveByExecutive` or `/ApplyLeave`, after the
        // service path.
        QCOMPARE(request.target,
                 TestServer::servicePath.toLatin1() +
                     (executive ? QByteArray("/ApplyLeaveByExecutive") : QByteArray("/ApplyLeave")));
        // A byte comparison, so key order, spacing and the two-space reason must all match.
        QCOMPARE(request.body, body);
        // The action's loading flag clears once the server's answer is handled.
        QTRY_VERIFY(!form->action()->loading());
    }

    void daysFilter_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("accepted");
        // Accepted: empty text, a leading or trailing point, and zero. Rejected: signs, exponents,
        // commas, spaces, a second point and letters.
        for (const char *text : {"", "3", "12", "2.5", ".5", "5.", "0"})
            QTest::addRow("%s", text) << QString::fromLatin1(text) << true;
        for (const char *text : {"1.2.3", "-1", "1e5", " 1", "1,5", "abc", "..", "+2"})
            QTest::addRow("%s", text) << QString::fromLatin1(text) << false;
        // U+0663 is a digit in another script, so accepting all Unicode digits would fail this
        // row.
        QTest::addRow("other scripts' digits") << QStringLiteral("\u0663") << false;
    }
    void daysFilter()
    {
        QFETCH(QString, text);
        QFETCH(bool, accepted);
        DaysInputFilter filter;
        // `validate` takes the cursor position by reference; it plays no part here.
        int position = 0;
        // Only Acceptable counts as accepted; Intermediate is treated like Invalid.
        QCOMPARE(filter.validate(text, position) == QValidator::Acceptable, accepted);
    }

    // Equality takes the two strings in order, but the hash XORs them. So 01/05–01/06 and
    // 01/06–01/05 hash alike yet compare unequal, and the equality check alone keeps them apart as
    // keys.
    void rangeKeys()
    {
        const Date jan5to6{QStringLiteral("01/05/2025"), QStringLiteral("01/06/2025")};
        const Date same{QStringLiteral("01/05/2025"), QStringLiteral("01/06/2025")};
        const Date swapped{QStringLiteral("01/06/2025"), QStringLiteral("01/05/2025")};
        QCOMPARE(jan5to6, same);
        QCOMPARE(qHash(jan5to6), qHash(same));
        QVERIFY(jan5to6 != swapped);
        QCOMPARE(qHash(jan5to6), qHash(QStringLiteral("01/05/2025")) ^ qHash(QStringLiteral("01/06/2025")));
    }
};

SOLVANTA_TEST(TstLeaveRules)
#include "tst_leave_rules.moc"

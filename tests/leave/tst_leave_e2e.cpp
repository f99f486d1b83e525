// Leave against the reference service, driven through the screens: a therapist applies and sees
// the pending application, an executive finds it by its dates with the applicant's name, and an
// executive applies for themselves and sees it among everyone's.

#include "leave_app.h"
#include "test_main.h"

#include "live_service.h"

#include <QQuickStyle>

using namespace solvanta;
using namespace solvanta::testing;

namespace {
struct Live {
    // The apps' clocks stand still at this moment too.
    LiveService reference{[] { return QDateTime(QDate(2025, 1, 5), QTime(10, 0)); }};

    // Signed in for real, as `userName`: the record the service answered, its session with it.
    [[nodiscard]] std::unique_ptr<LeaveDriver> signIn(const LeaveRole &role, const QString &userName,
                                                      const QString &password) const
    {
        auto driver = std::make_unique<LeaveDriver>(role, reference.baseUrl(), QString());
        driver->app->storeUser(reference.signIn(userName, password, QString::fromLatin1(role.userType)));
        return driver;
    }
};

// Each card as "name | type | days | from to | status".
QStringList cards(const LeaveDriver &d)
{
    QStringList out;
    for (int i = 0; d.app->onPage(QStringLiteral("leaveCard_%1").arg(i)); ++i) {
        out << QStringList{d.cardPart(i, "leaveStaffName"), d.cardPart(i, "leaveType"), d.cardPart(i, "leaveDays"),
                           d.cardPart(i, "leaveFrom") + u' ' + d.cardPart(i, "leaveTo"), d.cardPart(i, "leaveStatus")}
                   .join(QStringLiteral(" | "));
    }
    return out;
}

bool apply(LeaveDriver &d, const QString &days, QDate from)
{
    return d.openForm() && d.fill(days, from) && d.app->click(QStringLiteral("applyLeaveButton")) &&
        d.app->waitForPage(QString::fromLatin1(d.role.statusPage));
}
} // namespace

class TstLeaveE2e : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QQuickStyle::setStyle(QStringLiteral("Material")); }

    void therapistAppliesAndTheExecutiveFindsIt()
    {
        Live live;
        {
            auto anita = live.signIn(kTherapist, QStringLiteral("anita"), QStringLiteral("Anita@123"));
            QVERIFY(apply(*anita, QStringLiteral("2"), QDate(2025, 1, 5)));
            QTRY_COMPARE(cards(*anita), QStringList{"<hidden> | Casual Leave | 2.0 | 01/05/2025 01/06/2025 | Pending"});
        }
        auto meera = live.signIn(kExecutive, QStringLiteral("meera"), QStringLiteral("Meera@123"));
        QVERIFY(meera->openStatus());
        QVERIFY(meera->pickBox("fromBox", QDate(2025, 1, 6)));
        QVERIFY(meera->pickBox("toBox", QDate(2025, 1, 6)));
        QVERIFY(meera->app->click(QStringLiteral("searchButton")));
        QTRY_VERIFY(cards(*meera).contains(
            QStringLiteral("Anita Sharma | Casual Leave | 2.0 | 01/05/2025 01/06/2025 | Pending")));
        meera->shot(QStringLiteral("e2e_status"));
    }

    void executiveAppliesForThemselves()
    {
        Live live;
        auto meera = live.signIn(kExecutive, QStringLiteral("meera"), QStringLiteral("Meera@123"));
        QVERIFY(apply(*meera, QStringLiteral("1"), QDate(2025, 1, 5)));
        // Among everyone's leave of the day: the seeded half day of a therapist, and hers.
        QTRY_VERIFY(cards(*meera).contains(
            QStringLiteral("Meera Kapoor | Casual Leave | 1.0 | 01/05/2025 01/05/2025 | Pending")));
        QVERIFY(cards(*meera).size() >= 2);
    }
};

SOLVANTA_TEST(TstLeaveE2e)
#include "tst_leave_e2e.moc"

// The profile screen: the signed-in user's lines, its menu and its sign-out, for both user types.

#include "profile_app.h"
#include "test_main.h"

#include <QQuickStyle>
#include <QRegularExpression>

#include <cmath>

// Registers UserModel with the meta-type system so it can serve as a QTest column type read back
// by QFETCH.
Q_DECLARE_METATYPE(solvanta::UserModel)

using namespace solvanta;
using namespace solvanta::testing;

namespace {
// The contrast ratio of two colours as accessibility guidelines define it.
double contrast(const QColor &a, const QColor &b)
{
    // Relative luminance: each sRGB channel is linearised, dividing by 12.92 up to 0.03928 and
    // using the 2.4 power above it, then weighted 0.2126, 0.7152 and 0.0722.
    const auto luminance = [](const QColor &c) {
        const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    // The lighter luminance goes over the darker, so the ratio runs from 1 to 21. For example,
    // white on black gives (1 + 0.05) / (0 + 0.05) = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}
} // namespace

// Checks the profile screen on its own. ProfileApp starts the app with a stored user and opens the
// profile over the dashboard.
class TstProfile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QQuickStyle::setStyle(QStringLiteral("Material")); }
    // The picture is decoded at the size the layout gives it; that must settle in one pass.
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral("Binding loop detected"))); }

    // Each row gives a user, the four lines expected in the order name, code, mobile and e-mail,
    // and whether the name is elided.
    void userLines_data()
    {
        QTest::addColumn<UserModel>("user");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<bool>("nameElided");
        UserModel anita = therapistAnita();
        QTest::newRow("therapist") << anita << QStringList{"Anita Sharma", "S1", "+919800000001", "anita@centre.test"}
                                   << false;
        UserModel bare = anita;
        bare.mobNo.clear();
        bare.emailId.clear();
        // With the mobile cleared the line still reads "+91", and a cleared e-mail shows as an
        // empty line.
        QTest::newRow("no mobile, no e-mail") << bare << QStringList{"Anita Sharma", "S1", "+91", ""} << false;
        UserModel meera = anita;
        meera.userType = QStringLiteral("E");
        meera.staffCode = QStringLiteral("S7");
        // This name is long enough that it must be cut off on its single line.
        meera.staffName = QStringLiteral("Meera Kapoor Venkataraghavan Subramaniam Iyer of the Evening Shift");
        meera.mobNo = QStringLiteral("9800000007");
        meera.emailId = QStringLiteral("meera@centre.test");
        QTest::newRow("executive, long name")
            << meera << QStringList{meera.staffName, "S7", "+919800000007", "meera@centre.test"} << true;
    }
    void userLines()
    {
        QFETCH(UserModel, user);
        QFETCH(QStringList, lines);
        QFETCH(bool, nameElided);
        ProfileApp f(user);
        QVERIFY(f.start());
        QVERIFY(f.openProfile());
        QStringList shown;
        for (const char *name : {"profileName", "profileCode", "profileMobile", "profileEmail"})
            shown << f.app->text(QString::fromLatin1(name));
        QCOMPARE(shown, lines);
        auto *name = f.app->onPage(QStringLiteral("profileName"));
        // truncated is true only for the long name. A lineCount of 1 shows that names are elided,
        // never wrapped.
        QCOMPARE(name->property("truncated").toBool(), nameElided);
        QCOMPARE(name->property("lineCount").toInt(), 1);
        QCOMPARE(f.app->text(QStringLiteral("screenTitle")), QStringLiteral("PROFILE"));
        // A flat bar with the title in the large title style, white and bold.
        auto *title = f.app->onPage(QStringLiteral("screenTitle"));
        QCOMPARE(title->property("font").value<QFont>().pixelSize(), 22);
        QVERIFY(title->property("font").value<QFont>().bold());
        QCOMPARE(title->property("color").value<QColor>(), QColor(Qt::white));
        auto *bar = f.app->topPage()->property("header").value<QQuickItem *>();
        QVERIFY(bar);
        // 4.5 is the minimum contrast ratio that the guidelines set for normal text. The title's
        // white is checked against the bar's colour.
        QVERIFY(contrast(title->property("color").value<QColor>(), bar->property("color").value<QColor>()) >= 4.5);
        auto *shadow = f.app->topPage()->findChild<QQuickItem *>(QStringLiteral("barShadow"));
        QVERIFY(shadow);
        // The shadow item exists but is hidden, which keeps the bar flat.
        QVERIFY(!shadow->isVisible());
        // The leading place holds the back arrow: the drawer has no button here.
        QVERIFY(f.app->onPage(QStringLiteral("backButton")));
        QVERIFY(!f.app->onPage(QStringLiteral("menuButton")));
        // The screenshot name comes from the data tag with spaces replaced. For example, "no
        // mobile, no e-mail" becomes "profile_no_mobile,_no_e-mail".
        f.shot(QStringLiteral("profile_") + QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'_'));
    }

    void menuEntries()
    {
        ProfileApp f;
        QVERIFY(f.start());
        QVERIFY(f.openProfile());
        // "My Profile" leads nowhere: the next tile's screen is the only one opened over the profile.
        QVERIFY(f.app->click(QStringLiteral("myProfileTile")));
        QVERIFY(f.app->click(QStringLiteral("changePasswordTile")));
        QVERIFY(f.app->waitForPage(QStringLiteral("ChangePasswordScreen")));
        // The stack holds exactly three routes, which proves the "My Profile" click pushed
        // nothing.
        QCOMPARE(f.app->stack(), (QStringList{"DashboardRoute", "ProfileRoute", "ChangePasswordRoute"}));
        QVERIFY(f.app->dialogs().isEmpty());
        QVERIFY(f.app->click(QStringLiteral("backButton")));
        QVERIFY(f.app->waitForPage(QStringLiteral("ProfileScreen")));
        QVERIFY(f.app->click(QStringLiteral("backButton")));
        QVERIFY(f.app->waitForPage(QStringLiteral("DashboardScreen")));
    }

    void logoutAsksFirst()
    {
        ProfileApp f;
        QVERIFY(f.start());
        QVERIFY(f.openProfile());
        QVERIFY(f.app->click(QStringLiteral("logoutTile")));
        QTRY_COMPARE(f.app->dialogs(), QStringList{"LOGOUT"});
        // The dialog text is compared exactly, including its trailing space.
        QCOMPARE(f.app->item(QStringLiteral("dialogMessage"))->property("text").toString(),
                 QStringLiteral("Are you sure want to logout "));
        // "No" closes the dialog and changes nothing: the user stays stored and the profile stays
        // open.
        QVERIFY(f.app->answer(QStringLiteral("No")));
        QTRY_VERIFY(!f.app->item(QStringLiteral("dialogMessage")));
        QVERIFY(f.app->storedUser());
        QCOMPARE(f.app->page(), QStringLiteral("ProfileScreen"));

        QVERIFY(f.app->click(QStringLiteral("logoutTile")));
        // "Yes" signs out. The stored user is cleared, the stack becomes the user type route
        // alone, and no dialog is left open.
        QVERIFY(f.app->answer(QStringLiteral("Yes")));
        QVERIFY(f.app->waitForPage(QStringLiteral("UserTypeScreen")));
        QCOMPARE(f.app->stack(), QStringList{"UserTypeRoute"});
        QVERIFY(!f.app->storedUser());
        QVERIFY(f.app->dialogs().isEmpty());
    }
};

SOLVANTA_TEST(TstProfile)
#include "tst_profile.moc"

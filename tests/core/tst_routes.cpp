#include "core/routes/app_router.h"
#include "test_main.h"

#include <QSignalSpy>
#include <QTest>

using namespace solvanta;

class TstRoutes : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void tableHasEveryRouteInOrder()
    {
        const QStringList expected{
            "SplashRoute|/|platform",
            "UserTypeRoute|/UserTypeRoute|slide",
            "LoginRoute|/LoginRoute|slide",
            "MobileNumberRoute|/MobileNumberRoute|slide",
            "VerifyOtpRoute|/VerifyOtpRoute|slide",
            "DashboardRoute|/DashboardRoute|slide",
            "ProfileRoute|/UserProfileRoute|slide",
            "TomorrowSessionRoute|/TomorrowSessionRoute|slide",
            "ApplyLeaveRoute|/ApplyLeaveRoute|slide",
            "LeaveStatusRoute|/LeaveStatusRoute|none",
            "ExecutiveOngoingSessionRoute|/ExecutiveOngoingSessionRoute|slide",
            "ExecutiveCompletedSessionRoute|/ExecutiveCompletedSessionRoute|slide",
            "ExecutiveCancelledSessionRoute|/ExecutiveCancelledSessionRoute|slide",
            "CancelSessionRoute|/CancelSessionRoute|slide",
            "ChangeTherapistRoute|/ChangeTherapistRoute|slide",
            "SessionRescheduleRoute|/SessionRescheduleRoute|slide",
            "ExeTomorrowSessionRoute|/ExeTomorrowSessionRoute|slide",
            "ExeLeaveStatusRoute|/ExeLeaveStatusRoute|slide",
            "ExeApplyLeaveRoute|/ExeApplyLeaveRoute|slide",
            "SessionReportRoute|/SessionReportRoute|slide",
            "ChangePasswordRoute|/ChangePasswordRoute|slide",
        };
        QStringList actual;
        for (const auto &route : routeTable()) {
            const char *transition = route.transition == RouteTransition::Slide ? "slide"
                : route.transition == RouteTransition::None                     ? "none"
                                                                                : "platform";
            actual << QStringLiteral("%1|%2|%3").arg(route.name, route.path, QString::fromLatin1(transition));
        }
        QCOMPARE(actual, expected);
        QCOMPARE(tabPageRoutes().size(), size_t(2));
        QCOMPARE(findRoute(QStringLiteral("OnGoingSessionRoute")), nullptr);
    }

    void argumentRecordsHaveTheirTextForms_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QVariantMap>("args");
        QTest::addColumn<QString>("text");
        QTest::newRow("login") << "LoginRoute" << QVariantMap{{"userType", "E"}}
                               << "LoginRouteArgs{key: null, userType: E}";
        QTest::newRow("mobile") << "MobileNumberRoute" << QVariantMap{{"userType", "T"}, {"key", "k1"}}
                                << "MobileNumberRouteArgs{key: k1, userType: T}";
        QTest::newRow("key only") << "DashboardRoute" << QVariantMap{} << "DashboardRouteArgs{key: null}";
        QTest::newRow("slot") << "CancelSessionRoute"
                              << QVariantMap{{"allotSlots", QVariantMap{{"textForm", "AllotSlots(57)"}}}}
                              << "CancelSessionRouteArgs{key: null, allotSlots: AllotSlots(57)}";
    }
    void argumentRecordsHaveTheirTextForms()
    {
        QFETCH(QString, route);
        QFETCH(QVariantMap, args);
        QFETCH(QString, text);
        QCOMPARE(routeArgsText(*findRoute(route), args), text);
    }

    void navigateReturnsToExistingPageInsteadOfStacking()
    {
        AppRouter router;
        router.replaceAll(QStringLiteral("DashboardRoute"));
        router.navigate(QStringLiteral("TomorrowSessionRoute"));
        router.navigate(QStringLiteral("ProfileRoute"));
        QSignalSpy popped(&router, &AppRouter::popped);
        QSignalSpy pushed(&router, &AppRouter::pushed);
        router.navigate(QStringLiteral("DashboardRoute"));
        QCOMPARE(router.stackNames(), QStringList{"DashboardRoute"});
        QCOMPARE(popped.size(), 1);
        QCOMPARE(popped.at(0).at(0).toInt(), 2);
        QCOMPARE(pushed.size(), 0);
    }

    void replaceAllLeavesNothingBelowAndBackFromItLeavesTheApp()
    {
        AppRouter router;
        router.navigate(QStringLiteral("UserTypeRoute"));
        router.navigate(QStringLiteral("LoginRoute"), {{"userType", "T"}});
        router.replaceAll(QStringLiteral("DashboardRoute"));
        QCOMPARE(router.stackNames(), QStringList{"DashboardRoute"});
        QSignalSpy left(&router, &AppRouter::lastRouteLeft);
        router.back();
        QCOMPARE(left.size(), 1);
        QCOMPARE(router.depth(), 0);
    }

    void requiredArgumentsMissingRefusesTheRoute()
    {
        AppRouter router;
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("LoginRoute.*without its required arguments"));
        router.navigate(QStringLiteral("LoginRoute"));
        QCOMPARE(router.stackNames(), QStringList{"SplashRoute"});
    }

    void transitionTravelsWithThePush()
    {
        AppRouter router;
        QSignalSpy pushed(&router, &AppRouter::pushed);
        router.navigate(QStringLiteral("LeaveStatusRoute"));
        router.navigate(QStringLiteral("ApplyLeaveRoute"));
        QCOMPARE(pushed.at(0).at(4).toInt(), int(RouteTransition::None));
        QCOMPARE(pushed.at(1).at(4).toInt(), int(RouteTransition::Slide));
        QCOMPARE(pushed.at(0).at(3).toMap().value("screenName").toString(), QStringLiteral("LeaveStatusScreen"));
    }
};

SOLVANTA_GUILESS_TEST(TstRoutes)
#include "tst_routes.moc"

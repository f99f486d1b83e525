/*
 * Checks the router both at compile time and at run time. Concepts with static_asserts fix which
 * argument records open a route. They also rule out any overload that opens a route by name with a
 * map, and stop records with required fields from being made empty or held as links. The QtTest
 * slots then check the route table's rows and order, that the sample records match each row's
 * fields, and the records' text forms. They also check the stack behaviour of navigate,
 * replaceAll, back and goHome through the pushed, popped, replacedAll and lastRouteLeft signals.
 * Each slot builds its own AppRouter, which starts with the splash page alone.
 */
#include "core/routes/app_router.h"
#include "route_samples.h"
#include "test_main.h"

#include <QSignalSpy>
#include <QTest>

using namespace solvanta;

// Opening a route takes its argument record and nothing else.
template<typename A>
concept Opens = requires(AppRouter &router, const A &args)
{
    // Both calls must compile for the same record, so any record that can be pushed can also
    // become the only page of the stack.
    router.navigate(args);
    router.replaceAll(args);
};
static_assert(Opens<LoginRouteArgs> && Opens<VerifyOtpRouteArgs> && Opens<CancelSessionRouteArgs> &&
              Opens<CustomOngoingSearchArgs> && Opens<DashboardRouteArgs> && Opens<ProfileRouteArgs>);
// Bare names, C strings, untyped maps and integers must not open a route, so a page always
// receives a typed record.
static_assert(!Opens<QString> && !Opens<const char *> && !Opens<QVariantMap> && !Opens<int>);
// No route is opened by its name any more.
template<typename Router>
concept OpensByName = requires(Router &router)
{
    // Satisfied only if a navigate taking a name and a property map exists; the assertion below
    // requires that it does not.
    router.navigate(QString(), QVariantMap());
};
static_assert(!OpensByName<AppRouter>);

// A record with required fields has no default: it cannot be opened, nor made, without them.
template<typename A>
concept OpensEmpty = requires(AppRouter &router)
{
    // Compiles only when the record can be value-initialized with no fields given.
    router.navigate(A{});
};
static_assert(OpensEmpty<DashboardRouteArgs> && OpensEmpty<UserTypeRouteArgs>);
static_assert(!OpensEmpty<LoginRouteArgs> && !OpensEmpty<MobileNumberRouteArgs> && !OpensEmpty<VerifyOtpRouteArgs> &&
              !OpensEmpty<CancelSessionRouteArgs> && !OpensEmpty<ChangeTherapistRouteArgs> &&
              !OpensEmpty<SessionRescheduleRouteArgs> && !OpensEmpty<CustomCompletedSearchArgs>);
// This is stronger than the checks above: these records cannot be built empty anywhere, not only
// when passed to the router.
static_assert(!std::is_default_constructible_v<LoginRouteArgs> &&
              !std::is_default_constructible_v<SessionRescheduleRouteArgs>);
template<typename A, typename... Fields>
concept MadeFrom = requires(Fields... fields)
{
    // Brace-initializes the record from the listed field types, in declaration order.
    A{fields...};
};
// Key, number holder and user type make a complete record; dropping the trailing text, or giving a
// login record only its key, must fail to compile.
static_assert(MadeFrom<VerifyOtpRouteArgs, RouteKey, TextHolder *, QString>);
static_assert(!MadeFrom<VerifyOtpRouteArgs, RouteKey, TextHolder *>);
static_assert(!MadeFrom<LoginRouteArgs, RouteKey>);
// A literal null is no value for a required field.
static_assert(!MadeFrom<VerifyOtpRouteArgs, RouteKey, std::nullptr_t, QString>);
// Only a route without required fields is held as a link (a menu entry).
template<typename A>
concept Linkable = requires
{
    linkTo<A>();
};
// Dashboard and profile records need no fields, so they can be held as links; the login record
// cannot.
static_assert(Linkable<DashboardRouteArgs> && Linkable<ProfileRouteArgs> && !Linkable<LoginRouteArgs>);

class TstRoutes : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each row is flattened to name|path|transition so one comparison checks the order and the
    // paths, where the profile route's path differs from its name. It also checks the transitions:
    // splash uses the platform one and leave status uses none.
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
            "SessionsToCoverRoute|/SessionsToCoverRoute|slide",
            "SlotHistoryRoute|/SlotHistoryRoute|slide",
            "SessionReportRoute|/SessionReportRoute|slide",
            "ChangePasswordRoute|/ChangePasswordRoute|slide",
        };
        QStringList actual;
        for (const auto &route : routeTable()) {
            // Any transition other than Slide or None is printed as platform.
            const char *transition = route.transition == RouteTransition::Slide ? "slide"
                : route.transition == RouteTransition::None                     ? "none"
                                                                                : "platform";
            actual << QStringLiteral("%1|%2|%3").arg(route.name, route.path, QString::fromLatin1(transition));
        }
        QCOMPARE(actual, expected);
        // Two tab pages are expected, and a name absent from the table yields a null row.
        QCOMPARE(tabPageRoutes().size(), size_t(2));
        QCOMPARE(findRoute(QStringLiteral("OnGoingSessionRoute")), nullptr);
    }

    // The records tie to the table by their route's name, and hand on exactly the fields the
    // table gives the page.
    void everyRecordOpensItsRowWithTheRowsFields()
    {
        TextHolder number;
        // Samples list the table's rows first and the search-page rows after them, which is why
        // the two row lists are joined in that order before comparing index by index.
        const auto samples = testing::routeSamples(QStringLiteral("T"), &number, AllotSlots{});
        std::vector<RouteDefinition> rows = routeTable();
        rows.insert(rows.end(), searchPageRoutes().begin(), searchPageRoutes().end());
        QCOMPARE(samples.size(), rows.size());
        for (size_t i = 0; i < rows.size(); ++i) {
            QCOMPARE(samples[i].name, rows[i].name);
            QStringList given = samples[i].args.keys();
            // Every record carries a key that the table's field list does not name, so it is
            // dropped before comparing.
            given.removeAll(QStringLiteral("key"));
            QStringList fields = rows[i].fields;
            // Sorted so the comparison does not depend on the order in which the table declares
            // its fields.
            fields.sort();
            QCOMPARE(given, fields);
            // An empty list means the sample supplies every field the row requires.
            QCOMPARE(missingRouteArgs(rows[i], samples[i].args), QStringList());
        }
    }

    // Expected text: the record's type name, then key (null when unset) and each field in
    // declaration order. A text holder prints as TextHolder(text: ...) and a slot prints through
    // its own toString.
    void argumentRecordsHaveTheirTextForms_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("login") << routeArgsText(LoginRouteArgs{.userType = QStringLiteral("E")})
                               << "LoginRouteArgs{key: null, userType: E}";
        QTest::newRow("mobile") << routeArgsText(MobileNumberRouteArgs{.key = QStringLiteral("k1"),
                                                                       .userType = QStringLiteral("T")})
                                << "MobileNumberRouteArgs{key: k1, userType: T}";
        TextHolder number;
        number.setText(QStringLiteral("9800000007"));
        QTest::newRow("number field")
            << routeArgsText(VerifyOtpRouteArgs{.mobileNoController = &number, .userType = QStringLiteral("E")})
            << "VerifyOtpRouteArgs{key: null, mobileNoController: TextHolder(text: 9800000007), userType: E}";
        QTest::newRow("key only") << routeArgsText(DashboardRouteArgs{}) << "DashboardRouteArgs{key: null}";
        AllotSlots slot;
        slot.rsSlotId = 57;
        // Built from slot.toString() so the expectation does not depend on how AllotSlots formats
        // itself.
        QTest::newRow("slot")
            << routeArgsText(CancelSessionRouteArgs{.allotSlots = slot})
            << QStringLiteral("CancelSessionRouteArgs{key: null, allotSlots: %1}").arg(slot.toString());
        QTest::newRow("history")
            << routeArgsText(SlotHistoryRouteArgs{.allotSlots = slot})
            << QStringLiteral("SlotHistoryRouteArgs{key: null, allotSlots: %1}").arg(slot.toString());
    }
    void argumentRecordsHaveTheirTextForms()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(text, expected);
    }

    // The stack is dashboard, tomorrow session, profile. Navigating to the dashboard, already on
    // the stack, pops back to it rather than pushing a second one. The test expects one popped
    // signal whose first argument, 2, matches the two pages that were above the dashboard.
    void navigateReturnsToExistingPageInsteadOfStacking()
    {
        AppRouter router;
        router.replaceAll(DashboardRouteArgs{});
        router.navigate(TomorrowSessionRouteArgs{});
        router.navigate(ProfileRouteArgs{});
        QSignalSpy popped(&router, &AppRouter::popped);
        QSignalSpy pushed(&router, &AppRouter::pushed);
        router.navigate(DashboardRouteArgs{});
        QCOMPARE(router.stackNames(), QStringList{"DashboardRoute"});
        QCOMPARE(popped.size(), 1);
        QCOMPARE(popped.at(0).at(0).toInt(), 2);
        QCOMPARE(pushed.size(), 0);
    }

    void replaceAllLeavesNothingBelowAndBackFromItLeavesTheApp()
    {
        AppRouter router;
        router.navigate(UserTypeRouteArgs{});
        router.navigate(LoginRouteArgs{.userType = QStringLiteral("T")});
        // The stack is splash, user type, login here, so index 2 is the login page and its record
        // keeps the user type given.
        QCOMPARE(router.argsText(2), QStringLiteral("LoginRouteArgs{key: null, userType: T}"));
        router.replaceAll(DashboardRouteArgs{});
        QCOMPARE(router.stackNames(), QStringList{"DashboardRoute"});
        QSignalSpy left(&router, &AppRouter::lastRouteLeft);
        // With only the dashboard left, back has no page to return to: it emits lastRouteLeft and
        // empties the stack.
        router.back();
        QCOMPARE(left.size(), 1);
        QCOMPARE(router.depth(), 0);
    }

    // The bar's home action, the one way QML opens a route.
    void goHomeLeavesTheDashboardAlone()
    {
        AppRouter router;
        router.navigate(ProfileRouteArgs{});
        QSignalSpy replaced(&router, &AppRouter::replacedAll);
        // invokeMethod returns false when goHome cannot be invoked through the meta-object, so
        // this also checks that QML can reach it.
        QVERIFY(QMetaObject::invokeMethod(&router, "goHome"));
        QCOMPARE(router.stackNames(), QStringList{"DashboardRoute"});
        QCOMPARE(replaced.size(), 1);
        // The fourth argument of replacedAll is the page's property map.
        QCOMPARE(replaced.at(0).at(3).toMap().value("screenName").toString(), QStringLiteral("DashboardScreen"));
    }

    void requiredFieldGivenNullRefusesTheRoute()
    {
        AppRouter router;
        // A null held in a variable compiles, unlike a literal null, so the router must refuse it
        // at run time.
        TextHolder *none = nullptr;
        // ignoreMessage silences the critical log and fails the test if the message is never
        // emitted.
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("VerifyOtpRoute.*without its required arguments"));
        router.navigate(VerifyOtpRouteArgs{.mobileNoController = none, .userType = QStringLiteral("T")});
        // Refused: the stack keeps only the starting splash page.
        QCOMPARE(router.stackNames(), QStringList{"SplashRoute"});
    }

    void transitionTravelsWithThePush()
    {
        AppRouter router;
        QSignalSpy pushed(&router, &AppRouter::pushed);
        router.navigate(LeaveStatusRouteArgs{});
        router.navigate(ApplyLeaveRouteArgs{});
        // In pushed, argument 4 is the transition and argument 3 the property map; the transitions
        // match the table rows for these two routes.
        QCOMPARE(pushed.at(0).at(4).toInt(), int(RouteTransition::None));
        QCOMPARE(pushed.at(1).at(4).toInt(), int(RouteTransition::Slide));
        QCOMPARE(pushed.at(0).at(3).toMap().value("screenName").toString(), QStringLiteral("LeaveStatusScreen"));
    }

    // The page gets each field of the record as a property, besides its route and screen names.
    void pageGetsTheRecordsFields()
    {
        AppRouter router;
        QSignalSpy pushed(&router, &AppRouter::pushed);
        AllotSlots slot;
        slot.rsSlotId = 57;
        router.navigate(SessionRescheduleRouteArgs{.allotSlots = slot});
        QCOMPARE(pushed.size(), 1);
        const QVariantMap properties = pushed.at(0).at(3).toMap();
        QCOMPARE(properties.value("routeName").toString(), QStringLiteral("SessionRescheduleRoute"));
        // rsSlotId is optional, hence value_or; reading 57 back shows the whole slot travelled
        // inside the QVariant.
        QCOMPARE(properties.value("allotSlots").value<AllotSlots>().rsSlotId.value_or(0), 57);
        // The start page is the splash route's page URL.
        QCOMPARE(router.startPage(), router.pageUrl(QStringLiteral("SplashRoute")));
    }
};

SOLVANTA_GUILESS_TEST(TstRoutes)
#include "tst_routes.moc"

// Both roles' leave status driven like a person in the whole app: the range boxes and their
// picker, the requests a search makes or spares, the cards, the empty view, and what stays on
// screen while another range loads.

#include "leave_app.h"
#include "test_main.h"

#include <QQuickStyle>

using namespace std::chrono_literals;
using namespace solvanta;
using namespace solvanta::testing;

namespace {
// Pairs go in as given; a repeated key keeps its last value, since `QJsonObject::insert` replaces
// an existing value.
QJsonObject leave(std::initializer_list<std::pair<const char *, QJsonValue>> fields)
{
    QJsonObject entry;
    for (const auto &[key, value] : fields)
        entry.insert(QString::fromUtf8(key), value);
    return entry;
}

// A single pending entry for the same staff name, differing only in its leave type, so a changed
// type on screen shows which answer is shown.
QByteArray oneLeave(const char *type)
{
    return leaveBody({leave({{"Staff_Name", "Rahul Verma"}, {"Leave_Type", type}, {"Leave_Status", "Pending"}})});
}
} // namespace

class TstLeaveStatus : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QQuickStyle::setStyle(QStringLiteral("Material")); }

    void rangeRequests_data() { addRoles(); }
    // The therapist's query puts `User_Id=S1` before the dates, and the executive's has none. Both
    // boxes start on the app's day, 01/05/2025.
    void rangeRequests()
    {
        QFETCH(LeaveRole, role);
        LeaveApp f(role);
        f.answer("/GetAppliedLeaveDetails", Answer::json(200, oneLeave("Casual Leave")));
        QVERIFY(f.openStatus());
        const QByteArray user = isExecutive(role) ? QByteArray() : QByteArray("User_Id=S1&");
        const QByteArray today = "/GetAppliedLeaveDetails/?" + user + "From_Date=01/05/2025&To_Date=01/05/2025";
        const QByteArray december = "/GetAppliedLeaveDetails/?" + user + "From_Date=12/01/2024&To_Date=01/05/2025";
        QCOMPARE(f.box("fromBox"), QStringLiteral("01/05/2025"));
        QCOMPARE(f.box("toBox"), QStringLiteral("01/05/2025"));
        // The boxes share the row; the executive's "SEARCH" is as wide as one, the therapist's
        // "Search" as wide as its label.
        const qreal boxWidth = f.app->onPage(QStringLiteral("fromBox"))->width();
        const qreal searchWidth = f.app->onPage(QStringLiteral("searchButton"))->width();
        QCOMPARE(f.app->onPage(QStringLiteral("toBox"))->width(), boxWidth);
        QCOMPARE(f.app->text(QStringLiteral("searchButton")),
                 isExecutive(role) ? QStringLiteral("SEARCH") : QStringLiteral("Search"));
        // The widths are real numbers, so the executive's check compares them rounded.
        if (isExecutive(role))
            QCOMPARE(qRound(searchWidth), qRound(boxWidth));
        else
            QVERIFY(searchWidth < boxWidth / 2);
        // Opening the screen asks for today's range exactly once.
        QTRY_COMPARE(f.statusLists(), QList<QByteArray>{today});
        QTRY_VERIFY(f.app->onPage(QStringLiteral("leaveCard_0")));

        // Picking changes only the box; "Search" asks for the new range once.
        QVERIFY(f.pickBox("fromBox", QDate(2024, 12, 1)));
        QCOMPARE(f.box("fromBox"), QStringLiteral("12/01/2024"));
        QVERIFY(f.app->roundTrip());
        QCOMPARE(f.statusLists().size(), 1);
        QVERIFY(f.app->click(QStringLiteral("searchButton")));
        QTRY_COMPARE(f.statusLists(), (QList<QByteArray>{today, december}));
        // Searching the range already fetched again sends nothing: the count stays at two.
        QVERIFY(f.app->click(QStringLiteral("searchButton")));
        QVERIFY(f.app->roundTrip());
        QCOMPARE(f.statusLists().size(), 2);

        // Back to today's range: the therapist's is still cached, the executive's was dropped.
        QVERIFY(f.pickBox("fromBox", QDate(2025, 1, 5)));
        QVERIFY(f.app->click(QStringLiteral("searchButton")));
        if (isExecutive(role)) {
            QTRY_COMPARE(f.statusLists().size(), 3);
            QCOMPARE(f.statusLists().last(), today);
        } else {
            QVERIFY(f.app->roundTrip());
            QCOMPARE(f.statusLists().size(), 2);
        }
    }

    void cards_data() { addRoles(); }
    // Five entries, with more fields missing from each one. A missing field shows as "null", and
    // whole-number days show with one decimal (3 gives 3.0). Only "Approved" and "Rejected" get
    // their own colours; lowercase "approved" and a null status fall to cyan.
    void cards()
    {
        QFETCH(LeaveRole, role);
        LeaveApp f(role);
        const QList<QJsonObject> entries{
            leave({{"Staff_Name", "Rahul Verma"},
                   {"Leave_Type", "Casual Leave"},
                   {"No_Of_Days", 2.0},
                   {"Leave_From", "01/20/2025"},
                   {"Leave_To", "01/21/2025"},
                   {"Leave_Status", "Approved"}}),
            leave({{"Staff_Name", "Priya Nair"},
                   {"Leave_Type", "Medical Leave"},
                   {"No_Of_Days", 0.5},
                   {"Leave_From", "01/22/2025"},
                   {"Leave_To", "01/22/2025"},
                   {"Leave_Status", "Rejected"}}),
            leave({{"Staff_Name", "Karan Mehta"}, {"No_Of_Days", 1.25}, {"Leave_Status", "approved"}}),
            leave({{"Leave_Type", "Other"}, {"No_Of_Days", 3}, {"Leave_Status", "Pending"}}),
            leave({{"Leave_Type", "Other"}, {"Leave_Status", QJsonValue::Null}}),
        };
        f.answer("/GetAppliedLeaveDetails", Answer::json(200, leaveBody(entries)));
        QVERIFY(f.openStatus());
        // The fifth card appearing means all five are built.
        QTRY_VERIFY(f.app->onPage(QStringLiteral("leaveCard_4")));
        f.shot(QStringLiteral("status_cards"));

        struct Card {
            QColor colour;
            const char *name, *type, *days, *from, *to, *status;
        };
        // ARGB values with full opacity.
        const QColor green(0xFF4CAF50);
        const QColor red(0xFFF44336);
        const QColor cyan(0xFF00BCD4);
        const QList<Card> expected{
            {green, "Rahul Verma", "Casual Leave", "2.0", "01/20/2025", "01/21/2025", "Approved"},
            {red, "Priya Nair", "Medical Leave", "0.5", "01/22/2025", "01/22/2025", "Rejected"},
            {cyan, "Karan Mehta", "null", "1.25", "null", "null", "approved"},
            {cyan, "null", "Other", "3.0", "null", "null", "Pending"},
            {cyan, "null", "Other", "null", "null", "null", "null"},
        };
        for (int i = 0; i < expected.size(); ++i) {
            auto *card = f.app->onPage(QStringLiteral("leaveCard_%1").arg(i));
            const auto part = [&](const char *name) {
                // A part that is not built reads as "<hidden>"; the staff name appears only on the
                // executive's cards.
                auto *found = AppFixture::visualChild(card, QString::fromLatin1(name));
                return found ? found->property("text").toString() : QStringLiteral("<hidden>");
            };
            const Card &e = expected[i];
            QCOMPARE(card->property("cardColor").value<QColor>(), e.colour);
            QCOMPARE(part("leaveStaffName"),
                     isExecutive(role) ? QString::fromLatin1(e.name) : QStringLiteral("<hidden>"));
            QCOMPARE(part("leaveType"), QString::fromLatin1(e.type));
            QCOMPARE(part("leaveDays"), QString::fromLatin1(e.days));
            QCOMPARE(part("leaveFrom"), QString::fromLatin1(e.from));
            QCOMPARE(part("leaveTo"), QString::fromLatin1(e.to));
            QCOMPARE(part("leaveStatus"), QString::fromLatin1(e.status));
        }
    }

    // The empty view's "REFRESH" fetches again, taking over the dates the boxes show by then.
    void emptyListRefreshes_data() { addRoles(); }
    // An empty `LeaveDtls` array shows the empty view. Moving the To box to 31 January before
    // REFRESH makes the refetch ask for 01/05/2025 to 01/31/2025, and the view stays empty.
    void emptyListRefreshes()
    {
        QFETCH(LeaveRole, role);
        LeaveApp f(role);
        f.answer("/GetAppliedLeaveDetails", Answer::json(200, R"({"LeaveDtls": []})"));
        QVERIFY(f.openStatus());
        QTRY_VERIFY(f.app->onPage(QStringLiteral("emptyView")));
        QCOMPARE(f.app->text(QStringLiteral("refreshButton")), QStringLiteral("REFRESH"));
        f.shot(QStringLiteral("status_empty"));
        QVERIFY(f.pickBox("toBox", QDate(2025, 1, 31)));
        QVERIFY(f.app->click(QStringLiteral("refreshButton")));
        const QByteArray user = isExecutive(role) ? QByteArray() : QByteArray("User_Id=S1&");
        QTRY_VERIFY(
            f.statusLists().contains("/GetAppliedLeaveDetails/?" + user + "From_Date=01/05/2025&To_Date=01/31/2025"));
        QTRY_VERIFY(f.app->onPage(QStringLiteral("emptyView")));
    }

    // Until another range's list arrives the shown one stays; its failure then replaces it.
    void shownListStaysWhileTheNextLoads_data() { addRoles(); }
    void shownListStaysWhileTheNextLoads()
    {
        QFETCH(LeaveRole, role);
        LeaveApp f(role);
        f.answer("/GetAppliedLeaveDetails", Answer::json(200, oneLeave("Casual Leave")));
        QVERIFY(f.openStatus());
        QTRY_VERIFY(f.app->onPage(QStringLiteral("leaveCard_0")));
        // The next search gets no answer, so the earlier card must remain without a loading view
        // taking its place.
        f.answer("/GetAppliedLeaveDetails", Answer::neverAnswer());
        QVERIFY(f.pickBox("toBox", QDate(2025, 1, 8)));
        QVERIFY(f.app->click(QStringLiteral("searchButton")));
        QTRY_COMPARE(f.statusLists().size(), 2);
        QVERIFY(f.app->onPage(QStringLiteral("leaveCard_0")));
        QVERIFY(!f.app->onPage(QStringLiteral("loadingView")));

        f.answer("/GetAppliedLeaveDetails", Answer::json(200, oneLeave("Other")));
        // After 11 s on the app's clock the unanswered request ends in the error view, replacing
        // the card. The retry then gets the "Other" answer for the same range.
        f.app->time.advance(11s);
        QTRY_VERIFY(f.app->onPage(QStringLiteral("errorView")));
        QVERIFY(f.app->click(QStringLiteral("retryButton")));
        QTRY_COMPARE(f.app->text(QStringLiteral("leaveType")), QStringLiteral("Other"));
        // The retry keeps the range the failed search asked for, ending on 01/08/2025.
        QVERIFY(f.statusLists().last().endsWith("To_Date=01/08/2025"));
    }

    // From 1 January 1600 to 1 January 250000: the year list makes only the years in view.
    void pickerYearChoice()
    {
        LeaveApp f(kTherapist);
        QVERIFY(f.openStatus());
        QVERIFY(testing::click(f.app->onPage(QStringLiteral("fromBox"))));
        QTRY_VERIFY(f.app->item(QStringLiteral("pickerOk")));
        QCOMPARE(f.app->item(QStringLiteral("pickerMonth"))->property("text").toString(),
                 QStringLiteral("January 2025"));
        QVERIFY(f.app->item(QStringLiteral("day_2025_1_5")));

        QVERIFY(testing::click(f.app->item(QStringLiteral("pickerYearButton"))));
        auto *years = f.app->item(QStringLiteral("pickerYears"));
        QVERIFY(years);
        // 248401 years, one entry each, from 1600 to 250000.
        QCOMPARE(years->property("count").toInt(), 250000 - 1600 + 1);
        QTRY_VERIFY(f.app->item(QStringLiteral("year_2025")));
        // The year entries the list has made.
        const auto made = [&] {
            const auto entries = years->property("contentItem").value<QQuickItem *>()->childItems();
            return std::count_if(entries.begin(), entries.end(), [](QQuickItem *entry) {
                return entry->objectName().startsWith(QStringLiteral("year_"));
            });
        };
        QVERIFY2(made() > 0 && made() < 200, qPrintable(QString::number(made())));
        f.shot(QStringLiteral("picker_years"));

        QVERIFY(testing::click(f.app->item(QStringLiteral("year_2020"))));
        QTRY_COMPARE(f.app->item(QStringLiteral("pickerMonth"))->property("text").toString(),
                     QStringLiteral("January 2020"));
        // Picking a day then OK writes it into the box as month/day/year.
        QVERIFY(testing::click(f.app->item(QStringLiteral("day_2020_1_15"))));
        QVERIFY(testing::click(f.app->item(QStringLiteral("pickerOk"))));
        QTRY_COMPARE(f.box("fromBox"), QStringLiteral("01/15/2020"));

        // The far ends are in the list too.
        QVERIFY(testing::click(f.app->onPage(QStringLiteral("toBox"))));
        QTRY_VERIFY(f.app->item(QStringLiteral("pickerYearButton")));
        QVERIFY(testing::click(f.app->item(QStringLiteral("pickerYearButton"))));
        // This picker's list: the one that shows today's year (the last picker may linger a moment).
        QTRY_VERIFY(f.app->item(QStringLiteral("year_2025")));
        // Found from year_2025 upwards: its parent is the content item and that one's parent the
        // list, so this picker's list is taken rather than a lingering one.
        years = f.app->item(QStringLiteral("year_2025"))->parentItem()->parentItem();
        // Called by name through the meta-object, so it works on any list type that exposes
        // `positionViewAtEnd`.
        QMetaObject::invokeMethod(years, "positionViewAtEnd");
        // An entry counts as in view only when it is built and its rectangle, mapped into the
        // list, lies wholly between the list's top and bottom.
        const auto inView = [&](const QString &name) {
            auto *year = AppFixture::visualChild(years, name);
            if (!year)
                return false;
            const QRectF shown = year->mapRectToItem(years, QRectF(0, 0, year->width(), year->height()));
            return shown.top() >= 0 && shown.bottom() <= years->height();
        };
        QTRY_VERIFY(inView(QStringLiteral("year_250000")));
        // Scrolling to the far end still leaves only a window of entries built.
        QVERIFY(made() > 0 && made() < 200);
        QVERIFY(testing::click(AppFixture::visualChild(years, QStringLiteral("year_250000"))));
        QTRY_COMPARE(f.app->item(QStringLiteral("pickerMonth"))->property("text").toString(),
                     QStringLiteral("January 250000"));
        // The last day offered is 1 January 250000; the 2nd is already disabled.
        QVERIFY(f.app->item(QStringLiteral("day_250000_1_1"))->isEnabled());
        QVERIFY(!f.app->item(QStringLiteral("day_250000_1_2"))->isEnabled());
        // Cancelling keeps the To box on its earlier date.
        QVERIFY(testing::click(f.app->item(QStringLiteral("pickerCancel"))));
        QTRY_VERIFY(!f.app->item(QStringLiteral("pickerOk")));
        QCOMPARE(f.box("toBox"), QStringLiteral("01/05/2025"));
    }
};

SOLVANTA_TEST(TstLeaveStatus)
#include "tst_leave_status.moc"

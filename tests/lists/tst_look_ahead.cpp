// The look-ahead lists of both roles: the date field, the picker's range, the requests a date
// makes, and what the list shows meanwhile, against a scripted loopback server.

#include "lists_fixture.h"
#include "test_main.h"

#include "core/routes/app_router.h"

#include <QQuickStyle>

using namespace std::chrono_literals;
using namespace solvanta;
using namespace solvanta::test;

namespace {
// Request paths per role: used to script answers and, through lists(), to filter the recorded
// request targets.
const char *const kTherapist = "/GetAllotedSlotDetails/";
const char *const kExecutive = "/GetNextDayAllotedSlots/";

// A slot in the service's JSON shape. Only the id, name and status vary; the other fields are
// fixed, and the card tests check those exact strings on screen.
QJsonObject slot(qint64 id, const char *name, const char *status = "Yet To Start")
{
    return slotJson({{"RS_Slot_Id", id},
                     {"RS_P_Name", name},
                     {"RS_Doctor_Name", "Ravi"},
                     {"RS_Slot_Type", "Speech"},
                     {"RS_Session_Type", "Regular"},
                     {"RS_Start_Time", "10:05 AM"},
                     {"RS_Slot_Status", status}});
}

// One role's look-ahead: its route, its user and the path of its list request.
struct Role {
    const char *route;
    const char *staffCode;
    const char *userType;
    const char *path;
};
// The staff code is the `User_Id` the therapist's request carries; the executive's request sends
// only the date.
const Role kTherapistRole{"TomorrowSessionRoute", "S1", "T", kTherapist};
const Role kExecutiveRole{"ExeTomorrowSessionRoute", "S7", "E", kExecutive};

// Fixture for one role's look-ahead screen, over the scripted server the base sets up.
struct LookAhead : ListsFixture {
    explicit LookAhead(const Role &role)
        : ListsFixture(QString::fromLatin1(role.staffCode), QString::fromLatin1(role.userType)),
          role(role)
    {}
    Role role;

    bool open() { return show(QString::fromLatin1(role.route)); }
    // Returns a marker text instead of failing, so a missing field shows up as a readable mismatch
    // in QCOMPARE.
    [[nodiscard]] QString fieldText() const
    {
        auto *field = item(QStringLiteral("dateField"));
        auto *input = field ? field->findChild<QQuickItem *>(QStringLiteral("textInput")) : nullptr;
        return input ? input->property("text").toString() : QStringLiteral("<no field>");
    }
    // Clicks the field's inner text input, which is what opens the calendar.
    bool openPicker() { return click(item(QStringLiteral("dateField"))->findChild<QQuickItem *>("textInput")); }
    // Picks a day through the calendar, paging forward to its month.
    bool pick(QDate day)
    {
        // Gives the calendar up to 3000 ms to show its OK button before anything is picked.
        if (!openPicker() || !QTest::qWaitFor([&] { return item(QStringLiteral("pickerOk")) != nullptr; }, 3000))
            return false;
        // Day cells are named by year, month and day without zero padding, which is the name `day`
        // below also builds.
        const QString name = QStringLiteral("day_%1_%2_%3").arg(day.year()).arg(day.month()).arg(day.day());
        // Pages forward at most 13 times, about a year of months, stopping once the day's cell
        // exists; a failed page click ends the pick.
        for (int page = 0; page < 13 && !item(name); ++page) {
            if (!click(QStringLiteral("nextMonth")))
                return false;
        }
        // After OK, waits for the calendar to close, so the caller sees the field and the request
        // the pick made.
        return click(name) && click(QStringLiteral("pickerOk")) &&
            QTest::qWaitFor([&] { return item(QStringLiteral("pickerOk")) == nullptr; }, 3000);
    }
    // Targets of the requests sent on this role's path, in the order they were sent.
    [[nodiscard]] QList<QByteArray> lists() const { return targets(role.path); }
    [[nodiscard]] QString firstTitle() const { return text(cardPart(0, QStringLiteral("slotTitle"))); }
};
} // namespace

class LookAheadTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QQuickStyle::setStyle(QStringLiteral("Material")); }

    // Expected request targets for the initial day and for a day picked later; the therapist's
    // carry the user and session status, the executive's only the date.
    void datesAndRequests_data()
    {
        QTest::addColumn<int>("role");
        QTest::addColumn<QByteArray>("january6");
        QTest::addColumn<QByteArray>("january20");
        QTest::newRow("therapist")
            << 0 << QByteArray("/GetAllotedSlotDetails/?User_Id=S1&Session_Status=A&Session_Date=01/06/2025")
            << QByteArray("/GetAllotedSlotDetails/?User_Id=S1&Session_Status=A&Session_Date=01/20/2025");
        QTest::newRow("executive") << 1 << QByteArray("/GetNextDayAllotedSlots/?Session_Date=01/06/2025")
                                   << QByteArray("/GetNextDayAllotedSlots/?Session_Date=01/20/2025");
    }
    void datesAndRequests()
    {
        QFETCH(int, role);
        QFETCH(QByteArray, january6);
        QFETCH(QByteArray, january20);
        LookAhead f(role == 0 ? kTherapistRole : kExecutiveRole);
        f.answer(f.role.path, Answer::json(200, listBody({slot(1, "Anita")})));
        QVERIFY(f.open());
        QCOMPARE(f.fieldText(), QStringLiteral("01/06/2025"));
        // Opening the screen sends exactly one request, for the day shown in the field.
        QTRY_COMPARE(f.lists(), QList<QByteArray>{january6});
        QTRY_COMPARE(f.firstTitle(), QStringLiteral("Anita"));

        // "SEARCH" asks for the date already shown: nothing goes out.
        QVERIFY(f.click(QStringLiteral("searchButton")));
        // After a full round trip the count is still one, so SEARCH on an unchanged date sent
        // nothing.
        QVERIFY(f.roundTrip());
        QCOMPARE(f.lists().size(), 1);

        // The picker opens on tomorrow; a picked day is fetched at once.
        QVERIFY(f.openPicker());
        // Cancelling must leave the field as it was.
        QTRY_VERIFY(f.item(QStringLiteral("day_2025_1_6")));
        QVERIFY(f.click(QStringLiteral("pickerCancel")));
        QTRY_VERIFY(!f.item(QStringLiteral("pickerOk")));
        QCOMPARE(f.fieldText(), QStringLiteral("01/06/2025"));
        QVERIFY(f.pick(QDate(2025, 1, 20)));
        QCOMPARE(f.fieldText(), QStringLiteral("01/20/2025"));
        QTRY_COMPARE(f.lists(), (QList<QByteArray>{january6, january20}));

        // Back to the first day within its cache time: shown without a request.
        QVERIFY(f.pick(QDate(2025, 1, 6)));
        QCOMPARE(f.fieldText(), QStringLiteral("01/06/2025"));
        QTRY_COMPARE(f.firstTitle(), QStringLiteral("Anita"));
        QCOMPARE(f.lists().size(), 2);
        // Once that time has passed, a day left behind is fetched again.
        f.advance(6s);
        QVERIFY(f.pick(QDate(2025, 1, 20)));
        QTRY_COMPARE(f.lists().size(), 3);
        QCOMPARE(f.lists().last(), january20);
    }

    // Rows give a clock and the days that must be open or closed in the calendar. The therapist
    // gets the next two days; the executive, late on the year's last day, gets only the next one;
    // both cross a year boundary.
    void pickerRange_data()
    {
        QTest::addColumn<int>("role");
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QList<QDate>>("open");
        QTest::addColumn<QList<QDate>>("closed");
        QTest::newRow("therapist on 30 December")
            << 0 << QDateTime(QDate(2025, 12, 30), QTime(10, 0)) << QList<QDate>{QDate(2025, 12, 31), QDate(2026, 1, 1)}
            << QList<QDate>{QDate(2025, 12, 30), QDate(2025, 12, 29), QDate(2026, 1, 2)};
        QTest::newRow("executive on 31 December")
            << 1 << QDateTime(QDate(2025, 12, 31), QTime(23, 30)) << QList<QDate>{QDate(2026, 1, 1)}
            << QList<QDate>{QDate(2025, 12, 31), QDate(2026, 1, 2)};
    }
    void pickerRange()
    {
        QFETCH(int, role);
        QFETCH(QDateTime, now);
        QFETCH(QList<QDate>, open);
        QFETCH(QList<QDate>, closed);
        LookAhead f(role == 0 ? kTherapistRole : kExecutiveRole);
        f.time.setNow(now);
        QVERIFY(f.open());
        QVERIFY(f.openPicker());
        QTRY_VERIFY(f.item(QStringLiteral("pickerOk")));
        // Pages forward at most once per date, and only while the next-month button is enabled; a
        // day outside the range may have no cell at all.
        const auto day = [&](QDate d) -> QQuickItem * {
            const QString name = QStringLiteral("day_%1_%2_%3").arg(d.year()).arg(d.month()).arg(d.day());
            if (!f.item(name) && f.item(QStringLiteral("nextMonth"))->isEnabled())
                f.click(QStringLiteral("nextMonth"));
            return f.item(name);
        };
        // Days in date order, so paging only ever goes forward.
        QList<std::pair<QDate, bool>> days;
        for (const QDate &d : open)
            days.append({d, true});
        for (const QDate &d : closed)
            days.append({d, false});
        // Pairs sort by date first, so paging only ever moves forward and never needs a
        // previous-month step.
        std::sort(days.begin(), days.end());
        for (const auto &[d, selectable] : days) {
            QQuickItem *cell = day(d);
            if (selectable) {
                QVERIFY2(cell && cell->isEnabled(), qPrintable(d.toString(Qt::ISODate)));
            } else {
                // A closed day passes either with no cell or with a disabled one.
                QVERIFY2(!cell || !cell->isEnabled(), qPrintable(d.toString(Qt::ISODate)));
            }
        }
        // Past the last open day the calendar cannot page on, which bounds the range from above.
        QVERIFY(!f.item(QStringLiteral("nextMonth"))->isEnabled());
    }

    // Whether the error view offers a retry depends on the role: only the executive's does.
    void emptyAndFailedLists_data()
    {
        QTest::addColumn<int>("role");
        QTest::addColumn<bool>("retry");
        QTest::newRow("therapist") << 0 << false;
        QTest::newRow("executive") << 1 << true;
    }
    void emptyAndFailedLists()
    {
        QFETCH(int, role);
        QFETCH(bool, retry);
        LookAhead f(role == 0 ? kTherapistRole : kExecutiveRole);
        // An empty JSON object must be shown as an empty list, not as a failure.
        f.answer(f.role.path, Answer::json(200, "{}"));
        QVERIFY(f.open());
        QTRY_VERIFY(f.item(QStringLiteral("emptyView")));
        f.shot(QStringLiteral("tomorrow_empty_%1").arg(role));
        QVERIFY(f.click(QStringLiteral("refreshButton")));
        // Refresh re-sends the same target, so the two recorded requests are equal.
        QTRY_COMPARE(f.lists().size(), 2);
        QCOMPARE(f.lists().last(), f.lists().first());

        // From here on, every answer is a server error; picking a new day then shows the error
        // view.
        f.answer(f.role.path, Answer::json(500, R"({"Message":"Down"})"));
        QVERIFY(f.pick(QDate(2025, 1, 7)));
        QTRY_VERIFY(f.item(QStringLiteral("errorView")));
        f.shot(QStringLiteral("tomorrow_failed_%1").arg(role));
        QCOMPARE(f.item(QStringLiteral("retryButton")) != nullptr, retry);
        if (retry) {
            const auto before = f.lists().size();
            QVERIFY(f.click(QStringLiteral("retryButton")));
            QTRY_COMPARE(f.lists().size(), before + 1);
            // Retry asks again for the day that failed, not for the initial one.
            QVERIFY(f.lists().last().endsWith("01/07/2025"));
        }
    }

    // The executive's screen keeps the old rows while a newly picked date is pending, instead of
    // showing a loading view.
    void executiveKeepsTheShownListWhileANewDateLoads()
    {
        LookAhead f(kExecutiveRole);
        f.answer("/GetNextDayAllotedSlots/?Session_Date=01/06", Answer::json(200, listBody({slot(1, "Anita")})));
        // This date is never answered, so its request stays pending until it times out.
        f.answer("/GetNextDayAllotedSlots/?Session_Date=01/08", Answer::neverAnswer());
        QVERIFY(f.open());
        QTRY_COMPARE(f.firstTitle(), QStringLiteral("Anita"));
        QVERIFY(f.pick(QDate(2025, 1, 8)));
        QTRY_COMPARE(f.lists().size(), 2);
        QCOMPARE(f.fieldText(), QStringLiteral("01/08/2025"));
        QCOMPARE(f.firstTitle(), QStringLiteral("Anita"));
        QVERIFY(!f.item(QStringLiteral("loadingView")));
        // The held request times out: its failure replaces the list.
        f.advance(31s);
        QTRY_VERIFY(f.item(QStringLiteral("errorView")));
    }

    // Unlike the executive's, the therapist's screen drops its rows and shows loading while the
    // new date is pending.
    void therapistShowsLoadingForANewDate()
    {
        LookAhead f(kTherapistRole);
        f.answer("/GetAllotedSlotDetails/?User_Id=S1&Session_Status=A&Session_Date=01/06",
                 Answer::json(200, listBody({slot(1, "Anita")})));
        f.answer("/GetAllotedSlotDetails/?User_Id=S1&Session_Status=A&Session_Date=01/08", Answer::neverAnswer());
        QVERIFY(f.open());
        QTRY_COMPARE(f.firstTitle(), QStringLiteral("Anita"));
        QVERIFY(f.pick(QDate(2025, 1, 8)));
        QTRY_VERIFY(f.item(QStringLiteral("loadingView")));
        QVERIFY(!f.item(QStringLiteral("slotCard_0")));
        // Lets the held request time out, as in the executive test, before the fixture is
        // destroyed.
        f.advance(31s);
    }

    // Checks card colours and texts for a cancelled slot and for one with no doctor name, then
    // each menu entry's route.
    void executiveCardsAndMenu()
    {
        LookAhead f(kExecutiveRole);
        QJsonObject lacking = slot(2, "Bala");
        lacking.remove(QStringLiteral("RS_Doctor_Name"));
        // The second slot lacks the doctor field; its card row below must then read the literal
        // "null".
        f.answer(kExecutive, Answer::json(200, listBody({slot(1, "Anita", "Cancelled"), lacking})));
        QVERIFY(f.open());
        QTRY_VERIFY(f.item(QStringLiteral("slotCard_1")));
        auto *cancelled = f.item(QStringLiteral("slotCard_0"));
        QCOMPARE(cancelled->property("cardColor").value<QColor>(), QColor(0xFFF44336));
        QCOMPARE(f.cardPart(0, QStringLiteral("slotTitle"))->property("color").value<QColor>(), QColor(Qt::white));
        QCOMPARE(f.cardPart(1, QStringLiteral("slotTitle"))->property("color").value<QColor>(), QColor(Qt::black));
        QCOMPARE(f.text(f.cardPart(0, QStringLiteral("slotRow0Right"))), QStringLiteral("Regular"));
        QCOMPARE(f.text(f.cardPart(0, QStringLiteral("slotRow1Right"))), QStringLiteral("10:05 AM"));
        QCOMPARE(f.text(f.cardPart(1, QStringLiteral("slotRow1Left"))), QStringLiteral("null"));

        // Labels are matched exactly, including the leading space of the third entry.
        const QStringList entries{"Session Reschedule", "Change Therapist", " Session Cancellation", "History"};
        const QStringList routes{"SessionRescheduleRoute", "ChangeTherapistRoute", "CancelSessionRoute",
                                 "SlotHistoryRoute"};
        auto *router = f.container->read(appRouterProvider).get();
        // Each pass reopens the menu, checks that it has exactly four entries, follows one, checks
        // the route pushed on top, and pops it so the next pass starts from the list again.
        for (int i = 0; i < entries.size(); ++i) {
            QVERIFY(f.click(f.cardPart(0, QStringLiteral("slotMenuButton"))));
            QTRY_VERIFY(f.item(QStringLiteral("slotMenuEntry_%1").arg(entries.size() - 1)));
            QVERIFY(!f.item(QStringLiteral("slotMenuEntry_%1").arg(entries.size())));
            auto *entry = f.item(QStringLiteral("slotMenuEntry_%1").arg(i));
            QCOMPARE(f.text(entry), entries[i]);
            QVERIFY(entry->isEnabled());
            QVERIFY(f.click(entry));
            QTRY_VERIFY(!f.item(QStringLiteral("slotMenu")));
            QCOMPARE(router->stackNames().last(), routes[i]);
            router->back();
        }
    }

    // Therapist cards show type and time in their first row, with no menu and no second row.
    void therapistCardsHaveNoMenu()
    {
        LookAhead f(kTherapistRole);
        f.answer(kTherapist, Answer::json(200, listBody({slot(1, "Anita")})));
        QVERIFY(f.open());
        QTRY_COMPARE(f.firstTitle(), QStringLiteral("Anita"));
        QCOMPARE(f.text(f.cardPart(0, QStringLiteral("slotRow0Left"))), QStringLiteral("Speech"));
        QCOMPARE(f.text(f.cardPart(0, QStringLiteral("slotRow0Right"))), QStringLiteral("10:05 AM"));
        QVERIFY(!f.cardPart(0, QStringLiteral("slotMenuButton")));
        QVERIFY(!f.cardPart(0, QStringLiteral("slotRow1Left")));
    }
};

SOLVANTA_TEST(LookAheadTest)
#include "tst_look_ahead.moc"

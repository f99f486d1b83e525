// Both roles' leave forms driven like a person in the whole app: the layout the days text
// chooses, the checks, the days filter, the button while a request runs, and what success and
// failure show.

#include "leave_app.h"
#include "test_main.h"

#include <QQuickStyle>

using namespace std::chrono_literals;
using namespace solvanta;
using namespace solvanta::testing;

class TstLeaveForm : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QQuickStyle::setStyle(QStringLiteral("Material")); }

    void applicantAndLooks_data() { addRoles(); }
    void applicantAndLooks()
    {
        QFETCH(LeaveRole, role);
        LeaveApp f(role);
        QVERIFY(f.openForm());
        const bool executive = isExecutive(role);
        QCOMPARE(f.shown(QStringLiteral("applicantField")), executive);
        QCOMPARE(f.shown(QStringLiteral("applicantBox")), !executive);
        if (executive)
            QCOMPARE(f.fieldText(QStringLiteral("applicantField")), QStringLiteral("Anita Sharma"));
        else
            QCOMPARE(f.app->text(QStringLiteral("applicantName")), QStringLiteral("Anita Sharma"));
        QCOMPARE(f.app->text(QStringLiteral("applyLeaveButton")),
                 executive ? QStringLiteral("APPLY") : QStringLiteral("SUBMIT"));
        QCOMPARE(f.app->onPage(QStringLiteral("shownChoice"))->property("text").toString(),
                 executive ? QStringLiteral("Select Reason") : QStringLiteral("Select"));
        QCOMPARE(f.app->onPage(QStringLiteral("dateGroup"))->property("spacing").toInt(), executive ? 12 : 8);
    }

    // 1, 0.5 and .5 make a single "Date :" field that shows the From date already picked;
    // anything else two fields.
    void daysChooseTheLayout_data() { addRoles(); }
    void daysChooseTheLayout()
    {
        QFETCH(LeaveRole, role);
        LeaveApp f(role);
        QVERIFY(f.openForm());
        QVERIFY(f.shown(QStringLiteral("toDateField")));
        QCOMPARE(f.app->text(QStringLiteral("fromLabel")), QStringLiteral("From Date :"));
        // The picker offers 1 January of last year to 1 January of next year, today selected.
        QVERIFY(testing::click(f.app->input(QStringLiteral("fromDateField"))));
        QTRY_VERIFY(f.app->item(QStringLiteral("pickerOk")));
        QCOMPARE(f.app->item(QStringLiteral("pickerMonth"))->property("text").toString(),
                 QStringLiteral("January 2025"));
        QVERIFY(testing::click(f.app->item(QStringLiteral("pickerYearButton"))));
        // The year list makes its entries as they come into view: its range is read from the list,
        // and each year is waited for before it is tapped.
        QTRY_VERIFY(f.app->item(QStringLiteral("pickerYears")));
        auto *years = f.app->item(QStringLiteral("pickerYears"));
        QTRY_COMPARE(years->property("count").toInt(), 3);
        QCOMPARE(years->property("picker").value<QObject *>()->property("firstYear").toInt(), 2024);
        QTRY_VERIFY(f.app->item(QStringLiteral("year_2024")));
        QTRY_VERIFY(f.app->item(QStringLiteral("year_2026")));
        QVERIFY(testing::click(f.app->item(QStringLiteral("year_2026"))));
        QTRY_VERIFY(f.app->item(QStringLiteral("day_2026_1_1")));
        QVERIFY(f.app->item(QStringLiteral("day_2026_1_1"))->isEnabled());
        QVERIFY(!f.app->item(QStringLiteral("day_2026_1_2"))->isEnabled());
        QVERIFY(testing::click(f.app->item(QStringLiteral("pickerCancel"))));
        QTRY_VERIFY(!f.app->item(QStringLiteral("pickerOk")));
        QCOMPARE(f.fieldText(QStringLiteral("fromDateField")), QString());
        QVERIFY(f.pickFrom(QDate(2025, 1, 20)));

        const QList<std::pair<const char *, bool>> typed{{"1", true},  {"12", false}, {"0.5", true},
                                                         {".5", true}, {"01", false}, {"1.0", false}};
        for (const auto &[days, single] : typed) {
            f.setDays(QString::fromLatin1(days));
            QCOMPARE(f.fieldText(QStringLiteral("daysField")), QString::fromLatin1(days));
            QVERIFY2(f.shown(QStringLiteral("toDateField")) != single, days);
            QCOMPARE(f.app->text(QStringLiteral("fromLabel")),
                     single ? QStringLiteral("Date :") : QStringLiteral("From Date :"));
            QCOMPARE(f.fieldText(QStringLiteral("fromDateField")), QStringLiteral("01/20/2025"));
            if (QString::fromLatin1(days) == QStringLiteral("1") || QString::fromLatin1(days) == QStringLiteral("12"))
                f.shot(QStringLiteral("form_days_") + QString::fromLatin1(days));
        }
        // Tapping the To field opens nothing: the From field's picker, tapped next, is the only one,
        // and once it is dismissed none is left.
        QVERIFY(testing::click(f.app->input(QStringLiteral("toDateField"))));
        QVERIFY(testing::click(f.app->input(QStringLiteral("fromDateField"))));
        QTRY_VERIFY(f.app->item(QStringLiteral("pickerCancel")));
        QVERIFY(testing::click(f.app->item(QStringLiteral("pickerCancel"))));
        QTRY_VERIFY(!f.app->item(QStringLiteral("pickerOk")));
        QCOMPARE(f.fieldText(QStringLiteral("fromDateField")), QStringLiteral("01/20/2025"));
    }

    void emptyFormShowsEveryMessage_data() { addRoles(); }
    void emptyFormShowsEveryMessage()
    {
        QFETCH(LeaveRole, role);
        LeaveApp f(role);
        QVERIFY(f.openForm());
        QVERIFY(f.app->click(QStringLiteral("applyLeaveButton")));
        QCOMPARE(f.message(QStringLiteral("daysField")), QStringLiteral("Days required"));
        QCOMPARE(f.message(QStringLiteral("fromDateField")), QStringLiteral("Date is required"));
        QCOMPARE(f.message(QStringLiteral("toDateField")), QStringLiteral("Date is required"));
        QCOMPARE(f.message(QStringLiteral("leaveTypeField")), QStringLiteral("leave type is required"));
        QCOMPARE(f.message(QStringLiteral("reasonField")), QStringLiteral("Reason required"));
        f.shot(QStringLiteral("form_messages"));

        // A single day's form checks only what it shows; a picked date clears its message.
        f.setDays(QStringLiteral("1"));
        QCOMPARE(f.message(QStringLiteral("daysField")), QString());
        QVERIFY(f.pickFrom(QDate(2025, 1, 20)));
        QCOMPARE(f.message(QStringLiteral("fromDateField")), QString());
        QVERIFY(f.app->click(QStringLiteral("applyLeaveButton")));
        QVERIFY(!f.shown(QStringLiteral("toDateField")));
        QCOMPARE(f.message(QStringLiteral("reasonField")), QStringLiteral("Reason required"));
        QVERIFY(f.app->roundTrip());
        QVERIFY(f.applications().isEmpty());
        f.shot(QStringLiteral("form_single_day_messages"));
    }

    // The days field takes a decimal number only, so its text always reads as one; a lone point
    // holds no days.
    void daysTakeOnlyADecimalNumber()
    {
        LeaveApp f(kTherapist);
        QVERIFY(f.openForm());
        f.type(QStringLiteral("daysField"), QStringLiteral("1a.5-.2 "));
        QCOMPARE(f.fieldText(QStringLiteral("daysField")), QStringLiteral("1.52"));
        f.setDays(QStringLiteral("."));
        QCOMPARE(f.message(QStringLiteral("daysField")), QStringLiteral("Days required"));
    }

    void buttonWhileSendingAndOutcomes_data() { addRoles(); }
    void buttonWhileSendingAndOutcomes()
    {
        QFETCH(LeaveRole, role);
        LeaveApp f(role);
        f.answer(role.applyPath, Answer::neverAnswer());
        QVERIFY(f.openForm());
        QVERIFY(f.fill(QStringLiteral("2")));
        QCOMPARE(f.fieldText(QStringLiteral("toDateField")), QStringLiteral("01/21/2025"));

        // While the request runs the button shows progress and takes no press.
        QVERIFY(f.app->click(QStringLiteral("applyLeaveButton")));
        QTRY_COMPARE(f.applications().size(), 1);
        auto *button = f.app->onPage(QStringLiteral("applyLeaveButton"));
        QVERIFY(!button->isEnabled());
        QVERIFY(f.app->click(QStringLiteral("applyLeaveButton")));
        QVERIFY(f.app->roundTrip());
        QCOMPARE(f.applications().size(), 1);

        // A refusal: the snack bar, the button back, the values kept.
        f.answer(role.applyPath, Answer::json(400, R"({"Message":"Unknown leave type"})", "Bad Request"));
        f.app->time.advance(11s);
        QTRY_VERIFY(button->isEnabled());
        QTRY_VERIFY(!f.app->snackBar().isEmpty());
        QCOMPARE(f.app->page(), QString::fromLatin1(role.formPage));
        f.app->clearFeedback();
        QVERIFY(f.app->click(QStringLiteral("applyLeaveButton")));
        QTRY_COMPARE(f.app->snackBar(),
                     QStringLiteral("statusCode: 400, errorMessage: Unknown leave type, statusMessage: Bad Request"));
        QCOMPARE(f.fieldText(QStringLiteral("daysField")), QStringLiteral("2"));

        // Success: the toast, then the role's leave status; back shows the filled form.
        f.answer(role.applyPath, Answer::json(200, R"("Leave applied successfully")"));
        f.app->clearFeedback();
        QVERIFY(f.app->click(QStringLiteral("applyLeaveButton")));
        QTRY_COMPARE(f.app->toast(), QStringLiteral("Your application submitted sucessfully"));
        QVERIFY(f.app->waitForPage(QString::fromLatin1(role.statusPage)));
        QCOMPARE(f.applications().size(), 3);
        QCOMPARE(f.app->stack().mid(f.app->stack().size() - 2),
                 (QStringList{QString::fromLatin1(role.formRoute.name), QString::fromLatin1(role.statusRoute.name)}));
        f.app->router()->back();
        QVERIFY(f.app->waitForPage(QString::fromLatin1(role.formPage)));
        QCOMPARE(f.fieldText(QStringLiteral("daysField")), QStringLiteral("2"));
        QCOMPARE(f.fieldText(QStringLiteral("fromDateField")), QStringLiteral("01/20/2025"));
        QCOMPARE(f.fieldText(QStringLiteral("toDateField")), QStringLiteral("01/21/2025"));
        QCOMPARE(f.fieldText(QStringLiteral("reasonField")), QStringLiteral("Family"));
        QVERIFY(f.app->onPage(QStringLiteral("applyLeaveButton"))->isEnabled());
    }

    // The therapist's leave status comes and goes without a transition.
    void leaveStatusShowsAndLeavesAtOnce()
    {
        LeaveApp f(kTherapist);
        QVERIFY(f.openForm());
        f.app->router()->navigate(LeaveStatusRouteArgs{});
        QCoreApplication::processEvents();
        QCOMPARE(f.app->page(), QStringLiteral("LeaveStatusScreen"));
        QVERIFY(!f.app->routeStack()->property("busy").toBool());
        f.app->router()->back();
        QCoreApplication::processEvents();
        QCOMPARE(f.app->page(), QStringLiteral("ApplyLeaveScreen"));
        QVERIFY(!f.app->routeStack()->property("busy").toBool());
    }
};

SOLVANTA_TEST(TstLeaveForm)
#include "tst_leave_form.moc"

// The session report's month chart: its bars from the day entries of a month, the choice of a
// day moving from bar to bar, and the table row a chosen bar shows, by pointer and by keyboard.

#include "lists_fixture.h"
#include "test_main.h"

#include "features/therapist/presentation/session_report_chart.h"
#include "global/model/session_summary_detail_model.h"

#include <QAccessible>
#include <QQuickStyle>

#include <cmath>

using namespace solvanta;
using namespace solvanta::test;

namespace {

QJsonObject dayJson(const char *date, const char *sunday, const QJsonValue &allotted, const QJsonValue &taken,
                    const QJsonValue &cancelled)
{
    return slotJson({{"Allot_Day", date},
                     {"Is_Sunday", sunday},
                     {"Allotted", allotted},
                     {"Taken", taken},
                     {"Cancelled", cancelled}});
}

std::vector<SessionDtl> entries(const QList<QJsonObject> &days)
{
    const auto model = SessionSummaryDetailModel::fromJson(listBody("SessionDtl", days));
    return model ? model->entries() : std::vector<SessionDtl>{};
}

// February 2025 seen on the 12th. Entries the chart must leave out would each raise the scale.
std::vector<SessionDtl> february()
{
    return entries({
        dayJson("02/02/2025", "Y", 0, 0, 0),
        dayJson("02/03/2025", "N", 6, 5, 1),
        dayJson("not a day", "N", 9, 9, 9),
        // More taken and cancelled than allotted: the stack of 8 sets the scale.
        dayJson("02/05/2025", "N", 4, 6, 2),
        // A Sunday of the calendar that the table colours as a working day.
        dayJson("02/09/2025", "N", 2, 2, 0),
        dayJson("02/10/2025", "N", 8, QJsonValue::Null, 3),
        dayJson("02/03/2025", "N", 20, 20, 0),
        dayJson("03/01/2025", "N", 40, 0, 0),
        dayJson("2/12/2025 00:00:00", "N", 2, 1, 0),
        dayJson("02/14/2025", "N", -3, 1, 0),
    });
}
const QDate kFebruary12(2025, 2, 12);

QVariant role(const SessionReportChart &chart, int day, SessionReportChart::Role role)
{
    return chart.data(chart.index(day - 1), role);
}

// A day of January 2025 as the service lists it; the 12th is a Sunday with figures.
QJsonObject januaryDay(int day)
{
    const QString date = QStringLiteral("01/%1/2025").arg(day, 2, 10, QLatin1Char('0'));
    const QByteArray text = date.toLatin1();
    return day == 12 ? dayJson(text.constData(), "Y", 6, 5, 1)
                     : dayJson(text.constData(), day % 7 == 5 ? "Y" : "N", 4, 3, 1);
}

struct Month : ListsFixture {
    Month()
    {
        time.setNow(QDateTime(QDate(2025, 1, 15), QTime(10, 0)));
        answer("/GetSessionSummaryReport/?Month=CM", Answer::json(200, R"({"SessionSummary":[]})"));
        QList<QJsonObject> days;
        for (int day = 1; day <= 15; ++day)
            days << januaryDay(day);
        answer("/GetSessionDetailReport/?Month=CM", Answer::json(200, listBody("SessionDtl", days)));
    }

    [[nodiscard]] QQuickItem *chart() const { return item(QStringLiteral("monthChart")); }
    [[nodiscard]] QQuickItem *bar(int day) const { return item(QStringLiteral("chartDay_%1").arg(day)); }
    [[nodiscard]] QQuickItem *row(int index) const { return item(QStringLiteral("reportRow_%1").arg(index)); }
    [[nodiscard]] QQuickItem *highlightedRow() const
    {
        auto *rows = item(QStringLiteral("tableRows"));
        const auto children =
            rows ? rows->property("contentItem").value<QQuickItem *>()->childItems() : QList<QQuickItem *>{};
        for (auto *child : children) {
            if (child->isVisible() && child->property("highlighted").toBool())
                return child;
        }
        return nullptr;
    }
    // Whether row `index` is the highlighted one and lies whole within the table's view.
    [[nodiscard]] bool showsRow(int index) const
    {
        auto *view = item(QStringLiteral("tableRows"));
        auto *shown = row(index);
        if (!view || !shown || highlightedRow() != shown)
            return false;
        const QRectF rect = shown->mapRectToItem(view, QRectF(0, 0, shown->width(), shown->height()));
        return rect.top() >= -0.5 && rect.bottom() <= view->height() + 0.5;
    }
    [[nodiscard]] static QString accessibleName(QQuickItem *target)
    {
        QAccessibleInterface *iface = target ? QAccessible::queryAccessibleInterface(target) : nullptr;
        return iface ? iface->text(QAccessible::Name) : QString();
    }
};

} // namespace

class TstSessionMonthChart : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QQuickStyle::setStyle(QStringLiteral("Material")); }

    // One row per day of the month: its bar as shares of the scale (8, the stack of the 5th), its
    // shading, today's mark, its axis label, the table row it shows and what it is called.
    void barsOfAMonth_data()
    {
        QTest::addColumn<int>("day");
        QTest::addColumn<int>("row");
        QTest::addColumn<double>("allotted");
        QTest::addColumn<double>("taken");
        QTest::addColumn<double>("cancelled");
        QTest::addColumn<bool>("sunday");
        QTest::addColumn<bool>("today");
        QTest::addColumn<QString>("axisLabel");
        QTest::addColumn<QString>("name");
        QTest::newRow("1: not in the data") << 1 << -1 << 0.0 << 0.0 << 0.0 << false << false << ""
                                            << "";
        QTest::newRow("2: a Sunday of zeros") << 2 << 0 << 0.0 << 0.0 << 0.0 << true << false << ""
                                              << "2 February: 0 allotted, 0 taken, 0 cancelled";
        QTest::newRow("3: its first entry only") << 3 << 1 << 6 / 8.0 << 5 / 8.0 << 1 / 8.0 << false << false << ""
                                                 << "3 February: 6 allotted, 5 taken, 1 cancelled";
        QTest::newRow("5: over its allotted count") << 5 << 3 << 4 / 8.0 << 6 / 8.0 << 2 / 8.0 << false << false << "5"
                                                    << "5 February: 4 allotted, 6 taken, 2 cancelled";
        QTest::newRow("9: a Sunday the table calls a working day")
            << 9 << 4 << 2 / 8.0 << 2 / 8.0 << 0.0 << false << false << ""
            << "9 February: 2 allotted, 2 taken, 0 cancelled";
        QTest::newRow("10: taken left out") << 10 << 5 << 1.0 << 0.0 << 3 / 8.0 << false << false << "10"
                                            << "10 February: 8 allotted, null taken, 3 cancelled";
        QTest::newRow("12: today, written with a time") << 12 << 8 << 2 / 8.0 << 1 / 8.0 << 0.0 << false << true << ""
                                                        << "12 February: 2 allotted, 1 taken, 0 cancelled";
        QTest::newRow("14: a negative count") << 14 << 9 << 0.0 << 1 / 8.0 << 0.0 << false << false << ""
                                              << "14 February: -3 allotted, 1 taken, 0 cancelled";
        QTest::newRow("15: labelled, without a bar") << 15 << -1 << 0.0 << 0.0 << 0.0 << false << false << "15"
                                                     << "";
        QTest::newRow("16: a Sunday without a bar") << 16 << -1 << 0.0 << 0.0 << 0.0 << true << false << ""
                                                    << "";
        QTest::newRow("28: the last day") << 28 << -1 << 0.0 << 0.0 << 0.0 << false << false << ""
                                          << "";
    }
    void barsOfAMonth()
    {
        QFETCH(int, day);
        QFETCH(int, row);
        SessionReportChart chart;
        chart.setMonth(QDate(2025, 2, 20), kFebruary12, february());
        chart.setTableShown(true);
        QCOMPARE(chart.rowCount(), 28);
        QCOMPARE(chart.scaleTop(), 8);
        QVERIFY(chart.shown());

        QCOMPARE(role(chart, day, SessionReportChart::DayRole).toInt(), day);
        QCOMPARE(role(chart, day, SessionReportChart::RowRole).toInt(), row);
        QCOMPARE(role(chart, day, SessionReportChart::HasBarRole).toBool(), row >= 0);
        QTEST(role(chart, day, SessionReportChart::AllottedRole).toDouble(), "allotted");
        QTEST(role(chart, day, SessionReportChart::TakenRole).toDouble(), "taken");
        QTEST(role(chart, day, SessionReportChart::CancelledRole).toDouble(), "cancelled");
        QTEST(role(chart, day, SessionReportChart::SundayRole).toBool(), "sunday");
        QTEST(role(chart, day, SessionReportChart::TodayRole).toBool(), "today");
        QTEST(role(chart, day, SessionReportChart::AxisLabelRole).toString(), "axisLabel");
        QTEST(role(chart, day, SessionReportChart::NameRole).toString(), "name");
    }

    // Zeros keep a scale of one; a month the table has no day of, or a table not showing data,
    // draws nothing.
    void emptyMonths()
    {
        SessionReportChart chart;
        QSignalSpy shown(&chart, &SessionReportChart::shownChanged);
        chart.setTableShown(true);
        chart.setMonth(kFebruary12, kFebruary12, entries({dayJson("02/03/2025", "N", 0, 0, 0)}));
        QCOMPARE(chart.scaleTop(), 1);
        for (auto part :
             {SessionReportChart::AllottedRole, SessionReportChart::TakenRole, SessionReportChart::CancelledRole}) {
            QCOMPARE(role(chart, 3, part).toDouble(), 0.0);
        }
        QVERIFY(chart.shown());
        QCOMPARE(shown.size(), 1);

        chart.setTableShown(false);
        QVERIFY(!chart.shown());
        chart.setTableShown(true);
        chart.setMonth(QDate(2024, 12, 1), kFebruary12, entries({}));
        QVERIFY(!chart.shown());
        QCOMPARE(chart.rowCount(), 31);
        QCOMPARE(shown.size(), 4);
    }

    // The choice moves over bars only and stops at the ends; Enter starts at today's bar. A
    // refresh keeps the chosen day, another month drops it.
    void choiceMovesFromBarToBar()
    {
        SessionReportChart chart;
        chart.setMonth(kFebruary12, kFebruary12, february());
        QSignalSpy chosen(&chart, &SessionReportChart::dayChosen);
        const auto chosenDay = [&] {
            return chart.chosenIndex() < 0 ? 0
                                           : role(chart, chart.chosenIndex() + 1, SessionReportChart::DayRole).toInt();
        };
        chart.choose(0); // the 1st has no bar
        QCOMPARE(chosenDay(), 0);
        chart.chooseCurrent();
        QCOMPARE(chosenDay(), 12);
        QCOMPARE(chart.chosenRow(), 8);
        QCOMPARE(chart.chosenName(), QStringLiteral("12 February: 2 allotted, 1 taken, 0 cancelled"));
        chart.step(1);
        QCOMPARE(chosenDay(), 14);
        chart.step(1);
        QCOMPARE(chosenDay(), 14);
        chart.step(-3);
        QCOMPARE(chosenDay(), 9);
        QVERIFY(role(chart, 9, SessionReportChart::ChosenRole).toBool());
        QVERIFY(!role(chart, 14, SessionReportChart::ChosenRole).toBool());
        chart.step(-10);
        QCOMPARE(chosenDay(), 2);
        // Choosing again shows the row again.
        chart.chooseCurrent();
        QCOMPARE(chosen.size(), 5);
        QCOMPARE(chosen.last().first().toInt(), 0);

        chart.setMonth(kFebruary12, kFebruary12, february());
        QCOMPARE(chosenDay(), 2);
        chart.setMonth(QDate(2025, 1, 1), kFebruary12, entries({dayJson("01/02/2025", "N", 1, 1, 0)}));
        QCOMPARE(chart.chosenIndex(), -1);
        QCOMPARE(chart.chosenRow(), -1);
        // From no choice, Left starts at the last bar.
        chart.step(-1);
        QCOMPARE(chosenDay(), 2);
    }

    // Drawn: the parts' heights are their shares of the plot, Sundays shaded, today marked, and
    // each bar named for assistive technology.
    void chartDrawsTheTablesMonth()
    {
        Month f;
        QAccessible::setActive(true);
        QVERIFY(f.show(QStringLiteral("SessionReportRoute")));
        QTRY_VERIFY(f.bar(12));
        QTRY_VERIFY(testing::laidOut(f.item(QStringLiteral("chartBar"), f.bar(12))));
        auto *bar = f.item(QStringLiteral("chartBar"), f.bar(12));
        const double plot = bar->height();
        QVERIFY(plot > 40);
        const auto height = [&](int day, const char *part) {
            auto *found = f.item(QString::fromLatin1(part), f.bar(day));
            return found ? found->height() : -1.0;
        };
        // The scale is 6, the 12th's allotted count and its stack.
        QCOMPARE(f.text(f.item(QStringLiteral("chartScale"))), QStringLiteral("6"));
        QVERIFY(qFuzzyCompare(height(12, "takenPart"), plot * 5 / 6));
        QVERIFY(qFuzzyCompare(height(12, "cancelledPart"), plot / 6));
        QVERIFY(qFuzzyCompare(height(12, "allottedOutline"), plot));
        QVERIFY(qFuzzyCompare(height(3, "allottedOutline"), plot * 4 / 6));
        QVERIFY(f.item(QStringLiteral("sundayShade"), f.bar(12)));
        QVERIFY(!f.item(QStringLiteral("sundayShade"), f.bar(13)));
        // The shade lies over a Sunday's bar, which on a narrow window is as wide as its day.
        QVERIFY(f.item(QStringLiteral("sundayShade"), f.bar(12))->z() > bar->z());
        // The scale stands beside the plot: the last day's bar, however tall, does not reach it.
        const auto sceneRect = [](QQuickItem *item) {
            return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        };
        QVERIFY(sceneRect(f.item(QStringLiteral("chartScale"))).left() >= sceneRect(f.bar(31)).right());
        QVERIFY(f.item(QStringLiteral("todayMark"), f.bar(15)));
        QVERIFY(!f.item(QStringLiteral("todayMark"), f.bar(14)));
        QCOMPARE(f.text(f.item(QStringLiteral("axisLabel"), f.bar(10))), QStringLiteral("10"));
        QCOMPARE(f.text(f.item(QStringLiteral("axisLabel"), f.bar(11))), QString());
        // Days after today have no bar.
        QVERIFY(f.bar(31));
        QVERIFY(!f.item(QStringLiteral("chartBar"), f.bar(16)));

        QCOMPARE(Month::accessibleName(f.chart()), QStringLiteral("Sessions per day"));
        QCOMPARE(Month::accessibleName(f.bar(12)), QStringLiteral("12 January: 6 allotted, 5 taken, 1 cancelled"));
        QCOMPARE(Month::accessibleName(f.bar(3)), QStringLiteral("3 January: 4 allotted, 3 taken, 1 cancelled"));
        f.shot(QStringLiteral("report_month_chart"));
    }

    // A bar chosen by pointer or keyboard scrolls the table to its day and highlights the row.
    void choosingADayShowsItsRow()
    {
        Month f;
        QVERIFY(f.show(QStringLiteral("SessionReportRoute")));
        QTRY_VERIFY(f.row(0));
        QTRY_VERIFY(f.bar(14));
        QVERIFY(!f.highlightedRow());
        auto *rows = f.item(QStringLiteral("tableRows"));
        QCOMPARE(rows->property("contentY").toReal(), 0.0);

        QVERIFY(f.click(f.bar(14)));
        QTRY_VERIFY(f.showsRow(13));
        QVERIFY(rows->property("contentY").toReal() > 0);
        QVERIFY(f.item(QStringLiteral("chosenShade"), f.bar(14)));

        // The click gave the chart the focus, without its ring. Tab goes round to it again, and
        // its ring shows; the arrows move the choice and the table follows.
        QCOMPARE(f.window->activeFocusItem(), f.chart());
        QVERIFY(!f.chart()->property("visualFocus").toBool());
        for (int i = 0; i < 15; ++i) {
            QTest::keyClick(f.window, Qt::Key_Tab);
            if (f.window->activeFocusItem() == f.chart())
                break;
        }
        QCOMPARE(f.window->activeFocusItem(), f.chart());
        QVERIFY(f.chart()->property("visualFocus").toBool());
        QTest::keyClick(f.window, Qt::Key_Right);
        QTRY_VERIFY(f.showsRow(14));
        for (int i = 0; i < 20; ++i)
            QTest::keyClick(f.window, Qt::Key_Left);
        QTRY_VERIFY(f.showsRow(0));
        QVERIFY(f.item(QStringLiteral("chosenShade"), f.bar(1)));
        QVERIFY(!f.item(QStringLiteral("chosenShade"), f.bar(14)));
        QTest::keyClick(f.window, Qt::Key_Right);
        QTRY_VERIFY(f.showsRow(1));
        f.shot(QStringLiteral("report_chart_chosen"));
    }

    // The chart shows nothing of its own while the table loads or failed, and comes with its data.
    void chartFollowsTheTable()
    {
        Month f;
        f.answer("/GetSessionDetailReport/?Month=CM", Answer::json(500, R"({"Message":"Report down"})"));
        QVERIFY(f.show(QStringLiteral("SessionReportRoute")));
        QTRY_VERIFY(f.item(QStringLiteral("errorView"), f.item(QStringLiteral("tableArea"))));
        QVERIFY(!f.chart());

        f.answer("/GetSessionDetailReport/?Month=CM", Answer::json(200, listBody("SessionDtl", {januaryDay(2)})));
        QVERIFY(f.click(f.item(QStringLiteral("retryButton"), f.item(QStringLiteral("tableArea")))));
        QTRY_VERIFY(f.row(0));
        QTRY_VERIFY(f.item(QStringLiteral("chartBar"), f.bar(2)));
        QVERIFY(!f.item(QStringLiteral("chartBar"), f.bar(1)));
    }
};

SOLVANTA_TEST(TstSessionMonthChart)
#include "tst_session_month_chart.moc"

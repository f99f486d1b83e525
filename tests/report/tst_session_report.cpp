// The session report: its two records, the requests a month makes and in which order, and what
// each area shows, against a scripted loopback server on 15 January 2025.

#include "lists_fixture.h"
#include "test_main.h"

#include "core/theme/app_colors.h"
#include "features/therapist/application/session_report_providers.h"
#include "global/data/apis/therapist_api.h"
#include "global/data/repo/therapist_repo.h"
#include "global/data/repo/therapist_repo_provider.h"

#include <QQuickStyle>

#include <coroutine>

using namespace solvanta;
using namespace solvanta::test;

namespace {
// The fixture's clock. The app reads "Current Month" as January 2025 and "Last Month" as December
// 2024.
const QDateTime kJanuary15{QDate(2025, 1, 15), QTime(10, 0)};

// These are the targets the app sends for staff code S1. Report registers its answers under the
// shorter paths without User_Id, while these full targets are what targets() is compared against.
const char *const kSummaryCM = "/GetSessionSummaryReport/?Month=CM&User_Id=S1";
const char *const kDetailCM = "/GetSessionDetailReport/?Month=CM&User_Id=S1";
const char *const kSummaryLM = "/GetSessionSummaryReport/?Month=LM&User_Id=S1";
const char *const kDetailLM = "/GetSessionDetailReport/?Month=LM&User_Id=S1";

// Builds one summary record in which cancelled is always 2 and assessment always 1. For example,
// summaryBody(20, 7) yields allotted 20 and taken 7.
QByteArray summaryBody(int allotted, int taken)
{
    return QJsonDocument(QJsonObject{{"SessionSummary",
                                      QJsonArray{QJsonObject{{"Total_Allotted", allotted},
                                                             {"Total_Taken", taken},
                                                             {"Total_Cancelled", 2},
                                                             {"Total_Assessment", 1}}}}})
        .toJson(QJsonDocument::Compact);
}

QByteArray detailBody(const QList<QJsonObject> &days)
{
    QJsonArray array;
    for (const auto &day : days)
        array.append(day);
    return QJsonDocument(QJsonObject{{"SessionDtl", array}}).toJson(QJsonDocument::Compact);
}

// Each day has taken 1 and cancelled 0. Is_Sunday is left out only for an undefined value; the {}
// passed in Report is a null QJsonValue, so that day carries Is_Sunday as null.
QJsonObject day(const char *date, const QJsonValue &sunday, int allotted)
{
    QJsonObject entry = slotJson({{"Allot_Day", date}, {"Allotted", allotted}, {"Taken", 1}, {"Cancelled", 0}});
    if (!sunday.isUndefined())
        entry.insert(QStringLiteral("Is_Sunday"), sunday);
    return entry;
}

// Holds back what the repository read for the last month's summary until released.
class Gate
{
public:
    // await_ready reads m_open, so once released, later waits go on without suspending. Before
    // release, each waiting handle is queued until release resumes it.
    struct Awaiter {
        Gate *gate;
        bool await_ready() const noexcept { return gate->m_open; }
        void await_suspend(std::coroutine_handle<> handle) const { gate->m_waiting.push_back(handle); }
        void await_resume() const noexcept {}
    };
    Awaiter wait() { return Awaiter{this}; }
    // True while at least one coroutine is suspended at the gate.
    [[nodiscard]] bool holding() const { return !m_waiting.empty(); }
    void release()
    {
        // The gate is opened before resuming, so a resumed coroutine that waits again passes
        // straight through. The list is swapped out first, so the loop walks handles that the
        // resumed coroutines cannot change.
        m_open = true;
        const auto waiting = std::exchange(m_waiting, {});
        for (auto handle : waiting)
            handle.resume();
    }

private:
    // Once set by release, m_open is never cleared, so the gate opens only once.
    bool m_open = false;
    std::vector<std::coroutine_handle<>> m_waiting;
};

// A real repository that holds back only the last month's summary. Every other call behaves
// exactly as the base class does.
class HeldSummaryRepo : public TherapistRepo
{
public:
    HeldSummaryRepo(std::shared_ptr<ITherapistApi> api, std::shared_ptr<Gate> gate)
        : TherapistRepo(std::move(api)),
          m_gate(std::move(gate))
    {}
    QCoro::Task<ServiceResult<SessionSummaryModel>> getSessionSummary(QString code, QString staffCode) override
    {
        // The shared pointer is copied into the coroutine frame, so the Gate stays alive for as
        // long as the coroutine is suspended, whatever happens to the repository.
        auto gate = m_gate;
        // The request is made first and only its result is held. The LM summary request therefore
        // already appears among the targets while the gate holds it.
        auto result = co_await TherapistRepo::getSessionSummary(code, staffCode);
        if (code == QLatin1String("LM"))
            co_await gate->wait();
        co_return result;
    }

private:
    std::shared_ptr<Gate> m_gate;
};

struct Report : ListsFixture {
    Report()
    {
        time.setNow(kJanuary15);
        // The current month totals 20 allotted and 7 taken; the last month totals 31 and 12. The
        // current month's four days carry Is_Sunday as "Y", "y", "N" and null.
        answer("/GetSessionSummaryReport/?Month=CM", Answer::json(200, summaryBody(20, 7)));
        answer("/GetSessionSummaryReport/?Month=LM", Answer::json(200, summaryBody(31, 12)));
        answer("/GetSessionDetailReport/?Month=CM",
               Answer::json(200,
                            detailBody({day("01/12/2025", "Y", 0), day("01/13/2025", "y", 4), day("01/14/2025", "N", 5),
                                        day("01/15/2025", {}, 3)})));
        answer("/GetSessionDetailReport/?Month=LM", Answer::json(200, detailBody({day("12/01/2024", "Y", 0)})));
    }

    bool open() { return show(QStringLiteral("SessionReportRoute")); }
    [[nodiscard]] QString shown(const char *name) const { return text(item(QString::fromLatin1(name))); }
    // Counts rows from reportRow_0 upward and stops at the first missing index.
    [[nodiscard]] int rowCount() const
    {
        int rows = 0;
        while (item(QStringLiteral("reportRow_%1").arg(rows)))
            ++rows;
        return rows;
    }
    // Reads the texts of cells 0 to 4 of a row. The list is empty if the row does not exist.
    [[nodiscard]] QStringList cells(int row) const
    {
        QStringList out;
        auto *rowItem = item(QStringLiteral("reportRow_%1").arg(row));
        for (int i = 0; rowItem && i < 5; ++i)
            out << text(item(QStringLiteral("cell_%1").arg(i), rowItem));
        return out;
    }
    [[nodiscard]] QColor rowColour(int row) const
    {
        auto *rowItem = item(QStringLiteral("reportRow_%1").arg(row));
        // An invalid QColor stands for a missing row.
        return rowItem ? rowItem->property("color").value<QColor>() : QColor();
    }
    // Looks for part only inside the named area, returning nullptr when the area itself is absent.
    [[nodiscard]] QQuickItem *area(const char *name, const char *part) const
    {
        auto *found = item(QString::fromLatin1(name));
        return found ? item(QString::fromLatin1(part), found) : nullptr;
    }
    // Drags the named list down by 300 units with the mouse.
    void pull(const char *name)
    {
        auto *list = item(QString::fromLatin1(name));
        const QPoint start = list->mapToScene(QPointF(list->width() / 2, 10)).toPoint();
        QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, start);
        for (int dy = 10; dy <= 300; dy += 10)
            QTest::mouseMove(window, start + QPoint(0, dy), 5);
        QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, start + QPoint(0, 300), 5);
    }
    bool chooseMonth(const QString &month)
    {
        auto *field = item(QStringLiteral("monthField"));
        // If the month field is missing, chooseIn receives nullptr instead of a combo box.
        return testing::chooseIn(field ? field->findChild<QQuickItem *>(QStringLiteral("comboBox")) : nullptr, month);
    }
};
} // namespace

class TstSessionReport : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QQuickStyle::setStyle(QStringLiteral("Material")); }

    // Each body read as its record and written back, or "fails" when the whole response is refused.
    void records_data()
    {
        QTest::addColumn<bool>("summary");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QByteArray>("written");
        QTest::newRow("summary: key missing") << true << QByteArray("{}") << QByteArray("{}");
        QTest::newRow("summary: null list") << true << QByteArray(R"({"SessionSummary":null})") << QByteArray("{}");
        QTest::newRow("summary: keys in order, absent as null")
            << true
            << QByteArray(R"({"SessionSummary":[{"Total_Assessment":1,"Total_Allotted":20,"Total_Taken":null}]})")
            << QByteArray(
                   R"({"SessionSummary":[{"Total_Allotted":20,"Total_Taken":null,"Total_Cancelled":null,"Total_Assessment":1}]})");
        QTest::newRow("summary: a text for a number")
            << true << QByteArray(R"({"SessionSummary":[{"Total_Allotted":20},{"Total_Taken":"7"}]})")
            << QByteArray("fails");
        QTest::newRow("summary: an object for the list")
            << true << QByteArray(R"({"SessionSummary":{}})") << QByteArray("fails");
        QTest::newRow("detail: key missing") << false << QByteArray(R"({"Other":[]})") << QByteArray("{}");
        QTest::newRow("detail: empty list")
            << false << QByteArray(R"({"SessionDtl":[]})") << QByteArray(R"({"SessionDtl":[]})");
        QTest::newRow("detail: keys in order, absent as null")
            << false << QByteArray(R"({"SessionDtl":[{"Assessment":2,"Is_Sunday":"Y","Allot_Day":"01/05/2025"},{}]})")
            << QByteArray(
                   R"({"SessionDtl":[{"Allot_Day":"01/05/2025","Is_Sunday":"Y","Allotted":null,"Taken":null,"Cancelled":null,"Assessment":2},)"
                   R"({"Allot_Day":null,"Is_Sunday":null,"Allotted":null,"Taken":null,"Cancelled":null,"Assessment":null}]})");
        QTest::newRow("detail: Allotted as text")
            << false << QByteArray(R"({"SessionDtl":[{"Allotted":"3"}]})") << QByteArray("fails");
        QTest::newRow("detail: Is_Sunday as a flag")
            << false << QByteArray(R"({"SessionDtl":[{"Is_Sunday":true}]})") << QByteArray("fails");
        QTest::newRow("detail: a day as a number")
            << false << QByteArray(R"({"SessionDtl":[{"Allot_Day":5}]})") << QByteArray("fails");
        QTest::newRow("detail: not an object")
            << false << QByteArray(R"([{"Allot_Day":"01/05/2025"}])") << QByteArray("fails");
    }
    void records()
    {
        QFETCH(bool, summary);
        QFETCH(QByteArray, body);
        QFETCH(QByteArray, written);
        // A generic lambda, so the same conversion serves both record types.
        const auto writtenOf = [](const auto &record) {
            return record ? record->toJson().toJson() : QByteArray("fails");
        };
        QCOMPARE(summary ? writtenOf(SessionSummaryModel::fromJson(body))
                         : writtenOf(SessionSummaryDetailModel::fromJson(body)),
                 written);
    }

    void openingShowsTheCurrentMonth()
    {
        Report f;
        QVERIFY(f.open());
        QTRY_COMPARE(f.rowCount(), 4);
        auto requests = f.targets();
        // The summary and the detail are requested independently, so they are sorted before
        // comparing, whatever order they arrived in.
        std::sort(requests.begin(), requests.end());
        QCOMPARE(requests, (QList<QByteArray>{kDetailCM, kSummaryCM}));
        QCOMPARE(f.text(f.item(QStringLiteral("screenTitle"))), QStringLiteral("Session Report"));
        QCOMPARE(f.text(f.item(QStringLiteral("shownChoice"))), QStringLiteral("Current Month"));
        QCOMPARE(f.shown("reportTitle"), QStringLiteral("SESSION DETAILS OF JANUARY 2025"));
        QCOMPARE(f.shown("totalAllotted"), QStringLiteral("20"));
        QCOMPARE(f.shown("totalTaken"), QStringLiteral("7"));
        QCOMPARE(f.shown("totalCancelled"), QStringLiteral("2"));
        QCOMPARE(f.shown("totalAssessment"), QStringLiteral("1"));
        QStringList header;
        for (const char *column : {"DATE", "ALLOTED", "TAKEN", "CANCELLED", "ASSESMENT"})
            header << f.shown((QByteArray("column_") + column).constData());
        QCOMPARE(header, (QStringList{"DATE", "ALLOTED", "TAKEN", "CANCELLED", "ASSESMENT"}));
        // The first day's Assessment is absent and shows as "null".
        QCOMPARE(f.cells(0), (QStringList{"01/12/2025", "0", "1", "0", "null"}));
        // Only an exact "Y" is a Sunday.
        QCOMPARE(f.rowColour(0), AppColors::red);
        for (int row : {1, 2, 3})
            QCOMPARE(f.rowColour(row), QColor(Qt::white));
        f.shot(QStringLiteral("report_current_month"));
    }

    void lastMonthFetchesTheSummaryFirstAndKeepsThePreviousFigures()
    {
        Report f;
        auto gate = std::make_shared<Gate>();
        // The provider is overridden with the holding repository, which uses the fixture's own
        // client. The last month's summary then waits on the gate.
        f.container->overrideWithValue(therapistRepoProvider,
                                       std::shared_ptr<ITherapistRepo>(std::make_shared<HeldSummaryRepo>(
                                           std::make_shared<TherapistApi>(f.client.lock()), gate)));
        QVERIFY(f.open());
        QTRY_COMPARE(f.rowCount(), 4);
        // Clears the opening requests, so that the targets list only what the month switch sends.
        f.server.clearRequests();

        QVERIFY(f.chooseMonth(QStringLiteral("Last Month")));
        // Waits until the summary coroutine is suspended at the gate.
        QTRY_VERIFY(gate->holding());
        // The heading stays with the figures it heads until the new month's arrive.
        QCOMPARE(f.shown("reportTitle"), QStringLiteral("SESSION DETAILS OF JANUARY 2025"));
        // The detail request is not sent while the summary is held: the table's month follows its
        // summary.
        QCOMPARE(f.targets(), QList<QByteArray>{kSummaryLM});
        // Nothing of the table's new month exists while its summary is held.
        QVERIFY(!f.container->exists(sessionSummaryDetailProvider(QStringLiteral("Last Month"))));
        QCOMPARE(f.shown("totalTaken"), QStringLiteral("7"));
        QCOMPARE(f.rowCount(), 4);
        // No loading view appears while the summary is held, so the previous month's figures stay
        // on screen.
        QVERIFY(!f.area("summaryArea", "loadingView"));

        gate->release();
        QTRY_COMPARE(f.shown("totalTaken"), QStringLiteral("12"));
        QCOMPARE(f.shown("reportTitle"), QStringLiteral("SESSION DETAILS OF DECEMBER 2024"));
        // The detail request goes out only after the summary was released.
        QTRY_COMPARE(f.targets(), (QList<QByteArray>{kSummaryLM, kDetailLM}));
        QTRY_COMPARE(f.rowCount(), 1);
        QCOMPARE(f.cells(0).first(), QStringLiteral("12/01/2024"));
        QCOMPARE(f.rowColour(0), AppColors::red);
        // The current month's members went with the choice: choosing it again fetches it again.
        QVERIFY(!f.container->exists(sessionSummaryProvider(QStringLiteral("Current Month"))));
        QVERIFY(!f.container->exists(sessionSummaryDetailProvider(QStringLiteral("Current Month"))));
        f.shot(QStringLiteral("report_last_month"));
        QVERIFY(f.chooseMonth(QStringLiteral("Current Month")));
        QTRY_COMPARE(f.shown("totalTaken"), QStringLiteral("7"));
        // Choosing the current month again sends both of its requests anew.
        QTRY_COMPARE(f.targets(), (QList<QByteArray>{kSummaryLM, kDetailLM, kSummaryCM, kDetailCM}));
    }

    void eachAreaFailsOnItsOwn()
    {
        Report f;
        // The current summary fails with status 500. The last month's detail gives Allotted as
        // text, which records shows cannot be parsed.
        f.answer("/GetSessionSummaryReport/?Month=CM", Answer::json(500, R"({"Message":"Report down"})"));
        f.answer("/GetSessionDetailReport/?Month=LM", Answer::json(200, R"({"SessionDtl":[{"Allotted":"3"}]})"));
        QVERIFY(f.open());
        QTRY_VERIFY(f.area("summaryArea", "errorView"));
        QTRY_COMPARE(f.rowCount(), 4);
        // The error text carries the service's own message.
        QVERIFY(f.text(f.area("summaryArea", "errorText")).contains(QStringLiteral("errorMessage: Report down")));

        // Its retry fetches the summary alone; a total the service left out reads null.
        f.answer("/GetSessionSummaryReport/?Month=CM",
                 Answer::json(200, R"({"SessionSummary":[{"Total_Allotted":20}]})"));
        QVERIFY(f.click(f.area("summaryArea", "retryButton")));
        QTRY_COMPARE(f.shown("totalTaken"), QStringLiteral("null"));
        QCOMPARE(f.shown("totalAllotted"), QStringLiteral("20"));
        // The detail was fetched only once, so the summary's retry left the table alone.
        QCOMPARE(f.targets("/GetSessionDetailReport").size(), 1);

        // A table that cannot be read fails alone, after its summary arrived.
        QVERIFY(f.chooseMonth(QStringLiteral("Last Month")));
        QTRY_VERIFY(f.area("tableArea", "errorView"));
        QVERIFY(f.text(f.area("tableArea", "errorText")).contains(QStringLiteral("Error parsing response data ")));
        // The last month's summary still shows its taken total of 12 while its table failed.
        QCOMPARE(f.shown("totalTaken"), QStringLiteral("12"));
        f.shot(QStringLiteral("report_table_failed"));
    }

    void emptyMonthLeavesTheSummaryBlankAndTheHeaderAlone()
    {
        Report f;
        f.answer("/GetSessionSummaryReport/?Month=CM", Answer::json(200, R"({"SessionSummary":[]})"));
        f.answer("/GetSessionDetailReport/?Month=CM", Answer::json(200, R"({"SessionDtl":[]})"));
        QVERIFY(f.open());
        QTRY_VERIFY(f.item(QStringLiteral("tableHeader")));
        QTRY_VERIFY(f.item(QStringLiteral("summaryList")));
        // An empty summary list shows no totals and no empty view.
        QVERIFY(!f.item(QStringLiteral("totalAllotted")));
        QVERIFY(!f.area("summaryArea", "emptyView"));
        QCOMPARE(f.rowCount(), 0);

        // Each area pulls its own month again, even when it shows nothing.
        f.answer("/GetSessionDetailReport/?Month=CM", Answer::json(200, detailBody({day("01/12/2025", "Y", 0)})));
        // Pulling the table fetches its detail again but not the summary.
        f.pull("tableRows");
        QTRY_COMPARE(f.rowCount(), 1);
        QCOMPARE(f.targets("/GetSessionSummaryReport").size(), 1);
        f.pull("summaryList");
        // Pulling the summary fetches it again; the detail count stays at 2.
        QTRY_COMPARE(f.targets("/GetSessionSummaryReport").size(), 2);
        QCOMPARE(f.targets("/GetSessionDetailReport").size(), 2);
    }
};

SOLVANTA_TEST(TstSessionReport)
#include "tst_session_report.moc"

// A session's history, opened from "History" on a board card's menu and driven like a person:
// its rows, the empty list, an older service without the request, a failure, and back again.

#include "actions_app.h"
#include "test_main.h"

#include "global/privacy/privacy_settings.h"

#include <QAccessible>
#include <QQuickStyle>

using namespace solvanta;
using namespace solvanta::testing;

namespace {
const char *const kOngoing = "/GetAllotedSlotDetailsForAllTherapist/?Session_Status=A";

QJsonObject slot(qint64 id, const char *patient)
{
    return slotJson({{"RS_Slot_Id", id},
                     {"RS_P_Name", patient},
                     {"RS_Doctor_Name", "Daniel Roy"},
                     {"RS_Slot_Status", "Yet To Start"},
                     {"RS_Start_Time", "10:05 AM"},
                     {"Slot_Start_Time", "2025-01-05 10:05"}});
}

QJsonObject change(const char *at, const char *action, const char *detail)
{
    return slotJson({{"At", at},
                     {"Staff_Code", "S7"},
                     {"Staff_Name", "Meera Kapoor"},
                     {"User_Type", "E"},
                     {"Action", action},
                     {"Detail", detail}});
}

struct History : ServedApp {
    History()
    {
        answer(kOngoing,
               Answer::json(200,
                            listBody("AllotSlots",
                                     {slot(57, "Anita Rao"), slot(58, "Bala Iyer"), slot(59, "Chitra Das"),
                                      slot(60, "Dev Rao")})));
        answer("/GetSlotHistory/?Slot_Id=57",
               Answer::json(200,
                            listBody("SlotHistory",
                                     {change("01/04/2025 17:05:00", "Rescheduled", "10:05 AM"),
                                      change("01/05/2025 09:42:10", "Cancelled", "Patient unwell"),
                                      change("01/05/2025 09:50:00", "Resumed", "")})));
        answer("/GetSlotHistory/?Slot_Id=58", Answer::json(200, R"({"SlotHistory": []})"));
        answer("/GetSlotHistory/?Slot_Id=59", Answer::json(404, R"({"Message": "No such request"})"));
        answer("/GetSlotHistory/?Slot_Id=60", Answer::json(500, R"({"Message": "Database unavailable"})"));
    }

    // Chooses "History" on the menu of the board card at `card` and waits for the page.
    bool openHistory(int card)
    {
        auto *list = app->restingList();
        auto *c = list ? AppFixture::visualChild(list, QStringLiteral("slotCard_%1").arg(card)) : nullptr;
        if (!testing::click(c ? AppFixture::visualChild(c, QStringLiteral("slotMenuButton")) : nullptr))
            return false;
        QQuickItem *entry = nullptr;
        if (!QTest::qWaitFor([&] { return (entry = app->item(QStringLiteral("slotMenuEntry_4"))) != nullptr; }) ||
            entry->property("text").toString() != QLatin1String("History"))
            return false;
        return testing::click(entry) && app->waitForPage(QStringLiteral("SlotHistoryScreen"));
    }
    [[nodiscard]] QStringList rows() const
    {
        QStringList shown;
        for (int i = 0;; ++i) {
            auto *row = app->onPage(QStringLiteral("historyRow_%1").arg(i));
            if (!row)
                return shown;
            shown << QAccessible::queryAccessibleInterface(row)->text(QAccessible::Name);
        }
    }
    // Escape leaves the page for the board, which shows its cards where they were.
    bool backToBoard()
    {
        QTest::keyClick(app->window(), Qt::Key_Escape);
        return app->waitForPage(QStringLiteral("DashboardScreen")) &&
            QTest::qWaitFor([&] { return app->restingList() != nullptr; });
    }
};
} // namespace

class TstSlotHistoryScreen : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QQuickStyle::setStyle(QStringLiteral("Material")); }

    void fromTheBoardToTheHistoryAndBack()
    {
        History f;
        QVERIFY(f.start());
        QTRY_VERIFY(f.app->restingList());
        QVERIFY(f.openHistory(0));
        QCOMPARE(f.app->text(QStringLiteral("screenTitle")), QStringLiteral("Session history"));
        QCOMPARE(f.app->text(QStringLiteral("historySession")), QStringLiteral("Anita Rao · 10:05 AM · Daniel Roy"));
        QTRY_COMPARE(f.rows(),
                     (QStringList{"01/04/2025 17:05 Meera Kapoor — Rescheduled (10:05 AM)",
                                  "09:42 Meera Kapoor — Cancelled (Patient unwell)", "09:50 Meera Kapoor — Resumed"}));
        QCOMPARE(f.targets("/GetSlotHistory"), QList<QByteArray>{"/GetSlotHistory/?Slot_Id=57"});
        f.app->shot(QStringLiteral("history"));

        // F5 fetches again, as on the other lists: a change made meanwhile is added below.
        f.answer("/GetSlotHistory/?Slot_Id=57",
                 Answer::json(200,
                              listBody("SlotHistory",
                                       {change("01/04/2025 17:05:00", "Rescheduled", "10:05 AM"),
                                        change("01/05/2025 09:42:10", "Cancelled", "Patient unwell"),
                                        change("01/05/2025 09:50:00", "Resumed", ""),
                                        change("01/05/2025 09:58:00", "Started", "")})));
        QTest::keyClick(f.app->window(), Qt::Key_F5);
        QTRY_COMPARE(f.rows().size(), 4);
        QCOMPARE(f.rows().last(), QStringLiteral("09:58 Meera Kapoor — Started"));

        QVERIFY(f.backToBoard());
        QCOMPARE(f.app->stack(), QStringList{"DashboardRoute"});

        // A session nobody changed, and an older service that does not know the request.
        QVERIFY(f.openHistory(1));
        QTRY_COMPARE(f.app->text(QStringLiteral("emptyMessage")), QStringLiteral("No changes recorded"));
        QVERIFY(f.rows().isEmpty());
        QVERIFY(f.backToBoard());
        QVERIFY(f.openHistory(2));
        QTRY_COMPARE(f.app->text(QStringLiteral("emptyMessage")),
                     QStringLiteral("History is not available from this service"));
        f.app->shot(QStringLiteral("history-unavailable"));
        QVERIFY(f.backToBoard());
    }

    // Any other failure is the usual error view, whose "Try again " fetches again.
    void aFailureOffersTryAgain()
    {
        History f;
        QVERIFY(f.start());
        QTRY_VERIFY(f.app->restingList());
        QVERIFY(f.openHistory(3));
        QTRY_VERIFY(f.app->onPage(QStringLiteral("errorView")));
        QCOMPARE(f.app->text(QStringLiteral("errorTitle")), QStringLiteral("Something went wrong!"));
        QVERIFY(f.app->text(QStringLiteral("errorText"))
                    .startsWith(u"statusCode: 500, errorMessage: Database unavailable"));
        f.answer("/GetSlotHistory/?Slot_Id=60",
                 Answer::json(200, listBody("SlotHistory", {change("01/05/2025 09:42:10", "Cancelled", "Fever")})));
        QVERIFY(f.app->click(QStringLiteral("retryButton")));
        QTRY_COMPARE(f.rows(), QStringList{"09:42 Meera Kapoor — Cancelled (Fever)"});
        QVERIFY(f.backToBoard());
    }

    // With names hidden the page's header names the patient as the card does.
    void hiddenNamesStayHiddenInTheHeader()
    {
        History f;
        QVERIFY(f.start());
        f.app->container()->read(privacySettingsProvider)->setHidePatientNames(true);
        QTRY_VERIFY(f.app->restingList());
        QVERIFY(f.openHistory(0));
        QCOMPARE(f.app->text(QStringLiteral("historySession")), QStringLiteral("A. R. · 10:05 AM · Daniel Roy"));
        auto *header = f.app->onPage(QStringLiteral("historySession"));
        QCOMPARE(QAccessible::queryAccessibleInterface(header)->text(QAccessible::Name),
                 QStringLiteral("A. R. · 10:05 AM · Daniel Roy"));
        f.app->container()->read(privacySettingsProvider)->setHidePatientNames(false);
        QTRY_COMPARE(f.app->text(QStringLiteral("historySession")),
                     QStringLiteral("Anita Rao · 10:05 AM · Daniel Roy"));
    }
};

SOLVANTA_TEST(TstSlotHistoryScreen)
#include "tst_slot_history_screen.moc"

// A session's history, opened from "History" on a board card's menu and driven like a person:
// its rows, the empty list, an older service without the request, a failure, and back again;
// then against the reference service, the history of a session the executive cancelled.

#include "actions_app.h"
#include "test_main.h"

#include "features/executive/presentation/executive_cancelled_session_screen_model.h"
#include "features/executive/presentation/executive_ongoing_session_screen_model.h"
#include "global/privacy/privacy_settings.h"
#include "live_service.h"

#include <QAccessible>
#include <QQuickStyle>
#include <QRegularExpression>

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

// What the tests do on the app, whichever service it talks to.
struct Person {
    AppFixture &app;

    // Chooses the entry `entry` ("History") on the menu of the card at `card` of the list on
    // screen and waits for the history page.
    bool openHistory(int card, int entry = 4) const
    {
        QQuickItem *list = nullptr;
        if (!QTest::qWaitFor([&] { return (list = app.restingList()) != nullptr; }))
            return false;
        QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, card), Q_ARG(int, 1));
        QQuickItem *button = nullptr;
        if (!QTest::qWaitFor([&] {
                auto *c = AppFixture::visualChild(list, QStringLiteral("slotCard_%1").arg(card));
                return (button = c ? AppFixture::visualChild(c, QStringLiteral("slotMenuButton")) : nullptr);
            }) ||
            !testing::click(button))
            return false;
        const QString name = QStringLiteral("slotMenuEntry_%1").arg(entry);
        QQuickItem *item = nullptr;
        if (!QTest::qWaitFor([&] { return (item = app.item(name)) != nullptr; }) ||
            item->property("text").toString() != QLatin1String("History"))
            return false;
        return testing::click(item) && app.waitForPage(QStringLiteral("SlotHistoryScreen"));
    }
    [[nodiscard]] QStringList rows() const
    {
        QStringList shown;
        for (int i = 0;; ++i) {
            auto *row = app.onPage(QStringLiteral("historyRow_%1").arg(i));
            if (!row)
                return shown;
            shown << QAccessible::queryAccessibleInterface(row)->text(QAccessible::Name);
        }
    }
    // Escape leaves the page for the board, which shows its cards where they were.
    bool backToBoard() const
    {
        QTest::keyClick(app.window(), Qt::Key_Escape);
        return app.waitForPage(QStringLiteral("DashboardScreen")) &&
            QTest::qWaitFor([&] { return app.restingList() != nullptr; });
    }
};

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
    [[nodiscard]] Person person() const { return {*app}; }
    bool openHistory(int card) const { return person().openHistory(card); }
    [[nodiscard]] QStringList rows() const { return person().rows(); }
    bool backToBoard() const { return person().backToBoard(); }
};

// The executive's board on the reference service, signed in as Meera Kapoor.
struct Live {
    std::unique_ptr<AppFixture> app;
    LiveService reference{[this] { return app ? app->time.now() : QDateTime(QDate(2025, 1, 5), QTime(10, 0)); }};

    Live()
    {
        app = std::make_unique<AppFixture>(reference.baseUrl());
        app->storeUser(reference.signIn(QStringLiteral("meera"), QStringLiteral("Meera@123"), QStringLiteral("E")));
    }
    // The app goes before the service it talks to.
    ~Live() { app.reset(); }

    // The row of a slot on a board's cards, or -1.
    template<class Board>
    [[nodiscard]] int rowOf(qint64 slotId) const
    {
        const auto boards = app->held<Board>();
        SlotListModel *cards = boards.isEmpty() ? nullptr : boards.first()->cards();
        for (int row = 0; cards && row < cards->count(); ++row) {
            if (cards->slotIdAt(row) == slotId)
                return row;
        }
        return -1;
    }
    // A session on the ongoing board that may be cancelled.
    [[nodiscard]] std::optional<std::pair<int, AllotSlots>> cancellable() const
    {
        const auto boards = app->held<ExecutiveOngoingSessionScreenModel>();
        SlotListModel *cards = boards.isEmpty() ? nullptr : boards.first()->cards();
        for (int row = 0; cards && row < cards->count(); ++row) {
            const AllotSlots &slot = *cards->slotAt(row);
            if (slot.rsSlotStatus == QLatin1String("Yet To Start"))
                return std::pair{row, slot};
        }
        return std::nullopt;
    }
    // Chooses the entry `text` of the action screen's choice at `index`, the first when empty.
    bool pickChoice(int index, QString text = {}) const
    {
        auto *field = app->onPage(QStringLiteral("choiceField_%1").arg(index));
        auto *combo = field ? field->findChild<QQuickItem *>(QStringLiteral("comboBox")) : nullptr;
        if (text.isEmpty() && !QTest::qWaitFor([&] {
                text = combo ? combo->property("model").toStringList().value(0) : QString();
                return !text.isEmpty();
            }))
            return false;
        return testing::chooseIn(combo, text);
    }
    [[nodiscard]] QString chosen(int index) const
    {
        auto *field = app->onPage(QStringLiteral("choiceField_%1").arg(index));
        auto *combo = field ? field->findChild<QQuickItem *>(QStringLiteral("comboBox")) : nullptr;
        return combo ? combo->property("currentText").toString() : QString();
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

    // Against the reference service: the executive cancels a session, and its history, opened
    // from the cancelled board, says who cancelled it and why.
    void aCancelledSessionsHistoryNamesWhoAndWhy()
    {
        Live f;
        QVERIFY(f.app->start());
        QVERIFY(f.app->waitForPage(QStringLiteral("DashboardScreen")));
        QTRY_VERIFY_WITH_TIMEOUT(f.cancellable(), 10000);
        const auto [row, session] = *f.cancellable();

        // " Session Cancellation" on its card, adjustable, the first reason, "Yes".
        Person person{*f.app};
        QQuickItem *list = f.app->restingList();
        QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, row), Q_ARG(int, 1));
        QTRY_VERIFY(AppFixture::visualChild(list, QStringLiteral("slotCard_%1").arg(row)));
        auto *card = AppFixture::visualChild(list, QStringLiteral("slotCard_%1").arg(row));
        QVERIFY(testing::click(AppFixture::visualChild(card, QStringLiteral("slotMenuButton"))));
        QTRY_VERIFY(f.app->item(QStringLiteral("slotMenuEntry_2")));
        QVERIFY(testing::click(f.app->item(QStringLiteral("slotMenuEntry_2"))));
        QVERIFY(f.app->waitForPage(QStringLiteral("CancelSessionScreen")));
        QVERIFY(f.pickChoice(0, QStringLiteral("Yes")));
        QVERIFY(f.pickChoice(1));
        const QString reason = f.chosen(1);
        QVERIFY(f.app->click(QStringLiteral("actionButton")));
        QVERIFY(f.app->answer(QStringLiteral("Yes")));
        QVERIFY(f.app->waitForPage(QStringLiteral("DashboardScreen")));

        // On the cancelled board, "History" follows "Resume Session".
        QVERIFY(f.app->click(QStringLiteral("tab_2")));
        QTRY_VERIFY_WITH_TIMEOUT(f.rowOf<ExecutiveCancelledSessionScreenModel>(session.slotId()) >= 0, 10000);
        QVERIFY(person.openHistory(f.rowOf<ExecutiveCancelledSessionScreenModel>(session.slotId()), 1));
        QCOMPARE(f.app->text(QStringLiteral("historySession")).section(QStringLiteral(" · "), 0, 0),
                 textOr(session.rsPName));
        QTRY_VERIFY_WITH_TIMEOUT(!person.rows().isEmpty(), 10000);
        const QRegularExpression cancelled(QStringLiteral("^\\d\\d:\\d\\d Meera Kapoor — Cancelled \\(%1\\)$")
                                               .arg(QRegularExpression::escape(reason)));
        QVERIFY2(cancelled.match(person.rows().last()).hasMatch(), qPrintable(person.rows().join(u'\n')));
        QVERIFY(person.backToBoard());
    }
};

SOLVANTA_TEST(TstSlotHistoryScreen)
#include "tst_slot_history_screen.moc"

// The planning actions against the reference service, driven through the screens: an executive
// cancels a slot from the board, hands another to another therapist, reschedules a third, and
// resumes the cancelled one.

#include "app_fixture.h"
#include "test_main.h"

#include "features/executive/presentation/exe_tomorrow_session_screen_model.h"
#include "features/executive/presentation/executive_cancelled_session_screen_model.h"
#include "features/executive/presentation/executive_ongoing_session_screen_model.h"
#include "global/widgets/slot_list_screen_model.h"
#include "live_service.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QQuickStyle>

using namespace solvanta;
using namespace solvanta::testing;

namespace {
using Ongoing = ExecutiveOngoingSessionScreenModel;
using Cancelled = ExecutiveCancelledSessionScreenModel;

struct Live {
    // Empty until the service runs: the service reads the clock as it starts.
    std::unique_ptr<AppFixture> app;
    // The app's clock once it exists; until then the moment it starts at.
    LiveService reference{[this] { return app ? app->time.now() : QDateTime(QDate(2025, 1, 5), QTime(10, 0)); }};

    Live()
    {
        app = std::make_unique<AppFixture>(reference.baseUrl());
        app->storeUser(reference.signIn(QStringLiteral("meera"), QStringLiteral("Meera@123"), QStringLiteral("E")));
    }
    // The app goes before the service it talks to.
    ~Live() { app.reset(); }

    // The screen model of a board, by its type.
    template<class Board>
    [[nodiscard]] Board *board() const
    {
        const auto found = app->held<Board>();
        return found.isEmpty() ? nullptr : found.first();
    }
    [[nodiscard]] SlotListScreenModel *tomorrowBoard() const { return board<ExeTomorrowSessionScreenModel>(); }
    // The first slot of the board that the test may act on, and its row.
    template<class Board>
    [[nodiscard]] std::optional<std::pair<int, AllotSlots>>
    pick(const std::function<bool(const AllotSlots &)> &fits) const
    {
        auto *model = board<Board>();
        for (int row = 0; model && row < model->cards()->count(); ++row) {
            if (fits(*model->cards()->slotAt(row)))
                return std::pair{row, *model->cards()->slotAt(row)};
        }
        return std::nullopt;
    }
    template<class Board>
    [[nodiscard]] int rowOf(qint64 slotId) const
    {
        return rowIn(board<Board>(), slotId);
    }
    [[nodiscard]] static int rowIn(SlotListScreenModel *model, qint64 slotId)
    {
        for (int row = 0; model && row < model->cards()->count(); ++row) {
            if (model->cards()->slotIdAt(row) == slotId)
                return row;
        }
        return -1;
    }
    // Opens the menu of a card of the shown board and chooses an entry.
    bool choose(int row, int entry) const
    {
        QQuickItem *list = nullptr;
        if (!QTest::qWaitFor([&] { return (list = app->restingList()) != nullptr; }))
            return false;
        QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, row), Q_ARG(int, 1));
        const QString cardName = QStringLiteral("slotCard_%1").arg(row);
        QQuickItem *button = nullptr;
        if (!QTest::qWaitFor([&] {
                auto *card = AppFixture::visualChild(list, cardName);
                button = card ? AppFixture::visualChild(card, QStringLiteral("slotMenuButton")) : nullptr;
                return button != nullptr;
            }))
            return false;
        if (!testing::click(button))
            return false;
        const QString name = QStringLiteral("slotMenuEntry_%1").arg(entry);
        return QTest::qWaitFor([&] { return app->item(name) != nullptr; }) && testing::click(app->item(name));
    }
    bool pickChoice(int index, const QString &text) const
    {
        auto *field = app->onPage(QStringLiteral("choiceField_%1").arg(index));
        auto *combo = field ? field->findChild<QQuickItem *>(QStringLiteral("comboBox")) : nullptr;
        const QString entry = QStringLiteral("choice_") + text;
        return testing::click(combo) && QTest::qWaitFor([&] { return app->item(entry) != nullptr; }) &&
            testing::click(app->item(entry)) && QTest::qWaitFor([&] { return app->item(entry) == nullptr; });
    }
    // An entry a choice offers (the first by default) once its list has arrived.
    [[nodiscard]] QString firstChoice(int index, int nth = 0) const
    {
        QString text;
        // An empty text tells the caller the list never came.
        static_cast<void>(QTest::qWaitFor([&] {
            auto *field = app->onPage(QStringLiteral("choiceField_%1").arg(index));
            auto *combo = field ? field->findChild<QQuickItem *>(QStringLiteral("comboBox")) : nullptr;
            const QStringList texts = combo ? combo->property("model").toStringList() : QStringList();
            text = texts.value(nth);
            return !text.isEmpty();
        }));
        return text;
    }
    bool confirmAndReturn() const
    {
        return app->click(QStringLiteral("actionButton")) && app->answer(QStringLiteral("Yes")) &&
            app->waitForPage(QStringLiteral("DashboardScreen"));
    }
    [[nodiscard]] QColor colourOf(qint64 slotId, SlotListScreenModel *model = nullptr) const
    {
        model = model ? model : board<Ongoing>();
        const int row = rowIn(model, slotId);
        return row < 0 ? QColor()
                       : model->cards()->data(model->cards()->index(row), SlotListModel::CardColorRole).value<QColor>();
    }
};

// A slot of a day's ongoing board as the service lists it now, asked past the app; empty when
// the service does not list it.
// The slot as the service holds it, asked for on the executive's session.
QJsonObject serviceSlot(quint16 port, QDate day, qint64 slotId, const QString &session)
{
    QNetworkAccessManager manager;
    manager.setProxy(QNetworkProxy::NoProxy);
    const QUrl board(QStringLiteral("http://127.0.0.1:%1/Api/MApp_ServicesApi/GetAllotedSlotDetailsForAllTherapist/"
                                    "?Session_Status=A&Session_Date=%2")
                         .arg(port)
                         .arg(day.toString(QStringLiteral("MM/dd/yyyy"))));
    QNetworkRequest request(board);
    request.setRawHeader("Authorization", "Bearer " + session.toUtf8());
    std::unique_ptr<QNetworkReply> reply(manager.get(request));
    if (!QTest::qWaitFor([&] { return reply->isFinished(); }, 10000))
        return {};
    const QJsonArray rows =
        QJsonDocument::fromJson(reply->readAll()).object().value(QStringLiteral("AllotSlots")).toArray();
    for (const auto &row : rows) {
        if (row.toObject().value(QStringLiteral("RS_Slot_Id")).toInteger() == slotId)
            return row.toObject();
    }
    return {};
}

bool plannable(const AllotSlots &slot)
{
    return slot.rsSlotStatus == QLatin1String("Yet To Start") && slot.rsSessionType != QLatin1String("Adjustment");
}
} // namespace

class TstSlotActionsE2e : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QQuickStyle::setStyle(QStringLiteral("Material")); }

    void executivePlansTheDay()
    {
        Live f;
        QVERIFY(f.app->start());
        QVERIFY(f.app->waitForPage(QStringLiteral("DashboardScreen")));
        QTRY_VERIFY_WITH_TIMEOUT(f.pick<Ongoing>(plannable), 10000);

        // Cancel: the slot leaves the ongoing board and the cancelled board lists it with its reason.
        const auto [cancelRow, cancelled] = *f.pick<Ongoing>(plannable);
        QVERIFY(f.choose(cancelRow, 2));
        QVERIFY(f.app->waitForPage(QStringLiteral("CancelSessionScreen")));
        QVERIFY(f.pickChoice(0, QStringLiteral("Yes")));
        const QString reason = f.firstChoice(1);
        QVERIFY(!reason.isEmpty());
        QVERIFY(f.pickChoice(1, reason));
        QVERIFY(f.confirmAndReturn());
        QTRY_COMPARE(f.rowOf<Ongoing>(cancelled.slotId()), -1);
        // A board is made when its tab is first shown.
        QVERIFY(f.app->click(QStringLiteral("tab_2")));
        QTRY_COMPARE(f.app->onPage(QStringLiteral("dashboardPages"))->property("currentIndex").toInt(), 2);
        QTRY_VERIFY(f.rowOf<Cancelled>(cancelled.slotId()) >= 0);
        auto *cancelledBoard = f.board<Cancelled>();
        const AllotSlots *listed = cancelledBoard->cards()->slotAt(f.rowOf<Cancelled>(cancelled.slotId()));
        QCOMPARE(listed->rsReason, std::optional<QString>(reason));
        QVERIFY(f.app->click(QStringLiteral("tab_0")));
        QTRY_COMPARE(f.app->onPage(QStringLiteral("dashboardPages"))->property("currentIndex").toInt(), 0);

        // Change the therapist: the card turns orange.
        const auto [changeRow, changed] = *f.pick<Ongoing>(
            [&](const AllotSlots &s) { return plannable(s) && s.rsActionStatus != QLatin1String("Rescheduled"); });
        QVERIFY(f.choose(changeRow, 1));
        QVERIFY(f.app->waitForPage(QStringLiteral("ChangeTherapistScreen")));
        QString other = f.firstChoice(0);
        if (other == changed.rsDoctorName)
            other = QStringLiteral("Rahul Verma");
        QVERIFY(f.pickChoice(0, other));
        QVERIFY(f.pickChoice(1, reason));
        QVERIFY(f.confirmAndReturn());
        QTRY_COMPARE(f.colourOf(changed.slotId()).rgba(), 0xFFFF9800);
        // The service holds the change: the slot is the other therapist's now.
        const QJsonObject recorded = serviceSlot(f.reference.port(), f.app->time.now().date(), changed.slotId(),
                                                 f.app->storedUser()->accessToken);
        QCOMPARE(recorded.value(QStringLiteral("RS_Doctor_Name")).toString(), other);
        QCOMPARE(recorded.value(QStringLiteral("RS_Action_Status")).toString(), QStringLiteral("Change Therapist"));

        // Reschedule: purple, at the new time.
        const auto [moveRow, moved] = *f.pick<Ongoing>(
            [changedId = changed.slotId()](const AllotSlots &s) { return plannable(s) && s.slotId() != changedId; });
        QVERIFY(f.choose(moveRow, 0));
        QVERIFY(f.app->waitForPage(QStringLiteral("SessionRescheduleScreen")));
        // A slot time reads "09:00 AM - 09:45 AM"; the slot shows its start.
        QString time = f.firstChoice(0);
        if (time.section(QStringLiteral(" - "), 0, 0) == moved.rsStartTime)
            time = f.firstChoice(0, 1);
        QVERIFY(f.pickChoice(0, time));
        QVERIFY(f.pickChoice(2, reason));
        QVERIFY(f.confirmAndReturn());
        QTRY_COMPARE(f.colourOf(moved.slotId()).rgba(), 0xFFB467ED);
        auto *ongoing = f.board<Ongoing>();
        QCOMPARE(ongoing->cards()->slotAt(f.rowOf<Ongoing>(moved.slotId()))->rsStartTime,
                 std::optional<QString>(time.section(QStringLiteral(" - "), 0, 0)));

        // Resume the cancelled one from the cancelled board.
        QVERIFY(f.app->click(QStringLiteral("tab_2")));
        QTRY_COMPARE(f.app->onPage(QStringLiteral("dashboardPages"))->property("currentIndex").toInt(), 2);
        QVERIFY(f.app->dialogsGone());
        QVERIFY(f.choose(f.rowOf<Cancelled>(cancelled.slotId()), 0));
        QVERIFY(f.app->answer(QStringLiteral("Yes")));
        QTRY_COMPARE(f.rowOf<Cancelled>(cancelled.slotId()), -1);
    }

    void executiveCancelsFromTheTomorrowBoard()
    {
        Live f;
        QVERIFY(f.app->start());
        QVERIFY(f.app->waitForPage(QStringLiteral("DashboardScreen")));
        QVERIFY(f.app->click(QStringLiteral("menuButton")));
        QTRY_VERIFY(f.app->topPage()->findChild<QObject *>(QStringLiteral("drawer"))->property("opened").toBool());
        QVERIFY(testing::click(f.app->item(QStringLiteral("drawerTile_Tomorrow Session"))));
        QVERIFY(f.app->waitForPage(QStringLiteral("ExeTomorrowSessionScreen")));
        QTRY_VERIFY_WITH_TIMEOUT(f.tomorrowBoard() && f.tomorrowBoard()->cards()->count() > 0, 10000);
        auto *board = f.tomorrowBoard();
        int row = -1;
        for (int r = 0; r < board->cards()->count() && row < 0; ++r) {
            if (board->cards()->slotAt(r)->rsSlotStatus != QLatin1String("Cancelled"))
                row = r;
        }
        QVERIFY(row >= 0);
        const qint64 slotId = board->cards()->slotIdAt(row);
        QVERIFY(f.colourOf(slotId, board) != QColor(0xFFF44336));

        QVERIFY(f.choose(row, 2));
        QVERIFY(f.app->waitForPage(QStringLiteral("CancelSessionScreen")));
        QVERIFY(f.pickChoice(0, QStringLiteral("No")));
        QVERIFY(f.pickChoice(1, f.firstChoice(1)));
        QVERIFY(f.app->click(QStringLiteral("actionButton")) && f.app->answer(QStringLiteral("Yes")));
        QVERIFY(f.app->waitForPage(QStringLiteral("ExeTomorrowSessionScreen")));
        QTRY_COMPARE(f.colourOf(slotId, f.tomorrowBoard()).rgba(), 0xFFF44336);
    }
};

SOLVANTA_TEST(TstSlotActionsE2e)
#include "tst_slot_actions_e2e.moc"

// The lists against the reference service: a therapist starts and completes a session, an
// executive starts and completes one on a therapist's behalf and resumes a cancelled one.

#include "lists_fixture.h"
#include "test_main.h"

#include "features/executive/application/start_rules.h"
#include "features/executive/presentation/executive_cancelled_session_screen_model.h"
#include "features/executive/presentation/executive_ongoing_session_screen_model.h"
#include "features/therapist/presentation/completed_session_screen_model.h"
#include "features/therapist/presentation/on_going_session_screen_model.h"
#include "global/data/executive_list_providers.h"
#include "global/data/therapist_list_providers.h"
#include "global/user/user_session.h"
#include "live_service.h"

#include <QQuickStyle>

using namespace std::chrono_literals;
using namespace solvanta;
using namespace solvanta::test;

namespace {
// Fixture that signs in against the reference service rather than scripted answers. `reference` is
// handed a callable reading the fixture's `time`, so the service can take the same clock the test
// advances.
struct Live : ListsFixture {
    testing::LiveService reference{[this] { return time.now(); }};

    // Signed in for real: the record the service answered, its session with it.
    Live(const QString &userName, const QString &password, const QString &userType) : ListsFixture(QString())
    {
        container->notifier(userProvider)->saveUser(reference.signIn(userName, password, userType));
        useService(reference.baseUrl());
        client.lock()->setSession(container->read(userSessionProvider));
    }
    // The destructor body runs before `reference` and the fixture's base are destroyed, so
    // draining here happens while the service is still up.
    ~Live() { drain(); }
    template<class M>
    M *model() const
    {
        // The first child of type M under the window, or null while the route has not built that
        // screen yet; callers that have just changed route wait for it with QTRY_VERIFY.
        return window->findChild<M *>();
    }
    // The row of a slot in a shown list, scrolled into view; -1 when it is not listed.
    int rowOf(SlotListModel *cards, qint64 slotId) const
    {
        // Linear scan over the model's rows. On a match, the list view is asked to position that
        // row, so the caller can then find its `slotCard_N` item; the row is returned even when no
        // `slotList` is shown.
        for (int row = 0; row < cards->count(); ++row) {
            if (cards->slotIdAt(row) == slotId) {
                if (auto *list = item(QStringLiteral("slotList")))
                    QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, row), Q_ARG(int, 0));
                return row;
            }
        }
        // Tests wait for a slot to leave a list by comparing this against -1.
        return -1;
    }
};
} // namespace

class ListsEndToEndTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QQuickStyle::setStyle(QStringLiteral("Material")); }

    // Logs in as a therapist against the live service, then walks one slot from start to
    // completion and checks it reaches the completed list.
    void therapistStartsAndCompletesASession()
    {
        Live f(QStringLiteral("anita"), QStringLiteral("Anita@123"), QStringLiteral("T"));
        // The callback does nothing; holding the returned handle keeps a listener on the completed
        // list for the whole test, so the completed tab can still hold its earlier fetch when it
        // is opened later.
        auto keepCompleted = f.container->listen(completedSessionProvider, [] {});
        QVERIFY(f.show(QStringLiteral("OnGoingSessionRoute")));
        // Ten-second timeout, since the first list comes from the live service.
        QTRY_VERIFY_WITH_TIMEOUT(f.cardPart(0, QStringLiteral("slotAction")), 10000);
        auto *cards = f.model<OnGoingSessionScreenModel>()->cards();

        // The first slot may already run; start it when it does not.
        const qint64 first = cards->slotIdAt(0);
        f.shot(QStringLiteral("therapist_ongoing"));
        // The action's label shows whether the first slot is waiting; only then is it started and
        // its new label checked.
        if (f.text(f.cardPart(0, QStringLiteral("slotAction"))) == QLatin1String("Start")) {
            QCOMPARE(cards->slotStatusAt(0), QStringLiteral("Yet To Start"));
            QVERIFY(f.click(f.cardPart(0, QStringLiteral("slotAction"))));
            f.shot(QStringLiteral("therapist_start_dialog"));
            QVERIFY(f.confirm());
            QTRY_VERIFY(!f.dialog());
            QTRY_COMPARE(f.text(f.cardPart(0, QStringLiteral("slotAction"))), QStringLiteral("Complete"));
            // Starting must leave the slot in the first row; later steps use row 0 for it.
            QCOMPARE(cards->slotIdAt(0), first);
        }
        // The started card's colour; the executive test expects the same value on its started
        // card.
        QCOMPARE(f.item(QStringLiteral("slotCard_0"))->property("cardColor").value<QColor>(), QColor(0xFF2196F3));
        f.shot(QStringLiteral("therapist_started"));

        // Same button again, now reading "Complete"; once confirmed, the slot must drop out of the
        // ongoing list entirely.
        QVERIFY(f.click(f.cardPart(0, QStringLiteral("slotAction"))));
        QVERIFY(f.confirm());
        QTRY_VERIFY(!f.dialog());
        QTRY_COMPARE(f.rowOf(cards, first), -1);

        // The completed tab keeps its old list until it is refreshed.
        QVERIFY(f.show(QStringLiteral("CompletedSessionRoute")));
        QTRY_VERIFY(f.model<CompletedSessionScreenModel>());
        auto *done = f.model<CompletedSessionScreenModel>()->cards();
        // Waits for loaded data before checking the slot's absence; while still loading, an empty
        // model would make the -1 pass for nothing.
        QTRY_VERIFY(f.model<CompletedSessionScreenModel>()->shown() == AsyncShown::Data);
        QCOMPARE(f.rowOf(done, first), -1);
        f.model<CompletedSessionScreenModel>()->refresh();
        // Only after the explicit refresh does the completed list take in the slot just finished.
        QTRY_VERIFY(f.rowOf(done, first) >= 0);
        f.shot(QStringLiteral("therapist_completed"));
    }

    // Logs in as an executive: starts and completes a slot from the ongoing board, resumes a
    // cancelled one, and checks that it shows up in the all-therapist list.
    void executiveStartsCompletesAndResumes()
    {
        Live f(QStringLiteral("meera"), QStringLiteral("Meera@123"), QStringLiteral("E"));
        QVERIFY(f.show(QStringLiteral("ExecutiveOngoingSessionRoute")));
        QTRY_VERIFY_WITH_TIMEOUT(f.item(QStringLiteral("slotCard_0")), 10000);
        auto *board = f.model<ExecutiveOngoingSessionScreenModel>();
        auto *cards = board->cards();
        f.shot(QStringLiteral("board_ongoing"));

        // A waiting slot inside the start window (the demo data keeps one 5 minutes ahead).
        qint64 chosen = -1;
        // Takes the first waiting slot that StartRules accepts against the board's own clock text;
        // if none does, `chosen` stays -1 and the check below fails.
        for (const AllotSlots &s : cards->slotList()) {
            if (s.rsSlotStatus == QLatin1String("Yet To Start") && StartRules::isStart(s, board->clockText()) == true) {
                chosen = s.slotId();
                break;
            }
        }
        QVERIFY(chosen > 0);
        // rowOf also scrolls the row into view, so its card can be made before it is clicked.
        int row = f.rowOf(cards, chosen);
        QTRY_VERIFY(f.item(QStringLiteral("slotCard_%1").arg(row)));
        QVERIFY(f.click(f.cardPart(row, QStringLiteral("slotMenuButton"))));
        // Waits for the fourth menu entry to exist before taking a screenshot and clicking it; for
        // a waiting slot it opens the start dialog.
        QTRY_VERIFY(f.item(QStringLiteral("slotMenuEntry_3")));
        f.shot(QStringLiteral("board_menu"));
        QVERIFY(f.click(f.item(QStringLiteral("slotMenuEntry_3"))));
        QTRY_VERIFY(f.dialog());
        f.shot(QStringLiteral("board_start_dialog"));
        QVERIFY(f.confirm());
        QTRY_VERIFY(!f.dialog());
        // The row is looked up again on each try, because the list can reorder once the status
        // changes.
        QTRY_COMPARE(cards->slotStatusAt(f.rowOf(cards, chosen)), QStringLiteral("Started"));

        // Recomputed for the same reason: the started slot may now sit in another row.
        row = f.rowOf(cards, chosen);
        QTRY_VERIFY(f.item(QStringLiteral("slotCard_%1").arg(row)));
        QCOMPARE(f.item(QStringLiteral("slotCard_%1").arg(row))->property("cardColor").value<QColor>(),
                 QColor(0xFF2196F3));
        QVERIFY(f.choose(row, 3)); // now "Complete Session"
        QVERIFY(f.confirm());
        QTRY_VERIFY(!f.dialog());
        QTRY_COMPARE(f.rowOf(cards, chosen), -1);

        // Resume the first cancelled slot: it leaves the cancelled board and returns to the ongoing one.
        QVERIFY(f.show(QStringLiteral("ExecutiveCancelledSessionRoute")));
        QTRY_VERIFY_WITH_TIMEOUT(f.item(QStringLiteral("slotCard_0")), 10000);
        auto *cancelled = f.model<ExecutiveCancelledSessionScreenModel>()->cards();
        // The id is kept before resuming, since the row disappears from this list afterwards.
        const qint64 resumed = cancelled->slotIdAt(0);
        f.shot(QStringLiteral("board_cancelled"));
        // First menu entry of the first cancelled card.
        QVERIFY(f.choose(0, 0));
        QTRY_VERIFY(f.dialog());
        f.shot(QStringLiteral("board_resume_dialog"));
        QVERIFY(f.confirm());
        QTRY_VERIFY(!f.dialog());
        // Resuming must remove the slot from the cancelled board.
        QTRY_COMPARE(f.rowOf(cancelled, resumed), -1);

        QVERIFY(f.show(QStringLiteral("ExecutiveCompletedSessionRoute")));
        QTRY_VERIFY(f.item(QStringLiteral("slotCard_0")));
        f.shot(QStringLiteral("board_completed"));
        // Keeps a listener on the all-therapist list while it loads, so the read below can see a
        // finished value.
        auto keepBoard = f.container->listen(allotedSlotAllTherapistProvider, [] {});
        QTRY_VERIFY(!f.container->read(allotedSlotAllTherapistProvider).isLoading());
        const auto value = f.container->read(allotedSlotAllTherapistProvider);
        // The value may be empty when the fetch failed; checked before its slot list is read.
        QVERIFY(value.value());
        const auto &open = value.value()->slotList();
        QVERIFY(std::any_of(open.begin(), open.end(), [&](const AllotSlots &s) { return s.slotId() == resumed; }));
    }
};

SOLVANTA_TEST(ListsEndToEndTest)
#include "tst_lists_e2e.moc"

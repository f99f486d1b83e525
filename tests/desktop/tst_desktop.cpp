// The desktop's keys and keyboard focus, driven like a person in the whole app over a scripted
// loopback service.
#include "scripted_app.h"
#include "test_main.h"

#include <QQuickStyle>

using namespace solvanta;
using namespace solvanta::testing;

namespace {

const QJsonObject kSlot = todaysSlot();

struct DesktopApp : ScriptedApp {
    explicit DesktopApp(const QString &userType)
        : ScriptedApp(signedInUser(QStringLiteral("S1"), userType, QStringLiteral("Anita Sharma")))
    {
        answer("/GetAllotedSlotDetails", Answer::json(200, listBody("AllotSlots", {kSlot})));
    }
    [[nodiscard]] qsizetype requests(const QByteArray &part) const
    {
        const auto all = targets();
        return std::count_if(all.begin(), all.end(), [&](const QByteArray &t) { return t.contains(part); });
    }
    void press(const QKeySequence &keys) const { QTest::keySequence(app->window(), keys); }
    // The item that has the keyboard focus, and whether it shows the focus ring.
    [[nodiscard]] QQuickItem *focused() const { return app->window()->activeFocusItem(); }
    [[nodiscard]] static bool ringed(QQuickItem *control)
    {
        if (!control)
            return false;
        const auto children = control->childItems();
        return std::any_of(children.begin(), children.end(), [](QQuickItem *child) {
            return QByteArray(child->metaObject()->className()).startsWith("FocusRing") && child->isVisible();
        });
    }
    // Tabs until an item of that name has the focus; false after a full round without it.
    bool tabTo(const QString &name) const
    {
        for (int i = 0; i < 40; ++i) {
            QTest::keyClick(app->window(), Qt::Key_Tab);
            if (focused() && focused()->objectName() == name)
                return true;
        }
        return false;
    }
};

} // namespace

class TstDesktop : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QQuickStyle::setStyle(QStringLiteral("Material")); }

    // F5 and Ctrl+R refresh the list on screen, as pulling it does: the selected tab's only, and
    // nothing while a dialog covers it.
    void refreshKeysRefreshTheListOnScreen()
    {
        DesktopApp f(QStringLiteral("T"));
        QVERIFY(f.start());
        QTRY_VERIFY(f.app->restingList());
        // Both tabs' lists are fetched at the start; whatever else the start sent is in once a
        // request made after it is answered.
        QTRY_VERIFY(f.requests("Session_Status=A") >= 1 && f.requests("Session_Status=C") >= 1);
        QVERIFY(f.app->roundTrip());
        const auto ongoing = f.requests("Session_Status=A");
        const auto completed = f.requests("Session_Status=C");

        f.press(QKeySequence(Qt::Key_F5));
        QTRY_COMPARE(f.requests("Session_Status=A"), ongoing + 1);
        QVERIFY(f.app->roundTrip());
        QCOMPARE(f.requests("Session_Status=A"), ongoing + 1);
        QCOMPARE(f.requests("Session_Status=C"), completed);

        QVERIFY(f.app->click(QStringLiteral("tab_1")));
        QTRY_VERIFY(f.app->restingList());
        QVERIFY(f.app->roundTrip());
        const auto completedShown = f.requests("Session_Status=C");
        f.press(QKeySequence(QStringLiteral("Ctrl+R")));
        QTRY_COMPARE(f.requests("Session_Status=C"), completedShown + 1);
        QVERIFY(f.app->roundTrip());
        QCOMPARE(f.requests("Session_Status=C"), completedShown + 1);
        QCOMPARE(f.requests("Session_Status=A"), ongoing + 1);

        // Behind the dialog the key refreshes nothing; once it is closed, the same key does.
        f.press(QKeySequence(QStringLiteral("Ctrl+Q")));
        QTRY_COMPARE(f.app->dialogs(), QStringList{QStringLiteral("Confirm Exit")});
        f.press(QKeySequence(Qt::Key_F5));
        QVERIFY(f.app->roundTrip());
        QCOMPARE(f.requests("Session_Status=C"), completedShown + 1);
        QVERIFY(f.app->answer(QStringLiteral("No")));
        QTRY_VERIFY(f.app->dialogsGone());
        f.press(QKeySequence(Qt::Key_F5));
        QTRY_COMPARE(f.requests("Session_Status=C"), completedShown + 2);
        QVERIFY(f.app->roundTrip());
        QCOMPARE(f.requests("Session_Status=C"), completedShown + 2);
        QCOMPARE(f.requests("Session_Status=A"), ongoing + 1);
    }

    // Nobody sees a minimised window: its lists poll nothing, and fetch at once when it is back.
    void aMinimisedWindowPollsNothing()
    {
        using namespace std::chrono_literals;
        DesktopApp f(QStringLiteral("T"));
        QVERIFY(f.start());
        QTRY_VERIFY(f.app->restingList());
        QVERIFY(f.app->roundTrip());
        // The therapist's own ongoing list.
        const QByteArray own = "User_Id=S1&Session_Status=A";
        const auto ongoing = f.requests(own);
        QWindow *window = f.app->window();
        window->showMinimized();
        QTRY_COMPARE(window->visibility(), QWindow::Minimized);
        for (int i = 0; i < 6; ++i)
            f.app->time.advance(5s);
        QVERIFY(f.app->roundTrip());
        QCOMPARE(f.requests(own), ongoing);

        window->showNormal();
        QTRY_COMPARE(f.requests(own), ongoing + 1);
        QVERIFY(f.app->roundTrip());
        QCOMPARE(f.requests(own), ongoing + 1);
        f.app->time.advance(5s);
        QTRY_COMPARE(f.requests(own), ongoing + 2);
    }

    // Ctrl+F opens the executive's search of the selected tab, with the tab's list.
    void findKeyOpensTheSearchOfTheSelectedTab()
    {
        DesktopApp f(QStringLiteral("E"));
        f.answer("/GetAllotedSlotDetailsForAllTherapist", Answer::json(200, listBody("AllotSlots", {kSlot})));
        QVERIFY(f.start());
        QVERIFY(f.app->click(QStringLiteral("tab_2")));
        QTRY_VERIFY(f.app->restingList());
        f.press(QKeySequence(QStringLiteral("Ctrl+F")));
        QVERIFY(f.app->waitForPage(QStringLiteral("CustomCancelledSearch")));
        // Only the dashboard searches: the key does nothing on the search page itself, so one
        // step back is the dashboard again.
        f.press(QKeySequence(QStringLiteral("Ctrl+F")));
        f.press(QKeySequence(Qt::Key_Escape));
        QVERIFY(f.app->waitForPage(QStringLiteral("DashboardScreen")));
        QCOMPARE(f.app->stack(), QStringList{QStringLiteral("DashboardRoute")});
    }

    // Ctrl+Q asks before leaving from any screen: "No" keeps everything, "Yes" leaves the app.
    void quitKeyAsksFirst()
    {
        DesktopApp f(QStringLiteral("E"));
        QVERIFY(f.start());

        f.press(QKeySequence(QStringLiteral("Ctrl+Q")));
        QTRY_COMPARE(f.app->dialogs("message"), QStringList{QStringLiteral("Do you really want to exit the app?")});
        QVERIFY(f.app->answer(QStringLiteral("No")));
        QTRY_VERIFY(f.app->dialogsGone());
        QCOMPARE(f.app->stack(), QStringList{QStringLiteral("DashboardRoute")});

        f.app->router()->navigate(ProfileRouteArgs{});
        QVERIFY(f.app->waitForPage(QStringLiteral("ProfileScreen")));
        f.press(QKeySequence(QStringLiteral("Ctrl+Q")));
        QVERIFY(f.app->answer(QStringLiteral("Yes")));
        QTRY_VERIFY(f.app->stack().isEmpty());
    }

    // Dialog buttons and the side menu's entries are reached by Tab and show a ring when focused;
    // Enter presses them.
    void tabReachesDialogButtonsAndMenuEntries()
    {
        DesktopApp f(QStringLiteral("T"));
        QVERIFY(f.start());

        f.press(QKeySequence(QStringLiteral("Ctrl+Q")));
        QTRY_COMPARE(f.app->dialogs(), QStringList{QStringLiteral("Confirm Exit")});
        QVERIFY(f.tabTo(QStringLiteral("dialogAction_Yes")));
        QVERIFY(f.ringed(f.focused()));
        QVERIFY(f.tabTo(QStringLiteral("dialogAction_No")));
        QVERIFY(f.ringed(f.focused()));
        QTest::keyClick(f.app->window(), Qt::Key_Return);
        QTRY_VERIFY(f.app->dialogsGone());
        QCOMPARE(f.app->page(), QStringLiteral("DashboardScreen"));

        QVERIFY(f.tabTo(QStringLiteral("menuButton")));
        QVERIFY(f.ringed(f.focused()));
        QTest::keyClick(f.app->window(), Qt::Key_Return);
        QTRY_VERIFY(f.app->item(QStringLiteral("drawerEntry_Profile")));
        QVERIFY(f.tabTo(QStringLiteral("drawerEntry_Leave Status")));
        QVERIFY(f.ringed(f.focused()));
        QTest::keyClick(f.app->window(), Qt::Key_Return);
        QVERIFY(f.app->waitForPage(QStringLiteral("LeaveStatusScreen")));
    }
};

SOLVANTA_TEST(TstDesktop)
#include "tst_desktop.moc"

// Every kind of raised and text button shows its focus ring when Tab brought the focus to it, and
// not after a pointer press; a text field shows that it takes the keys.

#include "global/routes/slot_route_args.h"
#include "scripted_app.h"
#include "test_main.h"

#include <QQuickStyle>

#include <functional>

using namespace solvanta;
using namespace solvanta::testing;

namespace {

// The item of that name below `root`, shown or not.
QQuickItem *anyChild(QQuickItem *root, const QString &name)
{
    // Depth-first search that checks each child's name before descending into it, so a match under
    // an earlier sibling wins over a later sibling's own name. Visibility is not checked, so a
    // hidden focus ring is still found. A null root yields null.
    if (!root)
        return nullptr;
    for (auto *child : root->childItems()) {
        if (child->objectName() == name)
            return child;
        if (auto *found = anyChild(child, name))
            return found;
    }
    return nullptr;
}

using Reach = std::function<bool(ScriptedApp &)>;

// Builds a Reach that runs the navigation on the app's router and then waits for the named screen.
// It succeeds only if that screen comes up. The screen name is captured as a pointer, so it has to
// be a string literal or otherwise outlive the lambda.
Reach page(std::function<void(AppRouter &)> go, const char *screen)
{
    return [go, screen](ScriptedApp &f) {
        go(*f.app->router());
        return f.app->waitForPage(QString::fromLatin1(screen));
    };
}

} // namespace

// Registering Reach as a metatype lets it be a QTest data column, filled by addColumn<Reach> and
// read back with QFETCH.
Q_DECLARE_METATYPE(Reach)

class TstFocusRings : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The style is chosen once, before any test builds an app, so every row's controls are created
    // under the same style.
    void initTestCase() { QQuickStyle::setStyle(QStringLiteral("Material")); }

    void ringAfterTabNotAfterAPress_data()
    {
        QTest::addColumn<QString>("userType");
        QTest::addColumn<Reach>("reach");
        QTest::addColumn<QString>("button");
        // One login reach, opening the executive's sign-in screen, shared by three rows that test
        // different buttons on that screen.
        const auto login =
            page([](AppRouter &r) { r.replaceAll(LoginRouteArgs{.userType = QStringLiteral("E")}); }, "LoginScreen");
        // Does nothing and succeeds: a signed-in app already starts on its dashboard, where the
        // card and tab rows find their buttons.
        const auto dashboard = Reach([](ScriptedApp &) { return true; });
        // An empty user type makes the test sign in as a therapist (see the fetch below). These
        // rows then replace the whole stack with a screen shown before sign-in.
        QTest::newRow("user type button")
            << "" << page([](AppRouter &r) { r.replaceAll(UserTypeRouteArgs{}); }, "UserTypeScreen")
            << "executiveButton";
        QTest::newRow("SIGN IN") << "" << login << "signinButton";
        QTest::newRow("round button") << "" << login << "mobileNumberButton";
        QTest::newRow("text button") << "" << login << "forgotPasswordButton";
        QTest::newRow("card button") << "T" << dashboard << "slotAction";
        QTest::newRow("dashboard tab") << "T" << dashboard << "tab_1";
        // The cancel screen is opened with a default-built slot; only its drop-down is needed
        // here.
        QTest::newRow("drop-down")
            << "E"
            << page([](AppRouter &r) { r.navigate(CancelSessionRouteArgs{.allotSlots = AllotSlots{}}); },
                    "CancelSessionScreen")
            << "comboBox";
        QTest::newRow("SEARCH") << "E"
                                << page([](AppRouter &r) { r.navigate(ExeTomorrowSessionRouteArgs{}); },
                                        "ExeTomorrowSessionScreen")
                                << "searchButton";
        QTest::newRow("PASSWORD UPDATE") << "T"
                                         << page([](AppRouter &r) { r.navigate(ChangePasswordRouteArgs{}); },
                                                 "ChangePasswordScreen")
                                         << "changePasswordButton";
    }
    void ringAfterTabNotAfterAPress()
    {
        QFETCH(QString, userType);
        QFETCH(Reach, reach);
        QFETCH(QString, button);

        // An empty user type falls back to "T", so every row still starts signed in.
        ScriptedApp f(signedInUser(QStringLiteral("S1"), userType.isEmpty() ? QStringLiteral("T") : userType,
                                   QStringLiteral("Daniel Roy")));
        // The dashboard's list gets one slot, so the "card button" row has a card to press.
        f.answer("/GetAllotedSlotDetails", Answer::json(200, listBody("AllotSlots", {todaysSlot()})));
        QVERIFY(f.start());
        QVERIFY(reach(f));
        // The button may appear only after the screen's data arrives, hence the retrying wait.
        QTRY_VERIFY(f.app->onPage(button));
        QQuickItem *target = f.app->onPage(button);
        // The ring must exist inside the button and be hidden before any key is pressed.
        QQuickItem *ring = anyChild(target, QStringLiteral("focusRing"));
        QVERIFY(ring);
        QVERIFY(!ring->isVisible());

        // Tabs at most 60 times and stops as soon as the button has the focus; the check below
        // fails if the round never reached it.
        for (int i = 0; i < 60 && !target->hasActiveFocus(); ++i)
            QTest::keyClick(f.app->window(), Qt::Key_Tab);
        QVERIFY(target->hasActiveFocus());
        QVERIFY(ring->isVisible());

        // A press (released off the button, so nothing runs) takes the focus without the ring.
        QTest::keyClick(f.app->window(), Qt::Key_Tab);
        // One more Tab moves the focus on, and the ring hides with it.
        QVERIFY(!ring->isVisible());
        // Button centre in window coordinates. For example, a 200 by 40 button whose top-left sits
        // at scene (100, 300) gives (200, 320).
        const QPoint centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2)).toPoint();
        // Only the press is sent here; the release comes later, away from the button.
        QTest::mousePress(f.app->window(), Qt::LeftButton, {}, centre);
        // Most buttons take the focus on a press (the look-ahead's search, inside its list's
        // header, does not): either way no ring.
        const bool focused = QTest::qWaitFor([&] { return target->hasActiveFocus(); }, 1000);
        // The wait's result is ignored on purpose, since some buttons never take the focus on a
        // press. It still gives the focus up to 1000 ms to arrive before the ring is checked.
        Q_UNUSED(focused);
        QVERIFY(!ring->isVisible());
        // The release lands two pixels inside the window's bottom-left corner, away from the
        // button, so the press never completes a click.
        QTest::mouseRelease(f.app->window(), Qt::LeftButton, {}, QPoint(2, f.app->window()->height() - 2));
    }

    void aTextFieldShowsThatItTakesTheKeys()
    {
        ScriptedApp f(signedInUser(QStringLiteral("S1"), QStringLiteral("T"), QStringLiteral("Daniel Roy")));
        QVERIFY(f.start());
        f.app->router()->replaceAll(LoginRouteArgs{.userType = QStringLiteral("T")});
        QVERIFY(f.app->waitForPage(QStringLiteral("LoginScreen")));
        auto *field = f.app->onPage(QStringLiteral("userNameField"));
        auto *shown = anyChild(field, QStringLiteral("fieldFocus"));
        // The field's focus indicator is found even while hidden, and must start hidden.
        QVERIFY(shown && !shown->isVisible());
        QVERIFY(testing::click(f.app->input(QStringLiteral("userNameField"))));
        // Clicking the input gives it the keys, and the indicator shows.
        QTRY_VERIFY(shown->isVisible());
        QTest::keyClick(f.app->window(), Qt::Key_Tab);
        // Tab moves the focus to the next field; the first field's indicator hides and the
        // password field's shows.
        QTRY_VERIFY(!shown->isVisible());
        QVERIFY(anyChild(f.app->onPage(QStringLiteral("passwordField")), QStringLiteral("fieldFocus"))->isVisible());
    }
};

SOLVANTA_TEST(TstFocusRings)
#include "tst_focus_rings.moc"

// A wide window draws the page larger than it lays it out: pop-ups are drawn at the page's scale,
// a drop-down's list opens under its field at the field's width, an action screen keeps its button
// in view, and the forms keep a phone-wide column in the middle.

#include "global/helper/responsive.h"
#include "global/routes/slot_route_args.h"
#include "global/widgets/drop_down_placement.h"
#include "global/widgets/focus_in_sight.h"
#include "global/widgets/popup_scale.h"
#include "scripted_app.h"
#include "test_main.h"

#include <QQuickStyle>

#include <functional>

using namespace solvanta;
using namespace solvanta::testing;

namespace {

// Width a window wider than 440 lays its page out at. A 1400-wide window therefore draws it
// 1400/968 ≈ 1.446 times larger.
constexpr double kDesktopLayoutWidth = 968;

// The item's own bounds in window coordinates, so every ancestor's scale and position is included.
QRectF sceneRect(const QQuickItem *item)
{
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}
// How many window pixels one unit of the item's own takes.
double sceneScale(const QQuickItem *item)
{
    // Maps a 100 by 100 square and divides its drawn width by 100. For example, content under a
    // 1.446 page scale maps to about 144.6 wide, giving 1.446. Only the horizontal scale is
    // measured.
    return item->mapRectToScene(QRectF(0, 0, 100, 100)).width() / 100;
}
QQuickItem *contentOf(const QObject *popup)
{
    // A null pop-up gives a null content item, so callers can chain through this without checking
    // first.
    return popup ? popup->property("contentItem").value<QQuickItem *>() : nullptr;
}
bool isOpen(const QObject *popup)
{
    // Reads the pop-up's "opened" property, which Qt sets only once the enter transition has
    // finished; a null pop-up counts as closed.
    return popup && popup->property("opened").toBool();
}

// A slot record for opening the action screens directly. Fields not set here keep their defaults.
AllotSlots slot15()
{
    AllotSlots slot;
    slot.rsSlotId = 15;
    slot.rsPName = QStringLiteral("Anita Rao");
    slot.rsDoctorName = QStringLiteral("Daniel Roy");
    slot.rsSlotType = QStringLiteral("Speech Therapy");
    slot.rsSessionType = QStringLiteral("Regular");
    slot.rsStartTime = QStringLiteral("10:00 AM");
    slot.rsEndTime = QStringLiteral("10:45 AM");
    return slot;
}

// The app of a signed-in user in a window of the given size, its lists and choices served.
struct WideApp : ScriptedApp {
    // Answers the slot list with one slot, three reasons and two therapists. The cancel screen's
    // second choice is later expected to hold exactly those three reasons.
    explicit WideApp(const QString &userType)
        : ScriptedApp(signedInUser(QStringLiteral("S7"), userType, QStringLiteral("Meera Kapoor")))
    {
        answer("/GetAllotedSlotDetails", Answer::json(200, listBody("AllotSlots", {todaysSlot()})));
        answer("/GetAllReasons",
               Answer::json(200,
                            listBody("Reasons",
                                     {slotJson({{"Reason_Code", "R1"}, {"Reason_Name", "Fever"}}),
                                      slotJson({{"Reason_Code", "R2"}, {"Reason_Name", "Travel"}}),
                                      slotJson({{"Reason_Code", "R3"}, {"Reason_Name", "Family"}})})));
        answer("/GetAllTherapist",
               Answer::json(200,
                            listBody("AllStaffs",
                                     {slotJson({{"Staff_Code", "T8"}, {"Staff_Name", "Priya Nair"}}),
                                      slotJson({{"Staff_Code", "T9"}, {"Staff_Name", "Daniel Roy"}})})));
    }

    // Starts the app, resizes its window, then waits (QTest's default timeout) until the page
    // scale equals width over layout width. For example, 1400 wide gives 1400/968; 420 wide gives
    // 1.0. Returns false if the app fails to start or the scale never settles.
    bool startAt(QSize size)
    {
        if (!start())
            return false;
        app->window()->resize(size);
        return QTest::qWaitFor([&] { return pageScale() == double(size.width()) / layoutWidth(size.width()); });
    }
    // Mirrors only the two cases the tests start windows at: up to 440 wide lays out at 420,
    // anything wider at 968.
    static double layoutWidth(int windowWidth) { return windowWidth <= 440 ? 420 : kDesktopLayoutWidth; }
    // The scale applied to the item named responsiveContent; that item must exist, because it is
    // dereferenced without a check.
    [[nodiscard]] double pageScale() const { return app->item(QStringLiteral("responsiveContent"))->scale(); }

    bool open(const std::function<void(AppRouter &)> &go, const char *screen) const
    {
        go(*app->router());
        return app->waitForPage(QString::fromLatin1(screen));
    }
    // The open pop-up of that objectName, once its entrance is over.
    [[nodiscard]] QObject *openPopup(const QString &name) const
    {
        // Polls the held objects of that name until one reports open, and returns the first open
        // one. It returns null if none opens within QTest's default wait, which the caller's check
        // then reports.
        QObject *found = nullptr;
        (void)QTest::qWaitFor([&] {
            const auto all = app->held<QObject>(name);
            const auto it = std::find_if(all.begin(), all.end(), [](QObject *p) { return isOpen(p); });
            found = it == all.end() ? nullptr : *it;
            return found != nullptr;
        });
        return found;
    }
    [[nodiscard]] QQuickItem *comboOf(int choice) const
    {
        // Looks up the nth choice field on the page and the child named comboBox inside it; null
        // if the field is not on the page.
        auto *field = app->onPage(QStringLiteral("choiceField_%1").arg(choice));
        return field ? field->findChild<QQuickItem *>(QStringLiteral("comboBox")) : nullptr;
    }
};

// What a modal pop-up shades, in window coordinates: the overlay's items that are no pop-up's own,
// with whatever they draw beyond their bounds.
QRectF shaded(QQuickWindow *window)
{
    // Unions the scene rectangles of visible, non-pop-up items in every overlay layer of the
    // window. With no overlay or nothing shading, the result is an empty rectangle.
    QRectF all;
    for (auto *layer : window->contentItem()->childItems()) {
        if (!layer->inherits("QQuickOverlay"))
            continue;
        for (auto *item : layer->childItems()) {
            if (!item->isVisible() || item->inherits("QQuickPopupItem"))
                continue;
            // Direct children are added too, so a dimming item that draws past its own bounds
            // still counts toward the shaded area.
            all |= sceneRect(item);
            for (auto *part : item->childItems())
                all |= sceneRect(part);
        }
    }
    return all;
}

// Opens a pop-up as a person does and gives it back.
using OpenPopup = std::function<QObject *(WideApp &)>;

// The returned lambda copies the two literal pointers. It waits for the control to appear, clicks
// it, then waits for the named pop-up to open. It returns null if the control never shows, the
// click fails or no pop-up opens.
OpenPopup byClick(const char *control, const char *popup)
{
    return [=](WideApp &f) -> QObject * {
        const QString name = QString::fromLatin1(control);
        if (!QTest::qWaitFor([&] { return f.app->item(name) != nullptr; }) || !click(f.app->item(name)))
            return nullptr;
        return f.openPopup(QString::fromLatin1(popup));
    };
}

// The shared tool tip while it is open. It belongs to no item: it is found through its item in
// the window's overlay.
QObject *openToolTip(QQuickWindow *window)
{
    // Walks two levels below the window's content item and returns the QObject parent of the first
    // item whose parent is an open tool tip. Returns null when no tip is open.
    for (auto *layer : window->contentItem()->childItems()) {
        for (auto *item : layer->childItems()) {
            if (item->parent() && item->parent()->inherits("QQuickToolTip") && isOpen(item->parent()))
                return item->parent();
        }
    }
    return nullptr;
}

// The tool tip that Tab reaching the drawer's button shows.
QObject *toolTipOfMenuButton(WideApp &f)
{
    // Tabs at most 30 times until the menu button has the focus (not at all if the button is
    // missing), then waits for any tool tip to open.
    auto *button = f.app->item(QStringLiteral("menuButton"));
    for (int i = 0; i < 30 && button && !button->hasActiveFocus(); ++i)
        QTest::keyClick(f.app->window(), Qt::Key_Tab);
    QObject *tip = nullptr;
    (void)QTest::qWaitFor([&] { return (tip = openToolTip(f.app->window())) != nullptr; });
    return tip;
}

} // namespace

// Both types become QTest data columns, so they need metatype registration.
Q_DECLARE_METATYPE(OpenPopup)
Q_DECLARE_METATYPE(PopupScale::Anchor)

class TstWideWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QQuickStyle::setStyle(QStringLiteral("Material")); }

    void pageScale_data()
    {
        QTest::addColumn<double>("windowWidth");
        QTest::addColumn<double>("scale");
        // Up to 420 wide the page shrinks with the window (360 gives 360/420); wider windows scale
        // up, and past 3840 the scale stops growing.
        QTest::newRow("phone 420") << 420.0 << 1.0;
        QTest::newRow("small phone 360") << 360.0 << 360.0 / 420;
        QTest::newRow("tablet 600") << 600.0 << 0.75;
        QTest::newRow("desktop 1400") << 1400.0 << 1400.0 / 968;
        QTest::newRow("beyond 3840 the content stops growing") << 5000.0 << 3840.0 / 1921;
    }
    void pageScale()
    {
        QFETCH(double, windowWidth);
        QFETCH(double, scale);
        // QCOMPARE on doubles compares fuzzily, so computed ratios such as 1400/968 match.
        QCOMPARE(responsive::scaleFor(windowWidth), scale);
    }

    void formWidth()
    {
        // The margin is taken off both sides: 420 − 2·20 = 380. At 968 the form stops at 600. At
        // 30 the width would be −10 and is clamped to 0.
        QCOMPARE(responsive::formWidthFor(420, 20), 380.0);
        QCOMPARE(responsive::formWidthFor(968, 20), 600.0);
        QCOMPARE(responsive::formWidthFor(30, 20), 0.0);
    }

    // Qt placed a pop-up at (x, y) of an 1400 x 900 window, not knowing it is drawn 1.5 times
    // larger; some opened from a button.
    void scaledPopupCorner_data()
    {
        QTest::addColumn<QRectF>("placed");
        QTest::addColumn<PopupScale::Anchor>("anchor");
        QTest::addColumn<QRectF>("opener");
        QTest::addColumn<QPointF>("corner");
        using A = PopupScale::Anchor;
        const QRectF none;
        QTest::newRow("a menu keeps its corner")
            << QRectF(100, 200, 200, 100) << A::Corner << QRectF(100, 150, 50, 50) << QPointF(100, 200);
        // At 1.5 a 200 by 100 menu is drawn 300 by 150. From y 800 it would end at 950, past 900,
        // so it opens above its button: 750 − 150 = 600.
        QTest::newRow("one that would cross the bottom opens over its button")
            << QRectF(100, 800, 200, 100) << A::Corner << QRectF(100, 750, 50, 50) << QPointF(100, 600);
        // Drawn 300 high, above the button gives 750 − 300 = 450.
        QTest::newRow("also when Qt pushed it back in at its own size")
            << QRectF(100, 700, 200, 200) << A::Corner << QRectF(100, 750, 50, 50) << QPointF(100, 450);
        // Its top at −20 crosses the window's top, so it opens under its opener: 50 + 40 = 90.
        QTest::newRow("one that would cross the top opens under it")
            << QRectF(100, -20, 200, 40) << A::Corner << QRectF(100, 50, 50, 40) << QPointF(100, 90);
        // Drawn 600 high it fits neither above (450 − 600 < 0) nor below (500 + 600 > 900), so it
        // is moved back inside: 900 − 600 = 300.
        QTest::newRow("room on neither side: moved back in")
            << QRectF(100, 500, 200, 400) << A::Corner << QRectF(100, 450, 50, 50) << QPointF(100, 300);
        // Drawn 300 wide, 1150 + 300 passes 1400, so it moves back to 1400 − 300 = 1100.
        QTest::newRow("past the right edge: moved back in")
            << QRectF(1150, 100, 200, 100) << A::Corner << none << QPointF(1100, 100);
        QTest::newRow("larger than the window: its top-left shows")
            << QRectF(10, 10, 1000, 700) << A::Corner << none << QPointF(0, 0);
        // The centre (700, 450) is kept: the drawn 300 by 150 box starts at 700 − 150, 450 − 75.
        QTest::newRow("a dialog keeps its centre")
            << QRectF(600, 400, 200, 100) << A::Centre << none << QPointF(550, 375);
        QTest::newRow("a closed drawer lies just off the left edge")
            << QRectF(-200, 0, 200, 600) << A::LeftEdge << none << QPointF(-300, 0);
        QTest::newRow("an open drawer touches it") << QRectF(0, 0, 200, 600) << A::LeftEdge << none << QPointF(0, 0);
        QTest::newRow("half open, half shown") << QRectF(-100, 0, 200, 600) << A::LeftEdge << none << QPointF(-150, 0);
    }
    void scaledPopupCorner()
    {
        QFETCH(QRectF, placed);
        QFETCH(PopupScale::Anchor, anchor);
        QFETCH(QRectF, opener);
        QFETCH(QPointF, corner);
        QCOMPARE(PopupScale::scaledCorner(placed, 1.5, anchor, QSizeF(1400, 900), opener), corner);
    }

    void dropDownPlace_data()
    {
        QTest::addColumn<double>("above");
        QTest::addColumn<double>("below");
        QTest::addColumn<bool>("under");
        QTest::addColumn<double>("height");
        // The list needs 150. When neither side has room, it goes to the larger side at that
        // side's height; with no room at all its height is 0 and it opens over the field.
        QTest::newRow("fits under") << 500.0 << 150.0 << true << 150.0;
        QTest::newRow("fits only over") << 500.0 << 149.0 << false << 150.0;
        QTest::newRow("fits nowhere, more room under") << 100.0 << 120.0 << true << 120.0;
        QTest::newRow("fits nowhere, more room over") << 120.0 << 100.0 << false << 120.0;
        QTest::newRow("no room at all") << -4.0 << -8.0 << false << 0.0;
    }
    void dropDownPlace()
    {
        QFETCH(double, above);
        QFETCH(double, below);
        QFETCH(bool, under);
        QFETCH(double, height);
        const auto place = DropDownPlacement::place(150, above, below);
        QCOMPARE(place.under, under);
        QCOMPARE(place.height, height);
    }

    void popupsAreDrawnAtThePageScale_data()
    {
        QTest::addColumn<QString>("userType");
        QTest::addColumn<OpenPopup>("openPopup");
        QTest::addColumn<bool>("centred");
        QTest::addColumn<bool>("modal");
        QTest::newRow("a card's menu") << "E" << byClick("slotMenuButton", "slotMenu") << false << false;
        QTest::newRow("a dialog") << "T" << byClick("logoutButton", "confirmDialog") << true << true;
        QTest::newRow("the drawer") << "E" << byClick("menuButton", "drawer") << false << true;
        QTest::newRow("the bell's list") << "T" << byClick("changesBell", "changesList") << false << false;
        QTest::newRow("a tool tip") << "E" << OpenPopup(toolTipOfMenuButton) << false << false;
    }
    void popupsAreDrawnAtThePageScale()
    {
        QFETCH(QString, userType);
        QFETCH(OpenPopup, openPopup);
        QFETCH(bool, centred);
        QFETCH(bool, modal);

        WideApp f(userType);
        QVERIFY(f.startAt({1400, 900}));
        QObject *popup = openPopup(f);
        QVERIFY(popup);
        QQuickItem *content = contentOf(popup);
        QVERIFY(content);
        // (The transform is drawn in single precision.)
        QTRY_VERIFY2(qAbs(sceneScale(content) - f.pageScale()) < 1e-4,
                     qPrintable(QString::number(sceneScale(content))));

        // The content's parent is the pop-up's drawn item; all of it must lie inside the window.
        const QRectF shown = sceneRect(content->parentItem());
        const QRectF window(QPointF(0, 0), f.app->window()->size());
        QVERIFY2(window.contains(shown),
                 qPrintable(QStringLiteral("drawn at %1,%2 %3x%4")
                                .arg(shown.x())
                                .arg(shown.y())
                                .arg(shown.width())
                                .arg(shown.height())));
        if (centred) {
            // A centred dialog sits at the middle of the 1400 by 900 window.
            QCOMPARE(qRound(shown.center().x()), 700);
            QCOMPARE(qRound(shown.center().y()), 450);
        }
        // A modal pop-up's shading must cover exactly the whole window, even though the page is
        // scaled.
        if (modal)
            QCOMPARE(shaded(f.app->window()), window);
        // Saves a screenshot named after the data tag, with spaces turned into dashes.
        f.app->shot(QStringLiteral("wide-") + QString::fromLatin1(QTest::currentDataTag()).replace(' ', '-'));
    }

    // Drawn larger, a menu that would reach below the window opens over its button instead.
    void aMenuNearTheBottomOpensOverItsButton()
    {
        WideApp f(QStringLiteral("E"));
        QList<QJsonObject> cards;
        // Twelve cards with ids 100 to 111 push the last card low enough in a 900-high window that
        // its menu would cross the bottom.
        for (int i = 0; i < 12; ++i) {
            QJsonObject card = todaysSlot();
            card.insert(QStringLiteral("RS_Slot_Id"), 100 + i);
            cards << card;
        }
        f.answer("/GetAllotedSlotDetails", Answer::json(200, listBody("AllotSlots", cards)));
        QVERIFY(f.startAt({1400, 900}));
        QQuickItem *card = nullptr;
        QTRY_VERIFY((card = AppFixture::visualChild(f.app->restingList(), QStringLiteral("slotCard_11"))));
        auto *button = AppFixture::visualChild(card, QStringLiteral("slotMenuButton"));
        QVERIFY(button && sceneRect(button).bottom() > 700);
        // The pointer rests on the button: its tip shows, then leaves once the menu opens, as it
        // would stand over the menu. (The offscreen platform reports no hover unless asked.)
        button->setProperty("hoverEnabled", true);
        QTest::mouseMove(f.app->window(), sceneRect(button).center().toPoint());
        QTRY_VERIFY(openToolTip(f.app->window()));
        QVERIFY(click(button));
        QObject *menu = f.openPopup(QStringLiteral("slotMenu"));
        QVERIFY(menu);
        const QRectF shown = sceneRect(contentOf(menu)->parentItem());
        // Opened above its button, the menu's bottom meets the button's top.
        QCOMPARE(qRound(shown.bottom()), qRound(sceneRect(button).top()));
        QVERIFY(shown.top() >= 0);
        QTRY_VERIFY(!openToolTip(f.app->window()));
    }

    // The list lies under its field, exactly as wide, when there is room; else over it, ending
    // at the field's top.
    void dropDownListOpensAtItsField_data()
    {
        QTest::addColumn<QSize>("window");
        QTest::addColumn<int>("choice");
        // The form scrolled to its end, its last field just above the button.
        QTest::addColumn<bool>("scrolled");
        QTest::addColumn<bool>("under");
        QTest::newRow("room under it") << QSize(1400, 1000) << 0 << false << true;
        QTest::newRow("no room under it") << QSize(1400, 900) << 1 << true << false;
        QTest::newRow("phone") << QSize(420, 860) << 1 << false << true;
    }
    void dropDownListOpensAtItsField()
    {
        QFETCH(QSize, window);
        QFETCH(int, choice);
        QFETCH(bool, scrolled);
        QFETCH(bool, under);

        WideApp f(QStringLiteral("E"));
        QVERIFY(f.startAt(window));
        QVERIFY(f.open([](AppRouter &r) { r.navigate(CancelSessionRouteArgs{.allotSlots = slot15()}); },
                       "CancelSessionScreen"));
        // Waits until the second choice field holds the three served reasons, so the list that
        // opens has entries.
        QTRY_COMPARE(f.app->onPage(QStringLiteral("choiceField_1"))
                         ->property("field")
                         .value<QObject *>()
                         ->property("texts")
                         .toStringList()
                         .size(),
                     3);
        if (scrolled) {
            auto *form = f.app->onPage(QStringLiteral("actionForm"));
            QVERIFY(form);
            QTRY_VERIFY(form->property("contentHeight").toDouble() > form->height());
            // Scrolls the form to its end: contentY equals contentHeight minus the view's height.
            form->setProperty("contentY", form->property("contentHeight").toDouble() - form->height());
        }
        QQuickItem *combo = f.comboOf(choice);
        QVERIFY(combo);
        QVERIFY(click(combo));
        auto *popup = combo->property("popup").value<QObject *>();
        QTRY_VERIFY(isOpen(popup));
        const QRectF field = sceneRect(combo);
        const QRectF list = sceneRect(contentOf(popup)->parentItem());
        // Aligned with its field and just as wide, whether it opens under the field or over it.
        QCOMPARE(qRound(list.left()), qRound(field.left()));
        QCOMPARE(qRound(list.width()), qRound(field.width()));
        if (under)
            QCOMPARE(qRound(list.top()), qRound(field.bottom()));
        else
            QCOMPARE(qRound(list.bottom()), qRound(field.top()));
        QVERIFY(list.height() > 100);
        // Whichever side it opens on, the list stays inside the window.
        QVERIFY(list.top() >= 0 && list.bottom() <= window.height());
        f.app->shot(QStringLiteral("wide-dropdown-") + QString::fromLatin1(QTest::currentDataTag()).replace(' ', '-'));
    }

    // A view 100 high over content 400 high, showing 100..200; the control's span, with 8 kept
    // clear around it.
    void focusInSight_data()
    {
        QTest::addColumn<double>("top");
        QTest::addColumn<double>("bottom");
        QTest::addColumn<double>("contentY");
        QTest::newRow("in sight: stays") << 120.0 << 160.0 << 100.0;
        // A control at 230–270 needs the view to end at 270 + 8 = 278, so contentY becomes 178.
        // One at 50–90 needs it to start at 50 − 8 = 42.
        QTest::newRow("below: just enough to show it") << 230.0 << 270.0 << 178.0;
        QTest::newRow("above: just enough to show it") << 50.0 << 90.0 << 42.0;
        // Taller than the view, it shows its top: 150 − 8 = 142.
        QTest::newRow("taller than the view: its top") << 150.0 << 390.0 << 142.0;
        // 398 + 8 − 100 would give 306, but the content ends at 400, so contentY stops at 300. At
        // the start, 2 − 8 = −6 is clamped to 0.
        QTest::newRow("at the very end: no further than the end") << 360.0 << 398.0 << 300.0;
        QTest::newRow("at the very start") << 2.0 << 40.0 << 0.0;
    }
    void focusInSight()
    {
        QFETCH(double, top);
        QFETCH(double, bottom);
        QFETCH(double, contentY);
        QCOMPARE(FocusInSight::contentYShowing(top, bottom, 100, 100, 400), contentY);
    }

    void changeButtonStaysInTheWindow()
    {
        WideApp f(QStringLiteral("E"));
        QVERIFY(f.startAt({1400, 900}));
        QVERIFY(f.open([](AppRouter &r) { r.navigate(ChangeTherapistRouteArgs{.allotSlots = slot15()}); },
                       "ChangeTherapistScreen"));
        QQuickItem *button = f.app->onPage(QStringLiteral("actionButton"));
        QVERIFY(button);
        // Waits until the button has its final geometry before checking that it lies inside the
        // 900-high window.
        QTRY_VERIFY(laidOut(button));
        const QRectF shown = sceneRect(button);
        QVERIFY2(shown.top() >= 0 && shown.bottom() <= 900, qPrintable(QString::number(shown.bottom())));
        // And it is the one that is pressed there.
        QVERIFY(click(button));
        // With no therapist chosen, the press shows the first field's error; that proves the press
        // reached this button.
        QTRY_COMPARE(f.app->onPage(QStringLiteral("choiceField_0"))->property("errorText").toString(),
                     QStringLiteral("Therapist is required"));

        // Tab brings the last choice, scrolled away under the button, into sight.
        QQuickItem *form = f.app->onPage(QStringLiteral("actionForm"));
        QQuickItem *reason = f.comboOf(1);
        QVERIFY(form && reason);
        // The reason's drop-down starts outside the form's visible area.
        QVERIFY(!sceneRect(form).contains(sceneRect(reason)));
        for (int i = 0; i < 40 && !reason->hasActiveFocus(); ++i)
            QTest::keyClick(f.app->window(), Qt::Key_Tab);
        QVERIFY(reason->hasActiveFocus());
        // Once it has the focus, the form scrolls it into its visible area.
        QTRY_VERIFY(sceneRect(form).contains(sceneRect(reason)));

        // Narrowed to a phone again, the fields and the button take the phone's width.
        f.app->window()->resize(420, 860);
        // Back at phone width the button spans 420 − 2·16 = 388 and starts 16 in.
        QTRY_COMPARE(sceneRect(button).width(), 420 - 2 * 16.0);
        QCOMPARE(sceneRect(button).left(), 16.0);
        QCOMPARE(sceneRect(reason).width(), 420 - 2 * 16.0);
    }

    // At phone width a form spans the page less its margins; in a wide window it keeps its width
    // of a large phone, in the middle.
    void formsKeepAPhoneWideColumn_data()
    {
        QTest::addColumn<QString>("userType");
        QTest::addColumn<std::function<void(AppRouter &)>>("go");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("field");
        // Each screen's own side margin at phone width: 20 on the sign-in forms, 15 on change
        // password.
        QTest::addColumn<double>("margin");
        const auto login = [](AppRouter &r) { r.replaceAll(LoginRouteArgs{.userType = QStringLiteral("T")}); };
        const auto mobile = [](AppRouter &r) { r.replaceAll(MobileNumberRouteArgs{.userType = QStringLiteral("T")}); };
        const auto password = [](AppRouter &r) { r.navigate(ChangePasswordRouteArgs{}); };
        QTest::newRow("sign-in") << "T" << std::function(login) << "LoginScreen"
                                 << "userNameField" << 20.0;
        QTest::newRow("mobile number") << "T" << std::function(mobile) << "MobileNumberScreen"
                                       << "mobileNumberPill" << 20.0;
        QTest::newRow("change password") << "T" << std::function(password) << "ChangePasswordScreen"
                                         << "currentPasswordField" << 15.0;
    }
    void formsKeepAPhoneWideColumn()
    {
        QFETCH(QString, userType);
        QFETCH(std::function<void(AppRouter &)>, go);
        QFETCH(QString, screen);
        QFETCH(QString, field);
        QFETCH(double, margin);

        WideApp f(userType);
        QVERIFY(f.startAt({420, 860}));
        QVERIFY(f.open(go, qPrintable(screen)));
        QQuickItem *input = f.app->onPage(field);
        QVERIFY(input);
        QTRY_COMPARE(sceneRect(input).width(), 420 - 2 * margin);
        QCOMPARE(sceneRect(input).left(), margin);

        f.app->window()->resize(1400, 900);
        const double scale = 1400 / kDesktopLayoutWidth;
        // Laid out 600 wide and drawn at 1400/968 ≈ 1.446, the field is about 868 wide, centred on
        // 700.
        QTRY_COMPARE(qRound(sceneRect(input).width()), qRound(600 * scale));
        QCOMPARE(qRound(sceneRect(input).center().x()), 700);
        f.app->shot(QStringLiteral("wide-form-") + screen);

        // Narrowing again restores the phone layout: the full width less its margins.
        f.app->window()->resize(420, 860);
        QTRY_COMPARE(sceneRect(input).width(), 420 - 2 * margin);
        QCOMPARE(sceneRect(input).left(), margin);
    }
};

SOLVANTA_TEST(TstWideWindow)
#include "tst_wide_window.moc"

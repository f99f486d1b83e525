// The shared form and feedback kit: its rules in C++, and its views driven like a person.

#include "core/state/provider_container.h"
#include "core/theme/app_colors.h"
#include "core/time/time_source.h"
#include "global/action/confirmation_model.h"
#include "global/form/choice_field.h"
#include "global/helper/app_scope.h"
#include "global/helper/toaster.h"
#include "test_main.h"
#include "ui_driver.h"
#include "utils/constants/form_validators.h"
#include "utils/extensions/app_snack_bar.h"
#include "utils/extensions/app_toast.h"
#include "utils/extensions/app_warning_bar.h"
#include "utils/extensions/date_picker.h"
#include "utils/extensions/message_queue.h"

#include <QAccessible>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTest>

#include <chrono>
#include <memory>

using namespace std::chrono_literals;
using namespace solvanta;

namespace {

// A fixed virtual "now" that the gallery and several rule tests share. At 30 December 10:00,
// tomorrow and the next New Year fall in neighbouring months, so the leave range is only two days
// long: 31 December 2025 and 1 January 2026.
const QDateTime kDecember30{QDate(2025, 12, 30), QTime(10, 0)};

// The gallery window on a container with virtual time.
struct Gallery {
    // Declared before the container because members are built in declaration order and the
    // container takes its address. They are destroyed in reverse order, so the time source also
    // outlives the container.
    ManualTimeSource time{kDecember30};
    // The container reads time from this source, so tests move the app's clock with time.advance
    // instead of waiting in real time.
    state::ProviderContainer container{&time};
    // Declared after the container, so it is destroyed first, before the container and the time
    // source it was given.
    QQmlApplicationEngine engine;
    // Stays null when the load fails, when the first root object is not a QQuickWindow, or when
    // the window never becomes active. Every view test checks it with QVERIFY before driving
    // anything.
    QQuickWindow *window = nullptr;

    Gallery()
    {
        // The scope is installed before load, so it is already in place when the QML is created.
        AppScope::install(&engine, &container);
        engine.addImportPath(QStringLiteral("qrc:/"));
        engine.load(QUrl(QStringLiteral("qrc:/kit/KitGallery.qml")));
        // Only the first root object is used. qobject_cast gives null if that object is not a
        // window, and the check below then skips activation.
        window = engine.rootObjects().isEmpty() ? nullptr : qobject_cast<QQuickWindow *>(engine.rootObjects().first());
        // Active, so that shortcuts (Escape) reach it as they do for a person.
        if (window) {
            window->requestActivate();
            // If activation does not arrive within qWaitForWindowActive's timeout, the window is
            // dropped. The test then fails at QVERIFY(g.window) instead of sending keys to a
            // window that would ignore them.
            if (!QTest::qWaitForWindowActive(window))
                window = nullptr;
        }
    }

    // The first visible item of that name, popups included (their items live under the overlay).
    QQuickItem *item(const QString &name, QQuickItem *under = nullptr) const
    {
        // With no window and no explicit root, there is nothing to search.
        if (!under && !window)
            return nullptr;
        return testing::findFirstVisible(under ? under : window->contentItem(), name);
    }
    QQuickItem *part(const QString &widget, const QString &name) const
    {
        // The outer widget is found first, and the search then runs only inside it. This way a
        // shared child name such as "textInput" or "fieldOutline" resolves to the copy inside that
        // widget.
        auto *outer = item(widget);
        return outer ? item(name, outer) : nullptr;
    }
    QVariant prop(const QString &name, const char *property) const
    {
        auto *found = item(name);
        // A missing item gives an invalid QVariant, so a following toString() yields an empty
        // string rather than dereferencing null.
        return found ? found->property(property) : QVariant();
    }
    static bool click(QQuickItem *target) { return testing::click(target); }
    // Resolves the name first, then uses the static overload; tests wrap it in QVERIFY to fail on
    // a false result.
    bool click(const QString &name) const { return click(item(name)); }
    // Static and void, because QVERIFY returns from the enclosing function and needs a void return
    // type.
    static void type(QQuickItem *target, const QString &text)
    {
        QVERIFY(target);
        testing::type(target, text);
    }
    void set(const char *property, const QVariant &value) const
    {
        // Writes a property on the gallery's root window, which is how tests switch pages and feed
        // dates or states into the QML.
        if (window)
            window->setProperty(property, value);
    }
    // Reads counters and result lists that the gallery window exposes, such as submitCount,
    // pickerResults and retryCount.
    QVariant get(const char *property) const { return window ? window->property(property) : QVariant(); }
    QString fieldMessage(const QString &field) const
    {
        auto *outer = item(field);
        // Reads the field widget's errorText property. A missing field and a field with no message
        // both give an empty string.
        return outer ? outer->property("errorText").toString() : QString();
    }
};

QString accessibleName(QQuickItem *item)
{
    auto *iface = QAccessible::queryAccessibleInterface(item);
    // When there is no accessible interface, a marker text comes back instead of an empty string,
    // so a failing QCOMPARE shows why.
    return iface ? iface->text(QAccessible::Name) : QStringLiteral("<no accessible interface>");
}

} // namespace

// Each view test builds its own Gallery, so every test starts from a freshly loaded window, a new
// container and a clock at kDecember30.
class TestKit : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs once before any engine loads. The Quick Controls style must be chosen before QML that
    // imports the controls is first loaded.
    void initTestCase() { QQuickStyle::setStyle(QStringLiteral("Material")); }

    // --- rules ---------------------------------------------------------------------------------

    void requiredRules_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        // A null QString stands for nothing typed; the message is the field name followed by "is
        // required".
        QTest::newRow("empty text") << QString() << "User name is required";
        // A single space counts as filled, so this rule does not trim the text.
        QTest::newRow("single blank is filled") << QStringLiteral(" ") << "";
        QTest::newRow("text") << QStringLiteral("ravi") << "";
    }
    void requiredRules()
    {
        QFETCH(QString, text);
        QFETCH(QString, message);
        // requiredWithFieldName returns a callable check. The check gives an empty string for
        // valid text and the message otherwise.
        QCOMPARE(FormValidators::requiredWithFieldName(QStringLiteral("User name"))(text), message);
    }

    void requiredChoices_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("message");
        // Index -1 means nothing is chosen.
        QTest::newRow("no choice") << -1 << "Reason is required";
        QTest::newRow("the first is a choice") << 0 << "";
        // Entry 1 has an empty name (id R2), and choosing it fails like choosing nothing.
        QTest::newRow("an entry without its name") << 1 << "Reason is required";
    }
    void requiredChoices()
    {
        QFETCH(int, index);
        QFETCH(QString, message);
        ChoiceField field(QStringLiteral("Select Reason"), QStringLiteral("Reason is required"), nullptr);
        field.setChoices({{QStringLiteral("Fever"), QStringLiteral("R1")}, {QString(), QStringLiteral("R2")}});
        field.choose(index);
        // validate() returns true exactly when message() is empty, so both are checked against the
        // same row.
        QCOMPARE(field.validate(), message.isEmpty());
        QCOMPARE(field.message(), message);
    }

    void dateRanges_data()
    {
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QDate>("first");
        QTest::addColumn<QDate>("last");
        // For 30 December, first is tomorrow (31 December) and last is the next 1 January.
        QTest::newRow("30 December") << kDecember30 << QDate(2025, 12, 31) << QDate(2026, 1, 1);
        // At 31 December 23:30, tomorrow is itself the next New Year, so first and last are both 1
        // January 2026 and the range is one day.
        QTest::newRow("31 December: only New Year")
            << QDateTime(QDate(2025, 12, 31), QTime(23, 30)) << QDate(2026, 1, 1) << QDate(2026, 1, 1);
        // On 28 February 2024, tomorrow is the leap day 29 February, and last is 1 January 2025.
        QTest::newRow("leap day") << QDateTime(QDate(2024, 2, 28), QTime(0, 0)) << QDate(2024, 2, 29)
                                  << QDate(2025, 1, 1);
    }
    void dateRanges()
    {
        QFETCH(QDateTime, now);
        QFETCH(QDate, first);
        QFETCH(QDate, last);
        const auto range = DateRange::tomorrowToNextNewYear(now);
        QCOMPARE(range.first, first);
        QCOMPARE(range.initial, first);
        QCOMPARE(range.last, last);
        // Today is never in the range, because the range starts tomorrow.
        QVERIFY(!range.contains(now.date()));

        // Runs from 1 January of the previous year to 1 January of the next and opens on today.
        // For kDecember30 that is 2024-01-01 to 2026-01-01.
        const auto around = DateRange::aroundThisYear(now);
        QCOMPARE(around.first, QDate(now.date().year() - 1, 1, 1));
        QCOMPARE(around.initial, now.date());
        QCOMPARE(around.last, QDate(now.date().year() + 1, 1, 1));
    }

    void fieldDatesWriteTheFullYear()
    {
        // The format is month/day/year with zero padding and a four-digit year, so 1600 is written
        // out in full.
        QCOMPARE(writeFieldDate(QDate(2025, 1, 20)), QStringLiteral("01/20/2025"));
        QCOMPARE(writeFieldDate(QDate(1600, 1, 1)), QStringLiteral("01/01/1600"));
    }

    void pickerModelStaysInRange()
    {
        DatePickerModel model;
        const auto range = DateRange::tomorrowToNextNewYear(kDecember30);
        // The bounds are set before the initial day, so 31 December is judged against a range that
        // already exists.
        model.setFirstDate(range.first);
        model.setLastDate(range.last);
        model.setInitialDate(range.initial);

        QCOMPARE(model.monthTitle(), QStringLiteral("December 2025"));
        // The model's months are zero-based: 11 is December and 0 is January. So (2025, 11, 30) is
        // today, which cannot be picked.
        QVERIFY(!model.isSelectable(2025, 11, 30));
        QVERIFY(model.isSelectable(2025, 11, 31));
        QVERIFY(model.isSelectable(2026, 0, 1));
        QVERIFY(!model.isSelectable(2026, 0, 2));
        // Selecting outside the range returns false and leaves the selection on 31 December.
        QVERIFY(!model.select(2025, 11, 30));
        QVERIFY(model.isSelected(2025, 11, 31));

        // December is the range's first month, so showPrevious is refused and the shown month
        // stays 11.
        QVERIFY(!model.canShowPrevious());
        model.showPrevious();
        QCOMPARE(model.shownMonth(), 11);
        QVERIFY(model.canShowNext());
        model.showNext();
        // January 2026 holds the range's last day, so paging forward stops there.
        QCOMPARE(model.monthTitle(), QStringLiteral("January 2026"));
        QVERIFY(!model.canShowNext());

        QVERIFY(model.select(2026, 0, 1));
        // The result map carries the chosen day as text in the same MM/dd/yyyy form as
        // writeFieldDate.
        QCOMPARE(model.result().toMap().value(QStringLiteral("text")).toString(), QStringLiteral("01/01/2026"));

        // An initial day outside the range opens on the nearest day that can be picked.
        model.setInitialDate(QDate(2030, 5, 5));
        // QDate months are one-based here, so this asks for 5 May 2030. That is past the last day,
        // so the selection lands on 1 January 2026.
        QCOMPARE(model.selected(), QDate(2026, 1, 1));
    }

    void queueShowsOneAtATime()
    {
        ManualTimeSource time{kDecember30};
        // Each message shows for 5 s of the given time source.
        MessageQueue queue(time, 5s);
        queue.show(QStringLiteral("first"));
        queue.show(QStringLiteral("second"));
        QCOMPARE(queue.current(), QStringLiteral("first"));
        // Only the shown message is current; later ones wait in the pending count.
        QCOMPARE(queue.pendingCount(), 1);

        time.advance(4900ms);
        QCOMPARE(queue.current(), QStringLiteral("first"));
        // 4900 ms plus 100 ms reaches exactly 5 s, which swaps in the second message.
        time.advance(100ms);
        QCOMPARE(queue.current(), QStringLiteral("second"));
        // The second one gets its full 5 s from the moment it shows.
        time.advance(4900ms);
        // At this point the second message has shown for only 4.9 s of its own 5 s.
        QVERIFY(queue.showing());
        time.advance(100ms);
        QVERIFY(!queue.showing());
        // Once the last message expires, no timer is left behind on the time source.
        QCOMPARE(time.pendingTimers(), 0);

        // Dismissing early (a swipe) brings the next at once; clearing takes everything.
        queue.show(QStringLiteral("a"));
        queue.show(QStringLiteral("b"));
        queue.show(QStringLiteral("c"));
        // Dismissing "a" brings "b" forward immediately, with "c" still pending.
        queue.dismiss();
        QCOMPARE(queue.current(), QStringLiteral("b"));
        queue.clear();
        QVERIFY(!queue.showing());
        QCOMPARE(queue.pendingCount(), 0);
        // A minute after clearing, nothing reappears, so clear left no timer that could bring a
        // message back.
        time.advance(60s);
        QVERIFY(!queue.showing());
    }

    void warningBarQueueHasNoTimeLimit()
    {
        ManualTimeSource time{kDecember30};
        state::ProviderContainer container{&time};
        // The bar comes from the container's provider, on the same clock. Advancing an hour leaves
        // it showing until dismiss().
        auto bar = container.read(warningBarProvider);
        bar->show(QStringLiteral("mismatch"));
        time.advance(3600s);
        QVERIFY(bar->showing());
        bar->dismiss();
        QVERIFY(!bar->showing());
    }

    // --- views ---------------------------------------------------------------------------------

    void formShowsRequiredMessages()
    {
        Gallery g;
        QVERIFY(g.window);
        // Before the first submit, no field shows a message.
        QCOMPARE(g.fieldMessage("userNameField"), QString());

        // Submit raises the gallery's submitCount and checks every field at once, each with its
        // own wording.
        QVERIFY(g.click("submitButton"));
        QCOMPARE(g.get("submitCount").toInt(), 1);
        QCOMPARE(g.fieldMessage("userNameField"), QStringLiteral("User name is required"));
        QCOMPARE(g.fieldMessage("passwordField"), QStringLiteral("Password is required"));
        QCOMPARE(g.fieldMessage("dateField"), QStringLiteral("Date is required"));
        QCOMPARE(g.fieldMessage("leaveTypeField"), QStringLiteral("leave type is required"));
        QCOMPARE(g.fieldMessage("reasonField"), QStringLiteral("Reason required"));
        // The widget's errorText child shows the same string the field holds.
        QCOMPARE(g.part("userNameField", "errorText")->property("text").toString(),
                 QStringLiteral("User name is required"));
        // A hidden field takes no part.
        auto *hidden = g.window->findChild<QQuickItem *>(QStringLiteral("hiddenField"));
        QVERIFY(hidden && !hidden->isVisible());
        QCOMPARE(hidden->property("errorText").toString(), QString());

        // A single blank fills the field, checked as it is typed; erasing it brings the message back.
        auto *input = g.part("userNameField", "textInput");
        // Typing alone triggers the check, so the message clears without another submit.
        Gallery::type(input, QStringLiteral(" "));
        QCOMPARE(g.fieldMessage("userNameField"), QString());
        // The key goes to the focused item, which is the input just typed into. Removing the
        // single space empties it again.
        QTest::keyClick(g.window, Qt::Key_Backspace);
        QCOMPARE(g.fieldMessage("userNameField"), QStringLiteral("User name is required"));

        // Enter on the user name moves on to the password.
        Gallery::type(input, QStringLiteral("ravi"));
        QTest::keyClick(g.window, Qt::Key_Return);
        QVERIFY(g.part("passwordField", "textInput")->hasActiveFocus());

        // A multi-line field checks itself on edits too.
        Gallery::type(g.part("reasonField", "textInput"), QStringLiteral("fever"));
        QCOMPARE(g.fieldMessage("reasonField"), QString());
    }

    void fieldOutlineStaysTheDividerColour()
    {
        Gallery g;
        QVERIFY(g.window);
        // A default AppTheme is built only to read the expected divider colour.
        const auto divider = AppTheme().property("dividerColor").value<QColor>();
        auto *outline = g.part("userNameField", "fieldOutline");
        // The lambda reads border.color on each call, so it sees the colour after each state
        // change.
        const auto borderColour = [&] {
            return outline->property("border").value<QObject *>()->property("color").value<QColor>();
        };
        QCOMPARE(borderColour(), divider);
        // The outline keeps the divider colour whether the field is invalid, focused while
        // invalid, or disabled.
        g.click("submitButton");                                  // invalid
        g.part("userNameField", "textInput")->forceActiveFocus(); // focused while invalid
        QCOMPARE(borderColour(), divider);
        g.item("userNameField")->setEnabled(false);
        QCOMPARE(borderColour(), divider);
        auto *dropdownOutline = g.part("leaveTypeField", "fieldOutline");
        QCOMPARE(dropdownOutline->property("border").value<QObject *>()->property("color").value<QColor>(), divider);
        // Radius 0 means the dropdown's outline has square corners.
        QCOMPARE(dropdownOutline->property("radius").toReal(), 0.0);
    }

    void dropdownChoiceClearsItsMessage()
    {
        Gallery g;
        QVERIFY(g.window);
        g.click("submitButton");
        QCOMPARE(g.fieldMessage("leaveTypeField"), QStringLiteral("leave type is required"));
        // Opens the combo box popup. Its entries live under the overlay, so the next lines wait
        // for them to appear.
        QVERIFY(g.click(g.part("leaveTypeField", "comboBox")));
        QTRY_VERIFY(g.item("choice_Casual Leave"));
        // QTRY_VERIFY retries the click until it succeeds while the popup settles.
        QTRY_VERIFY(g.click("choice_Casual Leave"));
        QTRY_COMPARE(g.item("leaveTypeField")->property("value").toString(), QStringLiteral("Casual Leave"));
        QCOMPARE(g.fieldMessage("leaveTypeField"), QString());
        // The shown choice text follows the chosen value.
        QCOMPARE(g.part("leaveTypeField", "shownChoice")->property("text").toString(), QStringLiteral("Casual Leave"));
    }

    void passwordEyeFlipsHiding()
    {
        Gallery g;
        QVERIFY(g.window);
        auto *input = g.part("passwordField", "textInput");
        QCOMPARE(input->property("echoMode").toInt(), 2); // TextInput.Password
        auto *eye = g.part("passwordField", "trailingIcon");
        QCOMPARE(accessibleName(eye), QStringLiteral("Show password"));
        QVERIFY(g.click(eye));
        // Echo mode 0 is the normal mode, so one tap on the eye reveals the password.
        QCOMPARE(input->property("echoMode").toInt(), 0);
    }

    void buttonWithoutActionIgnoresClicks()
    {
        Gallery g;
        QVERIFY(g.window);
        auto *idle = g.item("idleButton");
        // The idle button has no action and is therefore disabled.
        QVERIFY(!idle->isEnabled());
        QCOMPARE(g.part("idleButton", "buttonLabel")->property("text").toString(), QStringLiteral("SUBMIT"));
        // A real mouse event is sent at the button's centre in scene coordinates, so a click on
        // the disabled button is really attempted.
        const QPointF centre = idle->mapToScene(QPointF(idle->width() / 2, idle->height() / 2));
        QTest::mouseClick(g.window, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
        QCOMPARE(g.get("submitCount").toInt(), 0);
        // The button keeps a minimum height of 48 and the same width as the submit button.
        QVERIFY(idle->height() >= 48);
        QCOMPARE(idle->width(), g.item("submitButton")->width());

        // A child takes the label's place.
        QVERIFY(g.part("busyButton", "buttonProgress"));
        // The busy button shows a progress child in place of its label.
        QVERIFY(!g.part("busyButton", "buttonLabel"));
    }

    void datePickerOffersOnlyTheRange()
    {
        Gallery g;
        QVERIFY(g.window);
        const auto range = DateRange::tomorrowToNextNewYear(kDecember30);
        // Dates go to the window as start-of-day date-times through its firstDate, initialDate and
        // lastDate properties.
        g.set("firstDate", range.first.startOfDay());
        g.set("initialDate", range.initial.startOfDay());
        g.set("lastDate", range.last.startOfDay());

        // Tapping the date field's input opens the picker, which then opens on the initial month.
        QVERIFY(g.click(g.part("dateField", "textInput")));
        QTRY_VERIFY(g.item("pickerGrid"));
        QCOMPARE(g.prop("pickerMonth", "text").toString(), QStringLiteral("December 2025"));

        // Today and earlier cannot be picked; tomorrow is selected.
        QVERIFY(!g.item("day_2025_12_30")->isEnabled());
        // Day items are named day_year_month_day, with one-based months and no zero padding,
        // unlike the model's zero-based months.
        QVERIFY(!g.item("day_2025_12_1")->isEnabled());
        QVERIFY(g.item("day_2025_12_31")->isEnabled());
        QVERIFY(!g.item("previousMonth")->isEnabled());

        QVERIFY(g.click("nextMonth"));
        QTRY_VERIFY(g.item("day_2026_1_1"));
        QVERIFY(g.item("day_2026_1_1")->isEnabled());
        QVERIFY(!g.item("day_2026_1_2")->isEnabled());
        QVERIFY(!g.item("nextMonth")->isEnabled());
        QVERIFY(g.click("day_2026_1_1"));
        QVERIFY(g.click("pickerOk"));
        // Each closing of the picker adds one entry to pickerResults.
        QTRY_COMPARE(g.get("pickerResults").toList().size(), 1);
        QCOMPARE(g.part("dateField", "textInput")->property("text").toString(), QStringLiteral("01/01/2026"));
        // The grid goes away once OK closes the picker.
        QTRY_VERIFY(!g.item("pickerGrid"));
    }

    void dismissingThePickerLeavesTheField_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("cancel") << "cancel";
        QTest::newRow("escape") << "escape";
        QTest::newRow("outside") << "outside";
    }
    void dismissingThePickerLeavesTheField()
    {
        QFETCH(QString, how);
        Gallery g;
        QVERIFY(g.window);
        // The range runs from 1 January 2025 to 1 January 2026 and opens on 30 December.
        g.set("firstDate", QDate(2025, 1, 1).startOfDay());
        g.set("initialDate", QDate(2025, 12, 30).startOfDay());
        g.set("lastDate", QDate(2026, 1, 1).startOfDay());
        auto *field = g.item("dateField");
        // Gives the field an earlier value through its field object, so a dismissal can be shown
        // to keep it.
        field->property("field").value<QObject *>()->setProperty("text", QStringLiteral("12/24/2025"));

        QVERIFY(g.click(g.part("dateField", "textInput")));
        QTRY_VERIFY(g.item("pickerGrid"));
        // Picks 5 December without confirming it.
        QVERIFY(g.click("day_2025_12_5"));
        if (how == QLatin1String("cancel"))
            QVERIFY(g.click("pickerCancel"));
        else if (how == QLatin1String("escape")) {
            QTest::keyClick(g.window, Qt::Key_Escape);
        } else
            QTest::mouseClick(g.window, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
        QTRY_COMPARE(g.get("pickerResults").toList().size(), 1);
        // A dismissal is recorded as a null result, whichever of the three ways is used. The
        // unconfirmed day never reaches the field, and no message is raised.
        QVERIFY(g.get("pickerResults").toList().first().isNull());
        QCOMPARE(field->property("text").toString(), QStringLiteral("12/24/2025"));
        QCOMPARE(g.fieldMessage("dateField"), QString());
    }

    void snackBarShowsThreeLinesAndTheBadgeClearsAll()
    {
        Gallery g;
        QVERIFY(g.window);
        auto snacks = g.container.read(snackBarProvider);
        // Five lines of text are held to three shown lines and flagged as truncated.
        snacks->show(QStringLiteral("line one\nline two\nline three\nline four\nline five"));
        snacks->show(QStringLiteral("second failure"));
        QVERIFY(g.item("snackBar"));
        auto *message = g.part("snackBar", "snackMessage");
        QTRY_COMPARE(message->property("lineCount").toInt(), 3);
        QVERIFY(message->property("truncated").toBool());
        QCOMPARE(g.part("snackBar", "snackTitle")->property("text").toString(), QStringLiteral("Warning !"));

        // The badge clears the shown message and every pending one at once.
        QVERIFY(g.click(g.part("snackBar", "snackBadge")));
        QVERIFY(!snacks->showing());
        QCOMPARE(snacks->pendingCount(), 0);
        QVERIFY(!g.item("snackBar"));
    }

    void snackBarWaitsItsTurnAndSwipesAway()
    {
        Gallery g;
        QVERIFY(g.window);
        auto snacks = g.container.read(snackBarProvider);
        snacks->show(QStringLiteral("first"));
        snacks->show(QStringLiteral("second"));
        QCOMPARE(g.part("snackBar", "snackMessage")->property("text").toString(), QStringLiteral("first"));
        // The snack bar follows the container's virtual clock, so 5 s of g.time brings the next
        // message.
        g.time.advance(5s);
        QCOMPARE(g.part("snackBar", "snackMessage")->property("text").toString(), QStringLiteral("second"));

        // A swipe to the left takes it away before its time.
        auto *box = g.part("snackBar", "snackBox");
        // The drag starts at the box's centre and moves 240 px to the left in 20 px steps. The
        // steps give the view a series of move events before the release.
        const QPoint start = box->mapToScene(QPointF(box->width() / 2, box->height() / 2)).toPoint();
        QTest::mousePress(g.window, Qt::LeftButton, Qt::NoModifier, start);
        for (int dx = 20; dx <= 240; dx += 20)
            QTest::mouseMove(g.window, start - QPoint(dx, 0));
        QTest::mouseRelease(g.window, Qt::LeftButton, Qt::NoModifier, start - QPoint(240, 0));
        QVERIFY(!snacks->showing());
    }

    void warningBarStaysUntilOk()
    {
        Gallery g;
        QVERIFY(g.window);
        const QString text = QStringLiteral("Oops! Your new password and confirm password don't match.");
        g.container.read(warningBarProvider)->show(text);
        QTRY_VERIFY(g.item("warningBar"));
        QCOMPARE(g.part("warningBar", "warningMessage")->property("text").toString(), text);
        QCOMPARE(g.part("warningBar", "warningTitle")->property("text").toString(), QStringLiteral("Warning !"));
        // Ten virtual minutes pass, and the warning bar stays.
        g.time.advance(600s);
        // At rest on the bottom edge.
        auto *bar = g.item("warningBar");
        // At rest, the bar's bottom edge meets the bottom of the content item.
        QTRY_COMPARE(bar->y() + bar->height(), g.window->contentItem()->height());
        QVERIFY(g.click(g.part("warningBar", "warningOk")));
        QVERIFY(!g.container.read(warningBarProvider)->showing());
        QTRY_VERIFY(!g.item("warningBar"));
    }

    void toastsShowInTurn()
    {
        Gallery g;
        QVERIFY(g.window);
        auto toaster = g.container.read(toasterProvider);
        toaster->show(QStringLiteral("Something is wrong"));
        toaster->show(QStringLiteral("Your application submitted sucessfully"));
        QTRY_VERIFY(g.item("toast"));
        QCOMPARE(g.prop("toastText", "text").toString(), QStringLiteral("Something is wrong"));
        // Each toast holds for toastDuration on the virtual clock, then gives way to the next.
        g.time.advance(toastDuration);
        QCOMPARE(g.prop("toastText", "text").toString(), QStringLiteral("Your application submitted sucessfully"));
        g.time.advance(toastDuration);
        // After the second toast's time runs out, no toast remains.
        QTRY_VERIFY(!g.item("toast"));
    }

    void dialogCompletesWithItsAnswer()
    {
        Gallery g;
        QVERIFY(g.window);
        QVariantList results;
        const auto open = [&] {
            // An alert with a title, a message and the actions No and Yes, parented to the form
            // page.
            auto *model = ConfirmationModel::alert(g.item("formPage"),
                                                   {QStringLiteral("Cancel"),
                                                    QStringLiteral("Cancel this session?"),
                                                    {QStringLiteral("No"), QStringLiteral("Yes")}});
            // The lambda captures results by reference, and results lives until the end of the
            // test, past both dialogs.
            QObject::connect(model, &ConfirmationModel::finished, [&](const QVariant &result) { results << result; });
        };
        open();
        QTRY_VERIFY(g.item("dialogAction_Yes"));
        QVERIFY(g.click("dialogAction_Yes"));
        QTRY_COMPARE(results.size(), 1);
        // Tapping Yes completes with true.
        QCOMPARE(results.at(0), QVariant(true));

        open();
        QTRY_VERIFY(g.item("dialogAction_Yes"));
        auto *barrier = g.item("dialogBarrier");
        QVERIFY(barrier);
        QCOMPARE(accessibleName(barrier), QStringLiteral("Dismiss"));
        // A tap outside the dialog lands on the barrier and completes with an invalid QVariant
        // instead of an answer.
        QTest::mouseClick(g.window, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
        QTRY_COMPARE(results.size(), 2);
        QVERIFY(!results.at(1).isValid());
    }

    void asyncDisplayShowsEachState()
    {
        Gallery g;
        QVERIFY(g.window);
        // The async page starts in its progress state, circular by default and linear when
        // asyncLinear is set.
        g.set("page", QStringLiteral("async"));
        QVERIFY(g.item("circularProgress"));
        g.set("asyncLinear", true);
        QVERIFY(g.item("linearProgress"));
        g.set("asyncLinear", false);

        g.set("asyncError", QStringLiteral("statusCode: null, errorMessage: null, statusMessage: null"));
        // 1 selects the error state; the error string is shown word for word.
        g.set("asyncShown", 1); // Error
        QCOMPARE(g.part("errorView", "errorTitle")->property("text").toString(),
                 QStringLiteral("Something went wrong!"));
        QCOMPARE(g.part("errorView", "errorText")->property("text").toString(),
                 QStringLiteral("statusCode: null, errorMessage: null, statusMessage: null"));
        QCOMPARE(g.part("errorView", "retryLater")->property("text").toString(), QStringLiteral("Try Again later."));
        // No retry button is shown until asyncRetry is set.
        QVERIFY(!g.part("errorView", "retryButton"));

        g.set("asyncRetry", true);
        auto *retry = g.part("errorView", "retryButton");
        // The label ends with a space.
        QCOMPARE(retry->property("text").toString(), QStringLiteral("Try again "));
        QVERIFY(g.click(retry));
        // Each tap on retry raises retryCount.
        QCOMPARE(g.get("retryCount").toInt(), 1);

        // The linear error is one row: no icon, no title.
        g.set("asyncLinear", true);
        QVERIFY(!g.part("errorView", "errorTitle"));
        QVERIFY(g.part("errorView", "errorText"));
        QVERIFY(g.part("errorView", "retryButton"));

        // 2 selects the data state, which builds the data item once.
        g.set("asyncShown", 2); // Data
        QObject *data = g.item("dataItem");
        QVERIFY(data);
        QCOMPARE(g.get("dataBuilds").toInt(), 1);
        // A refresh that keeps showing data does not build it again.
        g.set("asyncError", QStringLiteral("ignored"));
        g.set("asyncShown", 2);
        // Setting the data state again keeps the same item object, and dataBuilds stays at 1.
        QCOMPARE(g.item("dataItem"), data);
        QCOMPARE(g.get("dataBuilds").toInt(), 1);
    }

    void emptyViewRefreshes()
    {
        Gallery g;
        QVERIFY(g.window);
        g.set("page", QStringLiteral("empty"));
        auto *image = g.item("emptyImage");
        QVERIFY(image);
        // The empty view's image takes half the window's height.
        QCOMPARE(image->height(), g.window->height() / 2.0);
        QCOMPARE(g.prop("refreshButton", "text").toString(), QStringLiteral("REFRESH"));
        QVERIFY(g.click("refreshButton"));
        QCOMPARE(g.get("refreshCount").toInt(), 1);
        // Error text is shown as plain text, so any markup in it appears literally.
        QCOMPARE(g.prop("plainError", "textFormat").toInt(), int(Qt::PlainText));
    }
};

// The .moc include that follows is needed because TestKit declares Q_OBJECT inside this .cpp file.
SOLVANTA_TEST(TestKit)
#include "tst_kit.moc"

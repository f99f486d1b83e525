// The frame every list screen shows its list in: loading, error with retry, the empty view and
// the rows, pull-to-refresh with the mouse. Driven over a list whose fetches the test answers.

#include "core/state/provider_container.h"
#include "core/time/time_source.h"
#include "global/helper/app_scope.h"
#include "global/widgets/slot_card_layouts.h"
#include "global/widgets/slot_list_screen_model.h"
#include "slot_samples.h"
#include "test_main.h"
#include "ui_driver.h"

#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTest>

#include <coroutine>

using namespace solvanta;
using List = AllotedSlotResponseModel;
using Outcome = state::Outcome<List>;

namespace {

// Each fetch is counted and waits until the test has an answer; later fetches take it at once.
struct Script {
    int fetches = 0;
    std::optional<Outcome> next;
    std::vector<std::coroutine_handle<>> waiting;

    void answer(Outcome outcome)
    {
        next = std::move(outcome);
        for (auto handle : std::exchange(waiting, {}))
            handle.resume();
    }
};
Script script;

struct Pending {
    bool await_ready() const noexcept { return script.next.has_value(); }
    void await_suspend(std::coroutine_handle<> handle) const { script.waiting.push_back(handle); }
    void await_resume() const noexcept {}
};

QCoro::Task<Outcome> fetch()
{
    ++script.fetches;
    co_await Pending{};
    Outcome answer = *script.next; // a copy: the next fetch takes the same answer
    co_return answer;
}

const state::FutureProvider<List> scriptedSlots{QStringLiteral("scriptedSlots"),
                                                [](const state::Ref &) { return fetch(); }};

Outcome rows(int count)
{
    return Outcome::ok(*List::fromJson(testing::numberedSlotsJson(count)));
}

// The first item of that name below `root`, shown or not.
QQuickItem *made(QQuickItem *root, const QString &name)
{
    for (auto *child : root->childItems()) {
        if (child->objectName() == name)
            return child;
        if (auto *found = made(child, name))
            return found;
    }
    return nullptr;
}

} // namespace

// The slot list screen of the scripted list.
class ScriptedList : public SlotListScreenModel
{
    Q_OBJECT
public:
    ScriptedList() : SlotListScreenModel(SlotCardLayouts::completed(), nullptr) {}

protected:
    [[nodiscard]] const ListProvider &shownList() const override { return scriptedSlots; }
};

namespace {

struct Frame {
    ManualTimeSource time{QDateTime(QDate(2025, 1, 5), QTime(10, 0))};
    state::ProviderContainer container{&time};
    QQmlApplicationEngine engine;
    ScriptedList list;
    QQuickWindow *window = nullptr;

    // A frame of cards stands in columns when the window is wide enough.
    explicit Frame(bool pullEnabled = true, int windowWidth = 420)
    {
        script = Script{};
        AppScope::install(&engine, &container);
        engine.addImportPath(QStringLiteral("qrc:/"));
        engine.load(QUrl(QStringLiteral("qrc:/lists/ListFrameHarness.qml")));
        window = testing::appWindow(engine);
        if (!window || !QTest::qWaitForWindowExposed(window)) {
            window = nullptr;
            return;
        }
        window->setProperty("pullEnabled", pullEnabled);
        window->setProperty("cardColumns", true);
        window->setWidth(windowWidth);
        list.attachTo(container);
        window->setProperty("source", QVariant::fromValue<QObject *>(&list));
    }

    [[nodiscard]] QQuickItem *item(const QString &name) const
    {
        return testing::findFirstVisible(window->contentItem(), name);
    }
    [[nodiscard]] QQuickItem *anyMade(const QString &name) const { return made(window->contentItem(), name); }
    [[nodiscard]] bool click(const QString &name) const { return testing::click(item(name)); }
    // Where the rows are scrolled to; not a number while they are not shown.
    [[nodiscard]] qreal contentY() const
    {
        auto *rows = item(QStringLiteral("rows"));
        return rows ? rows->property("contentY").toReal() : qQNaN();
    }

    // Drags the rows down with the mouse; `held` runs before the button is let go.
    void pull(int by, const std::function<void()> &held = {}) const
    {
        auto *rows = item(QStringLiteral("rows"));
        const QPoint start = rows->mapToScene(QPointF(rows->width() / 2, 40)).toPoint();
        QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, start);
        for (int dy = 10; dy <= by; dy += 10)
            QTest::mouseMove(window, start + QPoint(0, dy), 5);
        if (held)
            held();
        QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, start + QPoint(0, by), 5);
    }
};

} // namespace

class TstListFrame : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QQuickStyle::setStyle(QStringLiteral("Material")); }
    // What a frame shows must not need a second evaluation of its own bindings.
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral("Binding loop detected"))); }

    void loadingThenErrorThenRetry()
    {
        Frame f;
        QVERIFY(f.window);
        QTRY_VERIFY(f.item(QStringLiteral("loadingView")));
        QVERIFY(!f.item(QStringLiteral("rows")));

        script.answer(Outcome::fail(QStringLiteral("Down")));
        QTRY_VERIFY(f.item(QStringLiteral("errorView")));
        QVERIFY(!f.item(QStringLiteral("loadingView")));

        script.answer(rows(2));
        QVERIFY(f.click(QStringLiteral("retryButton")));
        QTRY_VERIFY(f.item(QStringLiteral("row_1")));
        QCOMPARE(script.fetches, 2);
        QVERIFY(!f.item(QStringLiteral("errorView")));
    }

    // Tab and Shift+Tab walk the rows in order and the view follows, one column or three.
    void keyboardFocusBringsItsRowIntoSight_data()
    {
        QTest::addColumn<int>("windowWidth");
        QTest::newRow("one column") << 420;
        QTest::newRow("in columns") << 1400;
    }
    void keyboardFocusBringsItsRowIntoSight()
    {
        QFETCH(int, windowWidth);
        Frame f(true, windowWidth);
        QVERIFY(f.window);
        script.answer(rows(90));
        QTRY_VERIFY(f.item(QStringLiteral("row_0")));
        auto *view = f.item(QStringLiteral("rows"));
        const auto inSight = [&](QQuickItem *row) {
            const QRectF shown = row->mapRectToItem(view, QRectF(0, 0, row->width(), row->height()));
            return shown.top() >= 0 && shown.bottom() <= view->height();
        };
        // The view itself may be a stop before its first row.
        for (int i = 0; i < 3 && f.window->activeFocusItem() != f.item(QStringLiteral("row_0")); ++i)
            QTest::keyClick(f.window, Qt::Key_Tab);
        QCOMPARE(f.window->activeFocusItem(), f.item(QStringLiteral("row_0")));
        // Sixty rows down, then back up to the first.
        for (int i = 1; i <= 120; ++i) {
            const int expected = i <= 60 ? i : 120 - i;
            // A person's key presses have frames between them, which make the rows coming into sight.
            QTRY_VERIFY(f.item(QStringLiteral("row_%1").arg(expected)));
            QTest::keyClick(f.window, Qt::Key_Tab, i <= 60 ? Qt::NoModifier : Qt::ShiftModifier);
            auto *focused = f.window->activeFocusItem();
            QVERIFY(focused);
            QCOMPARE(focused->objectName(), QStringLiteral("row_%1").arg(expected));
            QVERIFY2(inSight(focused), qPrintable(focused->objectName()));
            if (i == 60)
                QVERIFY(f.contentY() > 0);
        }
    }

    // Focus that does not come from Tab leaves the view alone: a click on a row half out of sight
    // (or a dialog closing, or the focused row leaving) must not scroll the list under the pointer.
    void clickFocusLeavesTheViewWhereItIs()
    {
        Frame f;
        QVERIFY(f.window);
        script.answer(rows(60));
        QTRY_VERIFY(f.item(QStringLiteral("row_17"))); // a row half below the view is made too
        auto *view = f.item(QStringLiteral("rows"));
        // The first row whose bottom lies beyond the view's.
        QQuickItem *cut = nullptr;
        for (int i = 0; i < 30 && !cut; ++i) {
            auto *row = f.item(QStringLiteral("row_%1").arg(i));
            if (row && row->mapToItem(view, QPointF(0, row->height())).y() > view->height())
                cut = row;
        }
        QVERIFY(cut);
        const qreal before = f.contentY();
        const QPointF top = cut->mapToScene(QPointF(cut->width() / 2, 4));
        QTest::mouseClick(f.window, Qt::LeftButton, Qt::NoModifier, top.toPoint());
        QCOMPARE(f.window->activeFocusItem(), cut);
        QCOMPARE(f.contentY(), before);
    }

    void emptyViewOnlyWhenEmpty()
    {
        Frame f;
        QVERIFY(f.window);
        script.answer(rows(2));
        QTRY_VERIFY(f.item(QStringLiteral("row_0")));
        // Not made at all while there are rows: its picture is large.
        QVERIFY(!f.anyMade(QStringLiteral("emptyView")));

        script.answer(rows(0));
        f.list.refresh();
        QTRY_VERIFY(f.item(QStringLiteral("emptyView")));
        QVERIFY(!f.item(QStringLiteral("rows")));
        QCOMPARE(f.item(QStringLiteral("refreshButton"))->property("text").toString(), QStringLiteral("REFRESH"));
        // The picture is decoded at the size it is shown, not at its own.
        auto *image = f.item(QStringLiteral("emptyImage"));
        QTRY_COMPARE(image->property("status").toInt(), 1); // Image.Ready
        QCOMPARE(image->property("sourceSize").toSize(), image->size().toSize());
        // The picture is 512 square; it is decoded to fit the height it is shown at.
        QCOMPARE(image->implicitHeight(), image->height());
        QVERIFY(image->implicitWidth() < 512);

        const int before = script.fetches;
        script.answer(rows(1));
        QVERIFY(f.click(QStringLiteral("refreshButton")));
        QTRY_VERIFY(f.item(QStringLiteral("row_0")));
        QCOMPARE(script.fetches, before + 1);
        QTRY_VERIFY(!f.anyMade(QStringLiteral("emptyView")));
    }

    // A short list can still be dragged; only a pull far enough past its top fetches again, and
    // only where the frame pulls.
    void pullPastTheTopRefreshes_data()
    {
        QTest::addColumn<bool>("pullEnabled");
        QTest::addColumn<int>("by");
        QTest::addColumn<int>("windowWidth");
        QTest::addColumn<int>("fetches");
        QTest::newRow("far enough") << true << 300 << 420 << 1;
        QTest::newRow("too short") << true << 100 << 420 << 0;
        QTest::newRow("a list that does not pull") << false << 300 << 420 << 0;
        QTest::newRow("far enough, in columns") << true << 300 << 1400 << 1;
        QTest::newRow("too short, in columns") << true << 100 << 1400 << 0;
    }
    void pullPastTheTopRefreshes()
    {
        QFETCH(bool, pullEnabled);
        QFETCH(int, by);
        QFETCH(int, windowWidth);
        QFETCH(int, fetches);
        Frame f(pullEnabled, windowWidth);
        QVERIFY(f.window);
        script.answer(rows(2));
        QTRY_VERIFY(f.item(QStringLiteral("row_1")));
        // Side by side in columns, one under the other otherwise.
        const bool sideBySide = f.item(QStringLiteral("row_1"))->y() == f.item(QStringLiteral("row_0"))->y();
        QCOMPARE(sideBySide, windowWidth > 900);
        const qreal rest = f.contentY();
        QCOMPARE(rest, -8.0);

        const int before = script.fetches;
        bool moved = false;
        bool indicated = false;
        f.pull(by, [&] {
            moved = f.contentY() < rest;
            indicated = f.item(QStringLiteral("pullIndicator")) != nullptr;
        });
        QVERIFY(moved);
        QCOMPARE(indicated, pullEnabled);
        QTRY_COMPARE(f.contentY(), rest);
        QCOMPARE(script.fetches, before + fetches);
        QVERIFY(f.item(QStringLiteral("row_1")));
    }
};

SOLVANTA_TEST(TstListFrame)
#include "tst_list_frame.moc"

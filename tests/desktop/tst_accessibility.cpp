// Every screen of the route table, for both kinds of user, with the side menu, a card's menu and a
// dialog open too: each control a person can use must tell assistive technology its name.
#include "features/authentication/presentation/widget/text_holder.h"
#include "features/dashboard/presentation/dashboard_model.h"
#include "global/model/alloted_slot_response_model.h"
#include "route_samples.h"
#include "scripted_app.h"
#include "test_main.h"

#include <QAccessible>
#include <QQuickStyle>

using namespace solvanta;
using namespace solvanta::testing;

namespace {

const QJsonObject kSlot = todaysSlot();

bool interactive(const QQuickItem *item)
{
    for (const char *type : {"QQuickAbstractButton", "QQuickTextInput", "QQuickTextEdit", "QQuickComboBox",
                             "QQuickMouseArea", "QQuickSlider", "QQuickSpinBox"}) {
        if (item->inherits(type))
            return true;
    }
    // A focus scope hands the focus to a control inside it, which is walked itself.
    return item->activeFocusOnTab() && !(item->flags() & QQuickItem::ItemIsFocusScope);
}

QString path(const QQuickItem *item)
{
    QStringList parts;
    for (; item; item = item->parentItem()) {
        if (!item->objectName().isEmpty())
            parts.prepend(item->objectName());
    }
    return parts.join(QLatin1Char('/'));
}

// The visible controls below `root` that have no accessible name.
void collectUnnamed(QQuickItem *root, QStringList &unnamed)
{
    if (!root->isVisible())
        return;
    if (interactive(root)) {
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(root);
        if (!iface || iface->text(QAccessible::Name).trimmed().isEmpty())
            unnamed << QStringLiteral("%1 (%2)").arg(path(root), QString::fromLatin1(root->metaObject()->className()));
    }
    for (QQuickItem *child : root->childItems())
        collectUnnamed(child, unnamed);
}

} // namespace

class TstAccessibility : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QQuickStyle::setStyle(QStringLiteral("Material")); }

    void everyScreenNamesItsControls_data()
    {
        QTest::addColumn<QString>("userType");
        QTest::newRow("therapist") << QStringLiteral("T");
        QTest::newRow("executive") << QStringLiteral("E");
    }
    void everyScreenNamesItsControls()
    {
        QFETCH(QString, userType);
        ScriptedApp f(signedInUser(QStringLiteral("S1"), userType, QStringLiteral("Anita Sharma")));
        // Every list holds one entry, so cards, their buttons and menus are walked too.
        f.answer("/GetAllotedSlotDetails", Answer::json(200, listBody("AllotSlots", {kSlot})));
        f.answer("/GetNextDayAllotedSlots", Answer::json(200, listBody("AllotSlots", {kSlot})));
        QVERIFY(f.start());
        QWindow *window = f.app->window();
        QAccessible::setActive(true);

        QStringList unnamed;
        QStringList withCards;
        const auto walkScreen = [&](const QString &screen) {
            if (f.app->onPage(QStringLiteral("slotCard_0")))
                withCards << screen;
            QStringList found;
            QQuickItem *root = f.app->window()->contentItem();
            while (root->parentItem())
                root = root->parentItem();
            collectUnnamed(root, found);
            for (const QString &entry : found)
                unnamed << screen + QStringLiteral(": ") + entry;
        };
        // The executive's boards are the tabs of its dashboard and are walked with it.
        const QStringList boards{QStringLiteral("ExecutiveOngoingSessionRoute"),
                                 QStringLiteral("ExecutiveCompletedSessionRoute"),
                                 QStringLiteral("ExecutiveCancelledSessionRoute")};
        if (userType == QStringLiteral("E")) {
            const auto dashboards = f.app->held<DashboardModel>();
            QCOMPARE(dashboards.size(), 1);
            QList<QUrl> boardPages;
            for (const QString &board : boards)
                boardPages << f.app->router()->pageUrl(board);
            QCOMPARE(dashboards.first()->tabPages(), boardPages);
        }
        // The screens that list slots show the one the service holds.
        const QStringList lists{QStringLiteral("DashboardRoute"),          QStringLiteral("TomorrowSessionRoute"),
                                QStringLiteral("ExeTomorrowSessionRoute"), QStringLiteral("CustomOngoingSearch"),
                                QStringLiteral("CustomCompletedSearch"),   QStringLiteral("CustomCancelledSearch")};
        auto *number = new TextHolder(this);
        number->setText(QStringLiteral("9800000001"));
        // Every route of the table and every search page, each opened with its record.
        for (const RouteSample &route : routeSamples(userType, number, *AllotSlots::fromJson(kSlot))) {
            if (boards.contains(route.name))
                continue;
            f.app->router()->replaceAll(DashboardRouteArgs{});
            QVERIFY(f.app->waitForPage(QStringLiteral("DashboardScreen")));
            if (route.name != QStringLiteral("DashboardRoute")) {
                route.open(*f.app->router());
                QVERIFY2(f.app->waitForPage(findRoute(route.name)->screen), qPrintable(route.name));
            }
            // Walked once what the screen fetches has arrived.
            if (lists.contains(route.name))
                QTRY_VERIFY2(f.app->onPage(QStringLiteral("slotCard_0")), qPrintable(route.name));
            QTRY_VERIFY2(!f.app->item(QStringLiteral("loadingView")), qPrintable(route.name));
            walkScreen(route.name);
        }
        QCOMPARE(withCards, lists);

        // The side menu over the dashboard, once it is fully open.
        f.app->router()->replaceAll(DashboardRouteArgs{});
        QVERIFY(f.app->waitForPage(QStringLiteral("DashboardScreen")));
        auto *drawer = f.app->topPage()->findChild<QObject *>(QStringLiteral("drawer"));
        QVERIFY(drawer);
        QVERIFY(f.app->click(QStringLiteral("menuButton")));
        QTRY_VERIFY(drawer->property("opened").toBool());
        QVERIFY(f.app->item(QStringLiteral("drawerEntry_Profile")));
        walkScreen(QStringLiteral("drawer"));
        QTest::keyClick(window, Qt::Key_Escape);
        QTRY_VERIFY(!drawer->property("visible").toBool());

        // A card's menu: the executive's boards offer the planning actions on each card; the
        // therapist's cards have no menu.
        QTRY_VERIFY(f.app->restingList());
        auto *card = AppFixture::visualChild(f.app->restingList(), QStringLiteral("slotCard_0"));
        QVERIFY(card);
        auto *menuButton = AppFixture::visualChild(card, QStringLiteral("slotMenuButton"));
        if (userType == QStringLiteral("E")) {
            QVERIFY(testing::click(menuButton));
            QObject *menu = nullptr;
            QTRY_VERIFY((menu = card->property("menu").value<QObject *>()) && menu->property("opened").toBool());
            QStringList entries;
            for (int i = 0; i < 5; ++i) {
                auto *entry = f.app->item(QStringLiteral("slotMenuEntry_%1").arg(i));
                entries << (entry ? entry->property("text").toString() : QStringLiteral("<none>"));
            }
            QCOMPARE(entries,
                     (QStringList{"Session Reschedule", "Change Therapist", " Session Cancellation", "Start Session",
                                  "History"}));
            QVERIFY(!f.app->item(QStringLiteral("slotMenuEntry_5")));
            walkScreen(QStringLiteral("card menu"));
            QTest::keyClick(window, Qt::Key_Escape);
            QTRY_VERIFY(!menu->property("visible").toBool());
        } else {
            QVERIFY(!menuButton);
        }
        QTest::keySequence(window, QKeySequence(QStringLiteral("Ctrl+Q")));
        QTRY_COMPARE(f.app->dialogs(), QStringList{QStringLiteral("Confirm Exit")});
        walkScreen(QStringLiteral("exit dialog"));

        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QLatin1Char('\n'))));
    }
};

SOLVANTA_TEST(TstAccessibility)
#include "tst_accessibility.moc"

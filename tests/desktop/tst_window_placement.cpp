/*
 * Saves a QWindow's geometry into a temporary INI file through WindowPlacement, then reads it back
 * against a list of screen rectangles and compares the map that comes back. Each save and each
 * read builds a new WindowPlacement on the same QSettings. An empty map is what the tests expect
 * when the window should open at its default; a filled one carries x, y, width, height and, for a
 * maximised window, visibility.
 */
#include "app/window_placement.h"
#include "test_main.h"

#include <QGuiApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

using namespace solvanta;

class TestWindowPlacement : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void restoresWhereItWasLeft_data()
    {
        QTest::addColumn<QRect>("left");
        QTest::addColumn<QList<QRect>>("screens");
        QTest::addColumn<QVariantMap>("restored");
        const QList<QRect> one{{0, 0, 1280, 900}};
        // Each row gives the geometry saved, the screens present when reading back, and the
        // expected map.
        QTest::newRow("on the screen") << QRect(100, 50, 420, 860) << one
                                       << QVariantMap{{"x", 100}, {"y", 50}, {"width", 420}, {"height", 860}};
        QTest::newRow("on the second screen")
            << QRect(1400, 20, 800, 600) << QList<QRect>{{0, 0, 1280, 900}, {1280, 0, 1920, 1080}}
            << QVariantMap{{"x", 1400}, {"y", 20}, {"width", 800}, {"height", 600}};
        // The saved rectangle lies on a second screen that the reading-back list no longer has, so
        // nothing is restored.
        QTest::newRow("the second screen is gone") << QRect(1400, 20, 800, 600) << one << QVariantMap{};
        QTest::newRow("title bar above the screen") << QRect(100, -300, 420, 860) << one << QVariantMap{};
        // At x 1260 a 420-wide window leaves only 20 pixels on the 1280-wide screen; the expected
        // result is an empty map.
        QTest::newRow("a sliver at the edge") << QRect(1260, 100, 420, 860) << one << QVariantMap{};
        // A 1600x1200 window on a 1280x900 screen comes back at the screen's size, with its
        // position of 10, 10 kept.
        QTest::newRow("the screen became smaller")
            << QRect(10, 10, 1600, 1200) << one << QVariantMap{{"x", 10}, {"y", 10}, {"width", 1280}, {"height", 900}};
    }
    void restoresWhereItWasLeft()
    {
        QFETCH(QRect, left);
        QFETCH(QList<QRect>, screens);
        QFETCH(QVariantMap, restored);
        QTemporaryDir dir;
        QSettings settings(dir.filePath(QStringLiteral("placement.ini")), QSettings::IniFormat);
        QWindow window;
        window.setGeometry(left);
        // Saving and reading use separate WindowPlacement objects on the same settings.
        WindowPlacement(settings).save(window);
        QCOMPARE(WindowPlacement(settings).restored(screens), restored);
    }

    void nothingKeptOpensAtTheDefault()
    {
        QTemporaryDir dir;
        QSettings settings(dir.filePath(QStringLiteral("placement.ini")), QSettings::IniFormat);
        // With nothing saved, restored() gives an empty map.
        QVERIFY(WindowPlacement(settings).restored({{0, 0, 1280, 900}}).isEmpty());
        // A damaged entry reads as none.
        settings.setValue(QStringLiteral("window/geometry"), QStringLiteral("not a rectangle"));
        QVERIFY(WindowPlacement(settings).restored({{0, 0, 1280, 900}}).isEmpty());
    }

    void aMaximisedWindowKeepsItsNormalSize()
    {
        QTemporaryDir dir;
        QSettings settings(dir.filePath(QStringLiteral("placement.ini")), QSettings::IniFormat);
        QWindow window;
        window.setGeometry(100, 50, 420, 860);
        WindowPlacement(settings).save(window);
        window.setGeometry(0, 0, 1280, 900);
        window.setWindowStates(Qt::WindowMaximized);
        // The second save is taken while maximised at 1280x900; the expected result still holds
        // the 420 width and 100 x from the first save.
        WindowPlacement(settings).save(window);

        const QVariantMap restored = WindowPlacement(settings).restored({{0, 0, 1280, 900}});
        QCOMPARE(restored.value("width").toInt(), 420);
        QCOMPARE(restored.value("x").toInt(), 100);
        QCOMPARE(restored.value("visibility").toInt(), int(QWindow::Maximized));

        window.setWindowStates(Qt::WindowNoState);
        window.setGeometry(30, 40, 500, 700);
        WindowPlacement(settings).save(window);
        // After a save in the normal state, no visibility entry comes back.
        QVERIFY(!WindowPlacement(settings).restored({{0, 0, 1280, 900}}).contains("visibility"));
    }
};

SOLVANTA_TEST(TestWindowPlacement)
#include "tst_window_placement.moc"

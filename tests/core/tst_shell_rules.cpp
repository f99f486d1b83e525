/*
 * Checks small shell helpers one at a time: the provider-state log text, the app logger's
 * off-by-default switch and default settings, the responsive breakpoint, layout-width and
 * card-column rules, and the raw image decoder. Data-driven checks pair a _data slot that fills a
 * table with a slot that fetches each row and compares. The raw-image rows build their bytes by
 * hand, then damage a good picture in one way per row.
 */
#include "core/state/providers.h"
#include "global/helper/app_logger.h"
#include "global/helper/provider_state_logger.h"
#include "global/helper/raw_image_provider.h"
#include "global/helper/responsive.h"
#include "test_main.h"

#include <QImage>
#include <QTest>

#include <cstdint>

using namespace solvanta;
using namespace solvanta::state;

namespace {
// Named and unnamed providers differ in how compose names them: by name plus type, or by the type
// alone in braces.
const Provider<int> namedProvider{QStringLiteral("countProvider"), [](const Ref &) { return 1; }};
const Provider<int> unnamedProvider{QString(), [](const Ref &) { return 1; }};
} // namespace

class TstShellRules : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The expected texts fix exact spacing. The default ValueText and the async one whose text is
    // null both print as null followed by a space before the newline; the plain value 3 has no
    // such space.
    void loggerTexts()
    {
        const ValueText absent;
        const ValueText asyncData{false, true, QStringLiteral("7")};
        const ValueText asyncEmpty{false, true, QStringLiteral("null")};
        const ValueText plain{false, false, QStringLiteral("3")};
        const QString named = QStringLiteral("countProvider of Type `AutoDisposeProvider<int>`");
        QCOMPARE(ProviderStateLogger::compose(namedProvider, absent, asyncData),
                 "Provider is: " + named + " \nprevious value: null \nnew value: 7");
        QCOMPARE(ProviderStateLogger::compose(namedProvider, asyncEmpty, asyncData),
                 "Provider is: " + named + " \nprevious value: null \nnew value: 7");
        QCOMPARE(ProviderStateLogger::compose(namedProvider, plain, ValueText{false, false, "4"}),
                 "Provider is: " + named + " \nprevious value: 3\nnew value: 4");
        QCOMPARE(ProviderStateLogger::compose(unnamedProvider, plain, ValueText{false, false, "4"}),
                 QStringLiteral("Provider is: {AutoDisposeProvider<int>} \nprevious value: 3\nnew value: 4"));
    }

    void loggerIsSilentUntilSwitchedOn()
    {
        AppLogger logger;
        QStringList lines;
        // The sink collects every emitted line so the test can see what would be printed.
        logger.setSink([&](const QString &line) { lines << line; });
        // A new logger is disabled, so this line must not reach the sink.
        logger.debug(QStringLiteral("hidden"));
        QVERIFY(lines.isEmpty());
        // Default settings: lines up to 110 characters wide, drawn with a box-drawing symbol.
        QCOMPARE(logger.settings().maxLineWidth, 110);
        QCOMPARE(logger.settings().lineSymbol, QStringLiteral("─"));
        logger.setEnabled(true);
        logger.debug(QStringLiteral("shown"));
        QVERIFY(lines.join(u'\n').contains(QStringLiteral("shown")));
    }

    // Rows fix the boundaries: 440 is still mobile, while 1920.5 falls between two ranges and
    // yields an empty breakpoint with layout width 0.
    void breakpointsAndLayoutWidths_data()
    {
        QTest::addColumn<double>("width");
        QTest::addColumn<QString>("breakpoint");
        QTest::addColumn<double>("layoutWidth");
        QTest::newRow("phone 360") << 360.0 << "MOBILE" << 420.0;
        QTest::newRow("edge 440 is mobile") << 440.0 << "MOBILE" << 420.0;
        QTest::newRow("tablet 600") << 600.0 << "TABLET" << 800.0;
        QTest::newRow("desktop 1280") << 1280.0 << "DESKTOP" << 968.0;
        QTest::newRow("gap 1920.5") << 1920.5 << "" << 0.0;
        QTest::newRow("4k 3840") << 3840.0 << "4K" << 1921.0;
    }
    void breakpointsAndLayoutWidths()
    {
        QFETCH(double, width);
        QFETCH(QString, breakpoint);
        QFETCH(double, layoutWidth);
        QCOMPARE(responsive::breakpointFor(width), breakpoint);
        QCOMPARE(responsive::layoutWidthFor(width), layoutWidth);
    }

    // One column below 900, two from 900 through 1349, three from 1350 upward.
    void cardColumns_data()
    {
        QTest::addColumn<double>("windowWidth");
        QTest::addColumn<int>("columns");
        QTest::newRow("phone 420") << 420.0 << 1;
        QTest::newRow("just under 900") << 899.5 << 1;
        QTest::newRow("900") << 900.0 << 2;
        QTest::newRow("1349") << 1349.0 << 2;
        QTest::newRow("1350") << 1350.0 << 3;
        QTest::newRow("4k 3840") << 3840.0 << 3;
    }
    void cardColumns()
    {
        QFETCH(double, windowWidth);
        QFETCH(int, columns);
        QCOMPARE(responsive::cardColumnsFor(windowWidth), columns);
    }

    // Raw images: a 2x1 picture (opaque red, half-transparent blue), then damaged variants.
    void rawImages_data()
    {
        // Builds a raw image: a four-byte mark, then width and height as 32-bit values, then one
        // 32-bit pixel each, all in host byte order.
        const auto raw = [](std::uint32_t width, std::uint32_t height, const QList<std::uint32_t> &pixels) {
            QByteArray bytes("SRAW");
            bytes.append(reinterpret_cast<const char *>(&width), 4).append(reinterpret_cast<const char *>(&height), 4);
            for (std::uint32_t pixel : pixels)
                bytes.append(reinterpret_cast<const char *>(&pixel), 4);
            return bytes;
        };
        // Pixels are premultiplied ARGB: the second has alpha 0x80 and blue 0x80, which
        // un-premultiplies to blue 0xff as checked below.
        const QByteArray good = raw(2, 1, {0xffff0000, 0x80000080});
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("valid");
        QTest::newRow("good") << good << true;
        QTest::newRow("empty") << QByteArray() << false;
        // Twelve bytes hold the mark and both dimensions but no pixels.
        QTest::newRow("header only") << good.left(12) << false;
        QTest::newRow("wrong mark") << QByteArray(good).replace(0, 4, "PNG!") << false;
        QTest::newRow("a pixel short") << good.chopped(4) << false;
        // The pixel data must match width times height exactly; one extra byte is refused like one
        // pixel short.
        QTest::newRow("a byte over") << good + '\0' << false;
        QTest::newRow("zero width") << raw(0, 1, {}) << false;
        // Dimensions far beyond the single pixel supplied must be refused.
        QTest::newRow("huge") << raw(100000, 100000, {0}) << false;
        QTest::newRow("width past any screen") << raw(0x80000000u, 2, {0}) << false;
    }
    void rawImages()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, valid);
        QImage image = RawImageProvider::fromRaw(bytes);
        QCOMPARE(!image.isNull(), valid);
        if (!valid)
            return;
        QCOMPARE(image.size(), QSize(2, 1));
        QCOMPARE(image.format(), QImage::Format_ARGB32_Premultiplied);
        // The same picture whether the rows lie on 32-bit bounds or not, and it outlives its bytes.
        QByteArray shifted = QByteArray(1, 'x') + bytes;
        QImage unaligned = RawImageProvider::fromRaw(QByteArray::fromRawData(shifted.constData() + 1, bytes.size()));
        // Wiping both sources afterwards shows that each image holds its own copy of the pixels.
        bytes.fill('\0');
        bytes.clear();
        shifted.fill('\0');
        for (const QImage &picture : {image, unaligned}) {
            // 0xffff0000 is opaque red, read back unchanged.
            QCOMPARE(picture.pixel(0, 0), 0xffff0000u);
            QCOMPARE(picture.pixelColor(1, 0).alpha(), 0x80);
            QCOMPARE(picture.pixelColor(1, 0).blue(), 0xff);
        }
    }
};

SOLVANTA_GUILESS_TEST(TstShellRules)
#include "tst_shell_rules.moc"

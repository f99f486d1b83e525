#include "core/state/providers.h"
#include "global/helper/app_logger.h"
#include "global/helper/provider_state_logger.h"
#include "global/helper/responsive.h"

#include <QTest>

using namespace solvanta;
using namespace solvanta::state;

namespace {
const Provider<int> namedProvider{QStringLiteral("countProvider"), [](Ref) { return 1; }};
const Provider<int> unnamedProvider{QString(), [](Ref) { return 1; }};
} // namespace

class TstShellRules : public QObject
{
    Q_OBJECT

private Q_SLOTS:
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
        logger.setSink([&](const QString &line) { lines << line; });
        logger.debug(QStringLiteral("hidden"));
        QVERIFY(lines.isEmpty());
        QCOMPARE(logger.settings().maxLineWidth, 110);
        QCOMPARE(logger.settings().lineSymbol, QStringLiteral("─"));
        logger.setEnabled(true);
        logger.debug(QStringLiteral("shown"));
        QVERIFY(lines.join(u'\n').contains(QStringLiteral("shown")));
    }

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
};

QTEST_GUILESS_MAIN(TstShellRules)
#include "tst_shell_rules.moc"

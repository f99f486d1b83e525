// Idle CPU of the executive's ongoing board at a 40-therapist centre's size: process CPU time over
// wall time while nobody touches it (the freshness line, the late chips and the 5 s refresh run).
// Target: at most 1 % of a core.
// Usage: bench_board_idle [seconds] [slots]   (default 60 s, 480 slots)

#include "common/process_stats.h"
#include "lists/fake_apis.h"

#include "core/state/providers.h"
#include "core/time/time_source.h"
#include "global/data/apis/executive_api_provider.h"
#include "global/helper/app_scope.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTextStream>
#include <QTimer>
#include <QtQml/QQmlExtensionPlugin>

Q_IMPORT_QML_PLUGIN(SolvantaPlugin)

using namespace solvanta;

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    QQuickStyle::setStyle(QStringLiteral("Material"));
    const int seconds = argc > 1 ? QByteArray(argv[1]).toInt() : 60;
    const int slotCount = argc > 2 ? QByteArray(argv[2]).toInt() : 480;

    SystemTimeSource time;
    state::ProviderContainer container(&time);
    auto api = std::make_shared<solvanta::bench::FakeExecutiveApi>(
        solvanta::bench::slotsJson(slotCount, -1, time.now().addSecs(qint64(-30) * 60)));
    container.overrideWithValue(executiveApiProvider, std::shared_ptr<IExecutiveApi>(api));
    QQmlApplicationEngine engine;
    AppScope::install(&engine, &container);
    engine.addImportPath(QStringLiteral("qrc:/"));
    engine.load(QUrl(QStringLiteral("qrc:/bench/BenchHarness.qml")));
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().first());
    window->setProperty("route", QStringLiteral("ExecutiveOngoingSessionRoute"));

    int frames = 0;
    QObject::connect(window, &QQuickWindow::frameSwapped, [&] { ++frames; });
    double cpuStart = 0;
    QElapsedTimer wall;
    int fetchesAtStart = 0;
    // Measure once start-up is over.
    QTimer::singleShot(2000, [&] {
        cpuStart = ::bench::cpuSeconds();
        fetchesAtStart = api->fetches;
        frames = 0;
        wall.start();
        QTimer::singleShot(seconds * 1000, [&] {
            const double cpu = ::bench::cpuSeconds() - cpuStart;
            const double elapsed = double(wall.nsecsElapsed()) / 1e9;
            QTextStream(stdout) << "Board of " << slotCount << " slots idle " << elapsed << " s: CPU " << cpu
                                << " s = " << 100.0 * cpu / elapsed << " % of a core; fetches "
                                << api->fetches - fetchesAtStart << ", frames " << frames << Qt::endl;
            QCoreApplication::quit();
        });
    });
    return QGuiApplication::exec();
}

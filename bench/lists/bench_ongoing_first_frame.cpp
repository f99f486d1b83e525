// The first frame of an OnGoingSessionScreen with 1,000 slots: from creating the screen to the
// first frame that shows its cards. Prints the median of several runs, each in a fresh engine.

#include "lists/fake_apis.h"

#include "core/state/providers.h"
#include "core/time/time_source.h"
#include "global/data/apis/therapist_api_provider.h"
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

#include <algorithm>

Q_IMPORT_QML_PLUGIN(SolvantaPlugin)

using namespace solvanta;

namespace {
// Delegates are only in the visual tree.
bool hasCard(QQuickItem *item)
{
    return std::ranges::any_of(item->childItems(), [](QQuickItem *child) {
        return child->objectName() == QLatin1String("slotCard_0") || hasCard(child);
    });
}

// Milliseconds from showing the screen to the first frame with a card on it.
double oneRun(const QByteArray &body)
{
    SystemTimeSource time;
    state::ProviderContainer container(&time);
    container.overrideWithValue(therapistApiProvider,
                                std::shared_ptr<ITherapistApi>(std::make_shared<bench::FakeTherapistApi>(body)));
    QQmlApplicationEngine engine;
    AppScope::install(&engine, &container);
    engine.addImportPath(QStringLiteral("qrc:/"));
    engine.load(QUrl(QStringLiteral("qrc:/bench/BenchHarness.qml")));
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().first());
    // Let the empty window settle before timing.
    QEventLoop settle;
    QTimer::singleShot(300, &settle, &QEventLoop::quit);
    settle.exec();

    QElapsedTimer clock;
    clock.start();
    window->setProperty("route", QStringLiteral("OnGoingSessionRoute"));
    double elapsed = -1;
    QEventLoop shown;
    auto connection = QObject::connect(window, &QQuickWindow::frameSwapped, &shown, [&] {
        if (hasCard(window->contentItem())) {
            elapsed = double(clock.nsecsElapsed()) / 1e6;
            shown.quit();
        }
    });
    shown.exec();
    QObject::disconnect(connection);
    return elapsed;
}
} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    QQuickStyle::setStyle(QStringLiteral("Material"));
    const QByteArray body = bench::slotsJson(1000);
    QList<double> runs;
    for (int i = 0; i < 7; ++i)
        runs << oneRun(body);
    std::sort(runs.begin(), runs.end());
    QTextStream(stdout) << "OnGoingSessionScreen, 1000 slots, first frame with cards: median " << runs[runs.size() / 2]
                        << " ms (min " << runs.first() << ", max " << runs.last() << ")" << Qt::endl;
    return 0;
}

// The executive's ongoing board at a 40-therapist centre's size (480 slots) against a small one (12):
//  - the first frame with cards after the board's answer arrives, and peak memory, each run in a
//    fresh process (target: at most 1.5 times the small board's, and at most 8 MiB more);
//  - the main-thread time of a poll that changes one slot, and of one that changes nothing, from
//    the poll's timer to the cards updated, before the frame is drawn (target: medians of 50 at
//    most 2 ms and 0.5 ms), and the card delegates those polls create or destroy (target: none).
// Usage: bench_board_scale [runs]          (default 5 runs of each first frame)
//        bench_board_scale --first-frame N (one run, prints "<ms> <peak kB>")

#include "common/process_stats.h"
#include "lists/fake_apis.h"

#include "core/state/providers.h"
#include "core/time/time_source.h"
#include "global/data/apis/executive_api_provider.h"
#include "global/helper/app_scope.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPointer>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QSet>
#include <QTextStream>
#include <QTimer>
#include <QtQml/QQmlExtensionPlugin>

#include <algorithm>
#include <chrono>

Q_IMPORT_QML_PLUGIN(SolvantaPlugin)

using namespace solvanta;
using namespace std::chrono_literals;

namespace {

constexpr int kCentreSlots = 480;
constexpr int kSmallSlots = 12;
constexpr int kPolls = 50;

// The board in the phone-sized harness window, its answer coming from `api` through the app's own
// repository.
struct Board {
    Board(TimeSource &time, const std::shared_ptr<solvanta::bench::FakeExecutiveApi> &api) : container(&time)
    {
        container.overrideWithValue(executiveApiProvider, std::shared_ptr<IExecutiveApi>(api));
        AppScope::install(&engine, &container);
        engine.addImportPath(QStringLiteral("qrc:/"));
        engine.load(QUrl(QStringLiteral("qrc:/bench/BenchHarness.qml")));
        window = qobject_cast<QQuickWindow *>(engine.rootObjects().first());
        window->setProperty("route", QStringLiteral("ExecutiveOngoingSessionRoute"));
    }

    state::ProviderContainer container;
    QQmlApplicationEngine engine;
    QQuickWindow *window = nullptr;
};

// Delegates are only in the visual tree.
void collectCards(QQuickItem *item, QSet<QQuickItem *> &cards)
{
    for (QQuickItem *child : item->childItems()) {
        if (child->objectName().startsWith(QLatin1String("slotCard_")))
            cards.insert(child);
        collectCards(child, cards);
    }
}

void runEventsFor(std::chrono::milliseconds wait)
{
    QEventLoop loop;
    QTimer::singleShot(wait, &loop, &QEventLoop::quit);
    loop.exec();
}

// One first frame, in this process: from releasing the answer to the first frame with a card on it.
int firstFrame(int slotCount)
{
    SystemTimeSource time;
    auto api = std::make_shared<solvanta::bench::FakeExecutiveApi>(solvanta::bench::slotsJson(slotCount));
    api->gate.open = false;
    Board board(time, api);
    runEventsFor(500ms); // the screen is up and waits for its answer

    QElapsedTimer clock;
    double elapsed = -1;
    QEventLoop shown;
    QObject::connect(board.window, &QQuickWindow::frameSwapped, &shown, [&] {
        QSet<QQuickItem *> cards;
        collectCards(board.window->contentItem(), cards);
        if (!cards.isEmpty() && elapsed < 0) {
            elapsed = double(clock.nsecsElapsed()) / 1e6;
            shown.quit();
        }
    });
    clock.start();
    api->gate.release();
    shown.exec();
    QTextStream(stdout) << elapsed << ' ' << ::bench::peakRssKb() << Qt::endl;
    return 0;
}

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0 : values[values.size() / 2];
}

struct FirstFrames {
    double ms = 0;
    double peakKb = 0;
};

FirstFrames firstFrames(const QString &program, int slotCount, int runs)
{
    QList<double> ms;
    QList<double> kb;
    for (int i = 0; i < runs; ++i) {
        QProcess child;
        child.start(program, {QStringLiteral("--first-frame"), QString::number(slotCount)});
        child.waitForFinished(60000);
        const QList<QByteArray> fields = child.readAllStandardOutput().trimmed().split(' ');
        if (fields.size() == 2) {
            ms << fields[0].toDouble();
            kb << fields[1].toDouble();
        }
    }
    return {median(ms), median(kb)};
}

// Main-thread time of polls at the centre's size, and the delegates they create or destroy.
void polls(QTextStream &out)
{
    ManualTimeSource time(QDateTime(QDate(2025, 1, 5), QTime(10, 30)));
    const QByteArray unchanged = solvanta::bench::slotsJson(kCentreSlots);
    const QByteArray changed = solvanta::bench::slotsJson(kCentreSlots, 1);
    auto api = std::make_shared<solvanta::bench::FakeExecutiveApi>(unchanged);
    Board board(time, api);
    time.advance(1s);
    runEventsFor(500ms);

    QSet<QQuickItem *> cards;
    collectCards(board.window->contentItem(), cards);
    const qsizetype shown = cards.size();
    int destroyed = 0;
    int created = 0;
    for (QQuickItem *card : std::as_const(cards))
        QObject::connect(card, &QObject::destroyed, [&destroyed] { ++destroyed; });

    auto timedPolls = [&](bool changeOne) {
        QList<double> ms;
        for (int i = 0; i < kPolls; ++i) {
            if (changeOne)
                api->setBody(i % 2 == 0 ? changed : unchanged);
            const int fetches = api->fetches;
            QElapsedTimer clock;
            clock.start();
            time.advance(5s);
            QCoreApplication::sendPostedEvents();
            ms << double(clock.nsecsElapsed()) / 1e6;
            if (api->fetches == fetches)
                out << "a poll did not fetch" << Qt::endl;
            runEventsFor(20ms); // the frame is drawn between polls, as it would be
            QSet<QQuickItem *> now;
            collectCards(board.window->contentItem(), now);
            created += int((now - cards).size());
        }
        return median(ms);
    };
    const double oneSlot = timedPolls(true);
    const double nothing = timedPolls(false);
    out << "poll changing one slot of " << kCentreSlots << ": median " << oneSlot << " ms (target <= 2)" << Qt::endl
        << "poll changing nothing: median " << nothing << " ms (target <= 0.5)" << Qt::endl
        << "card delegates over " << 2 * kPolls << " polls (" << shown << " shown): " << created << " created, "
        << destroyed << " destroyed (target: 0)" << Qt::endl;
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    QQuickStyle::setStyle(QStringLiteral("Material"));
    const QStringList args = QGuiApplication::arguments();
    if (args.size() > 2 && args[1] == QLatin1String("--first-frame"))
        return firstFrame(args[2].toInt());
    const int runs = args.size() > 1 ? std::max(1, args[1].toInt()) : 5;

    QTextStream out(stdout);
    const FirstFrames small = firstFrames(args[0], kSmallSlots, runs);
    const FirstFrames centre = firstFrames(args[0], kCentreSlots, runs);
    out << "first frame after the answer, median of " << runs << ": " << kSmallSlots << " slots " << small.ms << " ms, "
        << kCentreSlots << " slots " << centre.ms << " ms, ratio " << centre.ms / small.ms << " (target <= 1.5)"
        << Qt::endl
        << "peak RSS: " << small.peakKb / 1024 << " MiB against " << centre.peakKb / 1024 << " MiB, difference "
        << (centre.peakKb - small.peakKb) / 1024 << " MiB (target <= 8)" << Qt::endl;
    polls(out);
    return 0;
}

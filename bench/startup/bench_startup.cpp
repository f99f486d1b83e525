#include "common/timed_run.h"

#include <QCoreApplication>
#include <QTextStream>

// Process start to the first frame of the app's splash screen and of a bare window, offscreen.
// Usage: bench_startup [runs]   (default 15)
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 15;
    QTextStream out(stdout);
    std::vector<double> appMs, appKb, bareMs, bareKb;
    for (int i = 0; i < runs; ++i) {
        const auto a = bench::timedRun(QStringLiteral(APP_BINARY), {}, QStringLiteral("FIRST_FRAME"));
        const auto b = bench::timedRun(QStringLiteral(BARE_BINARY), {}, QStringLiteral("FIRST_FRAME"));
        appMs.push_back(a.ms);
        appKb.push_back(a.peakKb);
        bareMs.push_back(b.ms);
        bareKb.push_back(b.peakKb);
    }
    const double am = bench::median(appMs), bm = bench::median(bareMs);
    const double ak = bench::median(appKb), bk = bench::median(bareKb);
    out << "runs: " << runs << " (medians, offscreen)\n";
    out << "start to first frame: app " << am << " ms, bare " << bm << " ms, ratio " << am / bm << "\n";
    out << "peak RSS:             app " << ak / 1024 << " MiB, bare " << bk / 1024 << " MiB, ratio " << ak / bk << "\n";
    return 0;
}

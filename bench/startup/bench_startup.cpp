#include "common/timed_run.h"

#include <QCoreApplication>
#include <QTextStream>

#include <algorithm>
#include <vector>

// Process start to the first frame of the app's splash screen and of a bare window, offscreen,
// alternating the two; each figure is the median of the runs, with the spread (lowest to highest).
// Usage: bench_startup [runs] [app binary] [bare binary]   (default 15 runs of this build's pair)
namespace {

struct Figures {
    std::vector<double> ms, exitMs, kb;
    void add(const bench::TimedRun &run)
    {
        ms.push_back(run.ms);
        exitMs.push_back(run.exitMs);
        kb.push_back(run.peakKb);
    }
};

QString spread(std::vector<double> values, double scale = 1)
{
    if (values.empty())
        return {};
    std::sort(values.begin(), values.end());
    return QStringLiteral("%1..%2").arg(values.front() / scale, 0, 'f', 1).arg(values.back() / scale, 0, 'f', 1);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    const int runs = args.size() > 1 ? args[1].toInt() : 15;
    const QString appBinary = args.value(2, QStringLiteral(APP_BINARY));
    const QString bareBinary = args.value(3, QStringLiteral(BARE_BINARY));
    QTextStream out(stdout);
    Figures a;
    Figures b;
    for (int i = 0; i < runs; ++i) {
        a.add(bench::timedRun(appBinary, {}, QStringLiteral("FIRST_FRAME")));
        b.add(bench::timedRun(bareBinary, {}, QStringLiteral("FIRST_FRAME")));
    }
    const double am = bench::median(a.ms);
    const double bm = bench::median(b.ms);
    const double ae = bench::median(a.exitMs);
    const double be = bench::median(b.exitMs);
    const double ak = bench::median(a.kb);
    const double bk = bench::median(b.kb);
    out << "runs: " << runs << " (medians, offscreen; spread lowest..highest)\n";
    out << "start to first frame: app " << am << " ms (" << spread(a.ms) << "), bare " << bm << " ms (" << spread(b.ms)
        << "), ratio " << am / bm << "\n";
    out << "start to exit after it: app " << ae << " ms, bare " << be << " ms, ratio " << ae / be << "\n";
    out << "peak RSS:             app " << ak / 1024 << " MiB (" << spread(a.kb, 1024) << "), bare " << bk / 1024
        << " MiB (" << spread(b.kb, 1024) << "), ratio " << ak / bk << "\n";
    return 0;
}

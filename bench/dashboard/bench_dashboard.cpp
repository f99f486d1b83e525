// The dashboards against the reference service, offscreen:
// - cold start with a stored user to the dashboard's first frame, against a bare Qt Quick window,
//   also without the splash screen's wait (3 s on a coarse timer, measured in the app);
// - idle CPU (process CPU time / wall time) and peak RSS with each dashboard shown and untouched.
// Targets: idle at most 1 % (therapist) and 2 % (executive) of one core; peak RSS at most 1.25x the bare window.
// Usage: bench_dashboard [runs] [idle seconds] [app binary]   (defaults 9, 60 and this build's app)

#include "common/service_process.h"
#include "common/timed_run.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

namespace {

QString appBinary = QStringLiteral(APP_BINARY);

struct Idle {
    double peakKb = 0;
    double cpuPercent = 0;
    int fetches = 0;
    int frames = 0;
};

Idle idleRun(const QStringList &arguments, int seconds)
{
    QProcess process;
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start(appBinary, arguments);
    process.waitForFinished((seconds + 60) * 1000);
    const QString out = QString::fromLocal8Bit(process.readAllStandardOutput());
    const QStringList words = out.mid(out.indexOf(QStringLiteral("IDLE "))).split(u' ');
    // IDLE <kB> kB <cpu> % <n> fetches <n> frames
    Idle idle;
    if (words.size() >= 8) {
        idle.peakKb = words[1].toDouble();
        idle.cpuPercent = words[3].toDouble();
        idle.fetches = words[5].toInt();
        idle.frames = words[7].toInt();
    }
    return idle;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const int runs = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 9;
    const int seconds = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 60;
    if (argc > 3)
        appBinary = QString::fromLocal8Bit(argv[3]);
    QTextStream out(stdout);

    QTemporaryDir dir;
    bench::ServiceProcess service(QStringLiteral(SERVICE_BINARY), dir.path());
    if (!service.start()) {
        out << "cannot start " << service.program() << Qt::endl;
        return 1;
    }
    out << "reference service on " << service.baseUrl() << "; " << runs << " cold starts each (medians), idle "
        << seconds << " s\n";

    std::vector<double> bareMs;
    std::vector<double> bareKb;
    for (int i = 0; i < runs; ++i) {
        const auto bare = bench::timedRun(QStringLiteral(BARE_BINARY), {}, QStringLiteral("FIRST_FRAME"));
        bareMs.push_back(bare.ms);
        bareKb.push_back(bare.peakKb);
    }
    const double bm = bench::median(bareMs);
    const double bk = bench::median(bareKb);
    out << "bare window: first frame " << bm << " ms, peak RSS " << bk / 1024 << " MiB\n";

    for (const QString &role : {QStringLiteral("therapist"), QStringLiteral("executive")}) {
        const QString store = dir.filePath(role);
        if (QProcess::execute(appBinary, {QStringLiteral("seed"), store, role}) != 0) {
            out << "cannot store the " << role << Qt::endl;
            return 1;
        }
        std::vector<double> ms;
        std::vector<double> kb;
        std::vector<double> work;
        for (int i = 0; i < runs; ++i) {
            const auto run = bench::timedRun(appBinary, {QStringLiteral("start"), store, service.baseUrl()},
                                             QStringLiteral("DASHBOARD_FRAME"));
            if (!run.seen) {
                out << role << ": the dashboard never showed" << Qt::endl;
                return 1;
            }
            ms.push_back(run.ms);
            kb.push_back(run.peakKb);
            work.push_back(run.ms - run.extra);
        }
        const double am = bench::median(ms);
        const double ak = bench::median(kb);
        const double aw = bench::median(work);
        const Idle idle =
            idleRun({QStringLiteral("idle"), store, service.baseUrl(), QString::number(seconds)}, seconds);
        out << role << ":\n"
            << "  start to first dashboard frame " << am << " ms; without the splash wait " << aw << " ms (" << aw / bm
            << "x bare)\n"
            << "  peak RSS at that frame " << ak / 1024 << " MiB (" << ak / bk << "x bare)\n"
            << "  idle " << seconds << " s: CPU " << idle.cpuPercent << " % of a core, " << idle.fetches
            << " slot fetches, " << idle.frames << " frames, peak RSS " << idle.peakKb / 1024 << " MiB ("
            << idle.peakKb / bk << "x bare)\n";
        out.flush();
    }
    return 0;
}

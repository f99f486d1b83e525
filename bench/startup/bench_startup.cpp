#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTextStream>

#include <algorithm>
#include <vector>

namespace {
struct Sample {
    double ms;
    double peakKb;
};

// Runs one binary offscreen and times process start to the first frame.
Sample runOnce(const QString &binary)
{
    QProcess process;
    auto env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(env);
    QElapsedTimer timer;
    timer.start();
    process.start(binary, {});
    process.waitForFinished(60000);
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    const QString out = QString::fromLocal8Bit(process.readAllStandardOutput());
    const qsizetype at = out.indexOf(QStringLiteral("FIRST_FRAME "));
    const double kb = at < 0 ? 0 : out.mid(at + 12).section(u' ', 0, 0).toDouble();
    return {ms, kb};
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}
} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 15;
    QTextStream out(stdout);
    std::vector<double> appMs, appKb, bareMs, bareKb;
    for (int i = 0; i < runs; ++i) {
        const Sample a = runOnce(QStringLiteral(APP_BINARY));
        const Sample b = runOnce(QStringLiteral(BARE_BINARY));
        appMs.push_back(a.ms);
        appKb.push_back(a.peakKb);
        bareMs.push_back(b.ms);
        bareKb.push_back(b.peakKb);
    }
    const double am = median(appMs), bm = median(bareMs), ak = median(appKb), bk = median(bareKb);
    out << "runs: " << runs << " (medians, offscreen)\n";
    out << "start to first frame: app " << am << " ms, bare " << bm << " ms, ratio " << am / bm << "\n";
    out << "peak RSS:             app " << ak / 1024 << " MiB, bare " << bk / 1024 << " MiB, ratio " << ak / bk
        << "\n";
    return 0;
}

#pragma once

#include <QElapsedTimer>
#include <QProcess>
#include <QStringList>

#include <algorithm>
#include <vector>

namespace bench {

struct TimedRun {
    double ms = 0;       // process start to its end (it ends right after printing the marker)
    double peakKb = 0;   // the first number after the marker
    double extra = 0;    // the number after "kB", when the run prints one
    bool seen = false;   // the marker was printed
};

// Runs `program` offscreen and reads "<marker> <peak kB> kB [<extra>]" from its output.
inline TimedRun timedRun(const QString &program, const QStringList &arguments, const QString &marker)
{
    QProcess process;
    auto env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(env);
    process.setStandardErrorFile(QProcess::nullDevice());
    QElapsedTimer timer;
    timer.start();
    process.start(program, arguments);
    process.waitForFinished(60000);
    TimedRun run;
    run.ms = double(timer.nsecsElapsed()) / 1e6;
    const QString out = QString::fromLocal8Bit(process.readAllStandardOutput());
    const qsizetype at = out.indexOf(marker + u' ');
    run.seen = at >= 0;
    if (run.seen) {
        const QStringList words = out.mid(at + marker.size() + 1).section(u'\n', 0, 0).split(u' ');
        run.peakKb = words.value(0).toDouble();
        run.extra = words.value(2).toDouble();
    }
    return run;
}

inline double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace bench

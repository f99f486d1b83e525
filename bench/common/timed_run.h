#pragma once

#include <QElapsedTimer>
#include <QProcess>
#include <QStringList>

#include <algorithm>
#include <vector>

namespace bench {

struct TimedRun {
    double ms = 0;     // process start to the marker line's arrival (the frame it reports)
    double exitMs = 0; // process start to its end (it ends right after printing the marker)
    double peakKb = 0; // the first number after the marker
    double extra = 0;  // the number after "kB", when the run prints one
    bool seen = false; // the marker was printed
};

// Runs `program` offscreen and reads "<marker> <peak kB> kB [<extra>]" from its output, timing
// the marker when its line arrives: the process's own teardown after it is not the frame's.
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
    TimedRun run;
    QByteArray out;
    const QByteArray line = marker.toLocal8Bit() + ' ';
    qsizetype at = -1;
    while (timer.elapsed() < 60000) {
        const bool more = process.waitForReadyRead(1000);
        out += process.readAllStandardOutput();
        if (at < 0 && (at = out.indexOf(line)) >= 0 && out.indexOf('\n', at) < 0)
            at = -1; // the line is not complete yet
        if (at >= 0) {
            run.ms = double(timer.nsecsElapsed()) / 1e6;
            break;
        }
        if (!more && process.state() == QProcess::NotRunning)
            break;
    }
    process.waitForFinished(60000);
    run.exitMs = double(timer.nsecsElapsed()) / 1e6;
    out += process.readAllStandardOutput();
    at = out.indexOf(line);
    run.seen = at >= 0;
    if (run.seen) {
        const QStringList words = QString::fromLocal8Bit(out.mid(at + line.size()).split('\n').value(0)).split(u' ');
        run.peakKb = words.value(0).toDouble();
        run.extra = words.value(2).toDouble();
    } else {
        run.ms = run.exitMs;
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

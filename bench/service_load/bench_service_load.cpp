// Load benchmark for solvanta-service: many clients polling one therapist's
// ongoing list over keep-alive connections on loopback, at a compressed rate.
// Starts the service as a child process so its memory is measured alone.

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

#include "common/process_stats.h"
#include "common/service_process.h"

#include <algorithm>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

struct Stats
{
    std::vector<qint64> latenciesUs;
    qint64 served = 0;
    qint64 errors = 0;
    qint64 skippedTicks = 0; // the previous request of that client was still open
};

class PollingClient : public QObject
{
public:
    PollingClient(quint16 port, QByteArray request, int intervalMs, int startDelayMs, Stats& stats,
                  const QElapsedTimer& clock)
        : m_port(port)
        , m_request(std::move(request))
        , m_stats(stats)
        , m_clock(clock)
    {
        connect(&m_socket, &QTcpSocket::readyRead, this, [this] { onReadyRead(); });
        connect(&m_socket, &QTcpSocket::errorOccurred, this, [this] { fail(); });
        m_tick.setInterval(intervalMs);
        m_tick.setTimerType(Qt::PreciseTimer); // coarse timers would bunch the clients into bursts
        connect(&m_tick, &QTimer::timeout, this, [this] { poll(); });
        QTimer::singleShot(startDelayMs, Qt::PreciseTimer, this, [this] {
            m_tick.start();
            poll();
        });
    }

    void stop()
    {
        m_tick.stop();
        m_stopped = true;
    }

private:
    void poll()
    {
        if (m_stopped)
            return;
        if (m_busy) {
            // Still waiting after a whole interval: count it and give up on it.
            if (m_clock.nsecsElapsed() - m_sentAt > kTimeoutNs) {
                fail();
            } else {
                ++m_stats.skippedTicks;
                return;
            }
        }
        if (m_socket.state() != QAbstractSocket::ConnectedState) {
            m_socket.abort();
            m_socket.connectToHost(QHostAddress::LocalHost, m_port);
        }
        m_buffer.clear();
        m_busy = true;
        m_sentAt = m_clock.nsecsElapsed();
        m_socket.write(m_request);
    }

    void onReadyRead()
    {
        m_buffer += m_socket.readAll();
        const qsizetype headerEnd = m_buffer.indexOf("\r\n\r\n");
        if (headerEnd < 0)
            return;
        static const QRegularExpression lengthHeader(u"content-length:\\s*(\\d+)"_s,
                                                     QRegularExpression::CaseInsensitiveOption);
        const QString headers = QString::fromLatin1(m_buffer.left(headerEnd));
        const auto match = lengthHeader.match(headers);
        if (!match.hasMatch()) {
            fail();
            return;
        }
        const qsizetype bodyStart = headerEnd + 4;
        if (m_buffer.size() - bodyStart < match.captured(1).toLongLong())
            return;
        const bool ok = headers.startsWith(u"HTTP/1.1 200"_s)
            && m_buffer.mid(bodyStart).startsWith("{\"AllotSlots\":[{");
        if (!ok) {
            fail();
            return;
        }
        m_stats.latenciesUs.push_back((m_clock.nsecsElapsed() - m_sentAt) / 1000);
        ++m_stats.served;
        m_busy = false;
        if (headers.contains(u"connection: close"_s, Qt::CaseInsensitive))
            m_socket.disconnectFromHost();
    }

    void fail()
    {
        if (!m_busy)
            return; // a keep-alive connection closed between requests reconnects on the next tick
        ++m_stats.errors;
        m_busy = false;
        m_socket.abort();
    }

    static constexpr qint64 kTimeoutNs = 5'000'000'000;

    quint16 m_port;
    QByteArray m_request;
    Stats& m_stats;
    const QElapsedTimer& m_clock;
    QTcpSocket m_socket;
    QTimer m_tick;
    QByteArray m_buffer;
    qint64 m_sentAt = 0;
    bool m_busy = false;
    bool m_stopped = false;
};

qint64 percentile(std::vector<qint64>& sorted, double p)
{
    if (sorted.empty())
        return 0;
    const auto index = std::min(sorted.size() - 1, static_cast<size_t>(p * double(sorted.size())));
    return sorted[index];
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);

    QCommandLineParser parser;
    parser.setApplicationDescription(u"Polls solvanta-service with many clients and reports latency"_s);
    parser.addHelpOption();
    const QCommandLineOption clientsOption(u"clients"_s, u"Concurrent clients (1-1000)."_s, u"n"_s, u"200"_s);
    const QCommandLineOption intervalOption(u"interval-ms"_s, u"Poll interval per client; 5000 is the app's rate."_s,
                                            u"ms"_s, u"500"_s);
    const QCommandLineOption durationOption(u"duration"_s, u"Seconds to run (10-600)."_s, u"s"_s, u"60"_s);
    const QCommandLineOption serviceOption(u"service"_s, u"Path of solvanta-service."_s, u"path"_s,
                                           QStringLiteral(SOLVANTA_SERVICE_EXECUTABLE));
    parser.addOptions({clientsOption, intervalOption, durationOption, serviceOption});
    parser.process(app);
    const int clients = std::clamp(parser.value(clientsOption).toInt(), 1, 1000);
    const int intervalMs = std::clamp(parser.value(intervalOption).toInt(), 50, 60000);
    const int durationS = std::clamp(parser.value(durationOption).toInt(), 10, 600);

    QTemporaryDir dir;
    bench::ServiceProcess service(parser.value(serviceOption), dir.path());
    if (!service.start()) {
        out << "cannot start " << service.program() << " or it did not report its port" << Qt::endl;
        return 1;
    }
    const quint16 port = service.port();
    const qint64 pid = service.pid();

    const QString date = QDate::currentDate().toString(u"MM/dd/yyyy"_s);
    out << "solvanta-service pid " << pid << " on port " << port << "; " << clients << " clients, one poll each "
        << intervalMs << " ms, " << durationS << " s" << Qt::endl;

    Stats stats;
    stats.latenciesUs.reserve(size_t(clients) * size_t(durationS) * 1000 / size_t(intervalMs) + 1000);
    QElapsedTimer clock;
    clock.start();
    std::vector<std::unique_ptr<PollingClient>> pollers;
    for (int i = 0; i < clients; ++i) {
        const QByteArray request = "GET /Api/MApp_ServicesApi/GetAllotedSlotDetails/?User_Id=S" + QByteArray::number(1 + i % 5)
            + "&Session_Status=A&Session_Date=" + date.toLatin1() + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
        pollers.push_back(std::make_unique<PollingClient>(port, request, intervalMs, i * intervalMs / clients, stats, clock));
    }

    QTimer progress;
    progress.setInterval(10000);
    QObject::connect(&progress, &QTimer::timeout, [&] {
        out << "  " << clock.elapsed() / 1000 << " s: " << stats.served << " served, " << stats.errors << " errors"
            << Qt::endl;
    });
    progress.start();
    QTimer::singleShot(durationS * 1000, &app, [&] {
        for (auto& poller : pollers)
            poller->stop();
        // Let the last answers arrive.
        QTimer::singleShot(1000, &app, &QCoreApplication::quit);
    });
    QCoreApplication::exec();

    const double seconds = double(clock.elapsed()) / 1000.0;
    const qint64 peakKb = bench::statusKb("VmHWM:", pid);
    const qint64 rssKb = bench::statusKb("VmRSS:", pid);

    std::sort(stats.latenciesUs.begin(), stats.latenciesUs.end());
    out << "requests served: " << stats.served << " (" << QString::number(double(stats.served) / seconds, 'f', 1)
        << " per second)" << Qt::endl
        << "errors: " << stats.errors << ", skipped polls (previous still open): " << stats.skippedTicks << Qt::endl
        << "latency p50: " << QString::number(double(percentile(stats.latenciesUs, 0.50)) / 1000.0, 'f', 2) << " ms, p90: "
        << QString::number(double(percentile(stats.latenciesUs, 0.90)) / 1000.0, 'f', 2) << " ms, p99: "
        << QString::number(double(percentile(stats.latenciesUs, 0.99)) / 1000.0, 'f', 2) << " ms, max: "
        << QString::number(stats.latenciesUs.empty() ? 0.0 : double(stats.latenciesUs.back()) / 1000.0, 'f', 2) << " ms"
        << Qt::endl
        << "service peak RSS: " << QString::number(double(peakKb) / 1024.0, 'f', 1) << " MiB (RSS at end "
        << QString::number(double(rssKb) / 1024.0, 'f', 1) << " MiB)" << Qt::endl;
    return stats.errors == 0 ? 0 : 1;
}

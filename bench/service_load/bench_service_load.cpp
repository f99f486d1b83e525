// Load benchmark for solvanta-service: many clients polling one therapist's
// ongoing list over keep-alive connections on loopback, at a compressed rate,
// optionally while a storm of wrong sign-ins runs (--wrong-signins N). With
// --centre-size N the service plays a centre of N therapists (12 sessions each)
// and --executives E of the clients poll its all-therapist board while the rest
// poll the therapists' own lists, spread over the N therapists. With
// --hostile N it instead sends N hostile requests and reports the service's
// resident memory before and after. With --actions N, N executives cancel and
// resume sessions of tomorrow meanwhile. Starts the service as a child process so
// its memory is measured alone, or (--port) loads one already running, such as
// instances behind a balancer, one of which --kill-pid/--kill-at can kill mid-run. Clients connect from addresses
// spread over 127.0.0.0/8, as separate machines would, so the per-peer caps do not merge them.
// Every staff member the clients act for signs in once before the run, and their clients share
// the token; --open-protocol instead starts the service with that option and sends no tokens.

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

#include "common/process_stats.h"
#include "common/service_process.h"
#include "service_load/abusive_clients.h"
#include "service_load/action_clients.h"
#include "service_load/sign_ins.h"

#include <QRandomGenerator>

#include <algorithm>
#include <csignal>
#include <functional>
#include <map>
#include <memory>
#include <unistd.h>
#include <vector>

using namespace Qt::StringLiterals;

using bench::HostileClient;
using bench::SignInStorm;
using bench::takeAnswer;

namespace {

struct Stats {
    std::vector<qint64> latenciesUs;
    qint64 served = 0;
    qint64 errors = 0;
    qint64 skippedTicks = 0; // the previous request of that client was still open
};

class PollingClient : public QObject
{
public:
    PollingClient(quint16 port, const QHostAddress &from, QByteArray request, int intervalMs, int startDelayMs,
                  Stats &stats, const QElapsedTimer &clock)
        : m_port(port),
          m_from(from),
          m_request(std::move(request)),
          m_stats(stats),
          m_clock(clock)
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
            m_socket.bind(m_from, 0);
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
        const bool ok =
            headers.startsWith(u"HTTP/1.1 200"_s) && m_buffer.mid(bodyStart).startsWith("{\"AllotSlots\":[{");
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
    QHostAddress m_from;
    QByteArray m_request;
    Stats &m_stats;
    const QElapsedTimer &m_clock;
    QTcpSocket m_socket;
    QTimer m_tick;
    QByteArray m_buffer;
    qint64 m_sentAt = 0;
    bool m_busy = false;
    bool m_stopped = false;
};

QString statusCounts(const std::map<int, qint64> &counts)
{
    QStringList parts;
    for (const auto &[status, count] : counts)
        parts << (status == -1      ? u"closed"_s
                      : status == 0 ? u"no answer in 3 s"_s
                                    : QString::number(status)) +
                u": "_s + QString::number(count);
    return parts.join(u", "_s);
}

// A loopback address of its own for each client of a block (127.0.0.0/8 is all loopback).
QHostAddress loopbackPeer(int block, int index)
{
    return QHostAddress(u"127.%1.%2.%3"_s.arg(block).arg(index / 250).arg(1 + index % 250));
}

qint64 percentile(std::vector<qint64> &sorted, double p)
{
    if (sorted.empty())
        return 0;
    const auto index = std::min(sorted.size() - 1, static_cast<size_t>(p * double(sorted.size())));
    return sorted[index];
}

struct Options {
    int clients = 200;
    int executives = 0;
    int centreSize = 0;
    int intervalMs = 500;
    int durationS = 60;
    int stormClients = 0;
    qint64 hostile = 0;
    QString service;
    quint16 port = 0; // a running service; 0 starts one
    int actions = 0;
    qint64 killPid = 0;
    int killAtS = 0;
    bool openProtocol = false;
};

Options parseOptions(const QCoreApplication &app)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(u"Polls solvanta-service with many clients and reports latency"_s);
    parser.addHelpOption();
    const QCommandLineOption clientsOption(u"clients"_s, u"Concurrent clients (1-1000)."_s, u"n"_s, u"200"_s);
    const QCommandLineOption centreOption(u"centre-size"_s, u"Therapists of the centre the service plays (0-200)."_s,
                                          u"n"_s, u"0"_s);
    const QCommandLineOption executivesOption(
        u"executives"_s, u"Clients that poll the all-therapist board instead (0-200)."_s, u"n"_s, u"0"_s);
    const QCommandLineOption intervalOption(u"interval-ms"_s, u"Poll interval per client; 5000 is the app's rate."_s,
                                            u"ms"_s, u"500"_s);
    const QCommandLineOption durationOption(u"duration"_s, u"Seconds to run (10-600)."_s, u"s"_s, u"60"_s);
    const QCommandLineOption serviceOption(u"service"_s, u"Path of solvanta-service."_s, u"path"_s,
                                           QStringLiteral(SOLVANTA_SERVICE_EXECUTABLE));
    const QCommandLineOption stormOption(u"wrong-signins"_s, u"Wrong sign-ins kept running meanwhile (0-200)."_s,
                                         u"n"_s, u"0"_s);
    const QCommandLineOption hostileOption(u"hostile"_s, u"Send this many hostile requests and report memory."_s,
                                           u"n"_s, u"0"_s);
    const QCommandLineOption portOption(u"port"_s, u"Load the service already on this loopback port."_s, u"port"_s);
    const QCommandLineOption actionsOption(
        u"actions"_s, u"Executives cancelling and resuming tomorrow's sessions, one action an interval (0-200)."_s,
        u"n"_s, u"0"_s);
    const QCommandLineOption killPidOption(u"kill-pid"_s, u"A process to kill (SIGKILL) during the run."_s, u"pid"_s);
    const QCommandLineOption killAtOption(u"kill-at"_s, u"Seconds into the run to kill it."_s, u"s"_s, u"0"_s);
    const QCommandLineOption openProtocolOption(
        u"open-protocol"_s, u"Send no tokens (and start the service with --open-protocol), for comparison."_s);
    parser.addOptions({clientsOption, centreOption, executivesOption, intervalOption, durationOption, serviceOption,
                       stormOption, hostileOption, portOption, actionsOption, killPidOption, killAtOption,
                       openProtocolOption});
    parser.process(app);
    Options options;
    options.stormClients = std::clamp(parser.value(stormOption).toInt(), 0, 200);
    options.hostile = std::clamp<qint64>(parser.value(hostileOption).toLongLong(), 0, 1000000);
    options.clients = std::clamp(parser.value(clientsOption).toInt(), 1, 1000);
    options.centreSize = std::clamp(parser.value(centreOption).toInt(), 0, 200);
    options.executives = std::clamp(parser.value(executivesOption).toInt(), 0, 200);
    options.intervalMs = std::clamp(parser.value(intervalOption).toInt(), 50, 60000);
    options.durationS = std::clamp(parser.value(durationOption).toInt(), 10, 600);
    options.service = parser.value(serviceOption);
    options.port = quint16(std::clamp(parser.value(portOption).toInt(), 0, 65535));
    options.actions = std::clamp(parser.value(actionsOption).toInt(), 0, 200);
    options.killPid = parser.value(killPidOption).toLongLong();
    options.killAtS = std::clamp(parser.value(killAtOption).toInt(), 0, 600);
    options.openProtocol = parser.isSet(openProtocolOption);
    return options;
}

// CPU time another process has used, in seconds (its /proc stat's user and system ticks); -1 when unreadable.
double cpuSecondsOf(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (pid <= 0 || !stat.open(QIODevice::ReadOnly))
        return -1;
    // The fields after the command's closing parenthesis: state is the first, utime the 12th, stime the 13th.
    const QByteArray line = stat.readAll();
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 13)
        return -1;
    return double(fields.at(11).toLongLong() + fields.at(12).toLongLong()) / double(sysconf(_SC_CLK_TCK));
}

QString mebibytes(qint64 kb)
{
    return QString::number(double(kb) / 1024.0, 'f', 1);
}

QString milliseconds(qint64 us)
{
    return QString::number(double(us) / 1000.0, 'f', 2);
}

// Sends hostile requests and reports what they leave behind in the service's memory.
int runHostile(QTextStream &out, quint16 port, qint64 pid, qint64 hostile)
{
    // Warm up first, so what is measured is what hostile traffic leaves behind.
    QTimer::singleShot(1000, QCoreApplication::instance(), &QCoreApplication::quit);
    QCoreApplication::exec();
    const qint64 beforeKb = bench::statusKb("VmRSS:", pid);
    qint64 remaining = hostile;
    std::map<int, qint64> outcomes;
    int idle = 0;
    constexpr int kParallel = 24;
    std::vector<std::unique_ptr<HostileClient>> hostileClients;
    hostileClients.reserve(kParallel);
    QElapsedTimer hostileClock;
    hostileClock.start();
    for (int i = 0; i < kParallel; ++i) {
        hostileClients.push_back(std::make_unique<HostileClient>(port, loopbackPeer(3, i), remaining, outcomes, [&] {
            if (++idle == kParallel) // let the service settle
                QTimer::singleShot(2000, QCoreApplication::instance(), &QCoreApplication::quit);
        }));
    }
    QCoreApplication::exec();
    const qint64 afterKb = bench::statusKb("VmRSS:", pid);
    out << hostile << " hostile requests in " << QString::number(double(hostileClock.elapsed()) / 1000.0, 'f', 1)
        << " s; outcomes: " << statusCounts(outcomes) << Qt::endl
        << "service VmRSS before: " << mebibytes(beforeKb) << " MiB, after: " << mebibytes(afterKb) << " MiB"
        << Qt::endl;
    // The service must still serve, a signed-in executive at least.
    const QByteArray token = bench::SignIns(port, {}).byPassword(u"meera"_s, u"Meera@123"_s, u"E"_s);
    QTcpSocket probe;
    probe.connectToHost(QHostAddress::LocalHost, port);
    probe.waitForConnected(3000);
    probe.write("GET /Api/MApp_ServicesApi/GetAllReasons HTTP/1.1\r\nHost: 127.0.0.1\r\nAuthorization: Bearer " +
                token + "\r\n\r\n");
    QByteArray answer;
    int status = -1;
    while ((status = takeAnswer(answer)) < 0 && probe.waitForReadyRead(3000))
        answer += probe.readAll();
    const bool serving = status == 200;
    out << "service still answers: " << (serving ? "yes" : "no") << Qt::endl;
    return serving ? 0 : 1;
}

// The staff a client acts for: the first `executives` clients are the demo's two executives in
// turn, polling the all-therapist board; the rest are therapists polling their own lists,
// spread over the centre's therapists: the demo's five are S1 to S5, a sized centre adds T006
// onwards. Against a running service (--port) the added ones cannot sign in (their codes go to
// that service's console), so the clients spread over the demo's five.
QString staffOf(const Options &options, int client)
{
    if (client < options.executives)
        return client % 2 == 0 ? u"S7"_s : u"S8"_s;
    const int therapists = options.port != 0 ? 5 : std::max(options.centreSize, 5);
    const int number = 1 + (client - options.executives) % therapists;
    return number <= 5 ? u"S%1"_s.arg(number) : u"T%1"_s.arg(number, 3, 10, QChar(u'0'));
}

QByteArray pollRequest(const Options &options, int client, const QByteArray &token)
{
    const QByteArray date = QDate::currentDate().toString(u"MM/dd/yyyy"_s).toLatin1();
    const QByteArray api = "GET /Api/MApp_ServicesApi/";
    const QByteArray end = " HTTP/1.1\r\nHost: 127.0.0.1\r\n" +
        (token.isEmpty() ? QByteArray() : "Authorization: Bearer " + token + "\r\n") + "\r\n";
    if (client < options.executives)
        return api + "GetAllotedSlotDetailsForAllTherapist/?Session_Status=A&Session_Date=" + date + end;
    return api + "GetAllotedSlotDetails/?User_Id=" + staffOf(options, client).toLatin1() +
        "&Session_Status=A&Session_Date=" + date + end;
}

// One sign-in per staff member the clients act for, before anything is timed.
QHash<QString, QByteArray> signInStaff(const Options &options, quint16 port,
                                       const std::function<QString(const QString &)> &codeOf)
{
    struct Demo {
        const char *code, *userName, *password, *type;
    };
    static constexpr Demo kDemo[] = {
        {"S1", "anita", "Anita@123", "T"}, {"S2", "rahul", "Rahul@123", "T"}, {"S3", "priya", "Priya@123", "T"},
        {"S4", "karan", "Karan@123", "T"}, {"S5", "divya", "Divya@123", "T"}, {"S7", "meera", "Meera@123", "E"},
        {"S8", "arjun", "Arjun@123", "E"},
    };
    bench::SignIns signIns(port, codeOf);
    QHash<QString, QByteArray> tokens;
    for (const Demo &demo : kDemo) {
        tokens.insert(
            QLatin1String(demo.code),
            signIns.byPassword(QLatin1String(demo.userName), QLatin1String(demo.password), QLatin1String(demo.type)));
    }
    for (int client = 0; client < options.executives + options.clients; ++client) {
        const QString staff = staffOf(options, client);
        if (!tokens.contains(staff)) // T006 is 9700000006, and so on
            tokens.insert(staff, signIns.byCode(u"97%1"_s.arg(staff.mid(1).toInt(), 8, 10, QChar(u'0'))));
    }
    return tokens;
}

void report(QTextStream &out, Stats &stats, bench::ActionStats &actions, const Options &options,
            const std::map<int, qint64> &stormStatuses, double seconds, qint64 pid, double cpuSeconds)
{
    const qint64 peakKb = bench::statusKb("VmHWM:", pid);
    const qint64 rssKb = bench::statusKb("VmRSS:", pid);
    std::sort(stats.latenciesUs.begin(), stats.latenciesUs.end());
    std::sort(actions.latenciesUs.begin(), actions.latenciesUs.end());
    if (options.actions > 0) {
        out << "actions: " << actions.accepted << " accepted, " << actions.refused << " refused, " << actions.failed
            << " failed; p99 " << milliseconds(percentile(actions.latenciesUs, 0.99)) << " ms" << Qt::endl;
    }
    out << "requests served: " << stats.served << " (" << QString::number(double(stats.served) / seconds, 'f', 1)
        << " per second)" << Qt::endl
        << "errors: " << stats.errors << ", skipped polls (previous still open): " << stats.skippedTicks << Qt::endl
        << "latency p50: " << milliseconds(percentile(stats.latenciesUs, 0.50))
        << " ms, p90: " << milliseconds(percentile(stats.latenciesUs, 0.90))
        << " ms, p99: " << milliseconds(percentile(stats.latenciesUs, 0.99))
        << " ms, max: " << milliseconds(stats.latenciesUs.empty() ? 0 : stats.latenciesUs.back()) << " ms" << Qt::endl
        << (options.stormClients > 0 ? u"wrong sign-ins (%1 clients), answers: %2\n"_s.arg(options.stormClients)
                                           .arg(statusCounts(stormStatuses))
                                     : QString());
    if (pid > 0) {
        out << "service peak RSS: " << mebibytes(peakKb) << " MiB (RSS at end " << mebibytes(rssKb) << " MiB)"
            << Qt::endl;
        // What the service itself spent, which other load on the machine delays but does not add to.
        if (cpuSeconds >= 0 && stats.served > 0)
            out << "service CPU: " << QString::number(cpuSeconds, 'f', 2) << " s, "
                << QString::number(cpuSeconds * 1000.0 / double(stats.served + actions.accepted), 'f', 3)
                << " ms per request" << Qt::endl;
    }
}

int runPolling(QTextStream &out, const Options &options, quint16 port, qint64 pid,
               const std::function<QString(const QString &)> &codeOf)
{
    const int clients = options.executives + options.clients;
    QHash<QString, QByteArray> tokens;
    if (!options.openProtocol) {
        tokens = signInStaff(options, port, codeOf);
        const auto missing =
            std::count_if(tokens.cbegin(), tokens.cend(), [](const QByteArray &t) { return t.isEmpty(); });
        out << tokens.size() << " staff signed in before the run" << Qt::endl;
        if (missing > 0) {
            out << missing << " of them could not sign in" << Qt::endl;
            return 1;
        }
    }
    out << "solvanta-service pid " << pid << " on port " << port << "; " << clients << " clients ("
        << options.executives << " on the all-therapist board), one poll each " << options.intervalMs << " ms, "
        << options.durationS << " s" << Qt::endl;

    const double cpuAtStart = cpuSecondsOf(pid);
    Stats stats;
    stats.latenciesUs.reserve(size_t(clients) * size_t(options.durationS) * 1000 / size_t(options.intervalMs) + 1000);
    QElapsedTimer clock;
    clock.start();
    std::vector<std::unique_ptr<PollingClient>> pollers;
    pollers.reserve(size_t(clients));
    // Each client polls at its own moment of the interval, as people who opened the app at
    // different times do (seeded, so runs compare).
    QRandomGenerator phases(2026);
    for (int i = 0; i < clients; ++i) {
        // Executives and therapists from their own machines.
        const QHostAddress from = i < options.executives ? loopbackPeer(4, i) : loopbackPeer(1, i);
        pollers.push_back(
            std::make_unique<PollingClient>(port, from, pollRequest(options, i, tokens.value(staffOf(options, i))),
                                            options.intervalMs, phases.bounded(options.intervalMs), stats, clock));
    }
    std::map<int, qint64> stormStatuses;
    std::vector<std::unique_ptr<SignInStorm>> storm;
    storm.reserve(size_t(options.stormClients));
    for (int i = 0; i < options.stormClients; ++i)
        storm.push_back(std::make_unique<SignInStorm>(port, loopbackPeer(2, i), i, stormStatuses));

    QTimer progress;
    progress.setInterval(10000);
    QObject::connect(&progress, &QTimer::timeout, [&] {
        out << "  " << clock.elapsed() / 1000 << " s: " << stats.served << " served, " << stats.errors << " errors"
            << Qt::endl;
    });
    progress.start();

    bench::ActionStats actionStats;
    std::vector<std::unique_ptr<bench::ActionClient>> actors;
    if (options.actions > 0) {
        const QByteArray meera = tokens.value(u"S7"_s);
        const QList<qint64> waiting = bench::tomorrowsWaitingSlots(port, meera);
        const qsizetype share = waiting.size() / options.actions;
        for (int i = 0; i < options.actions && share > 0; ++i)
            actors.push_back(
                std::make_unique<bench::ActionClient>(port, meera, waiting.mid(i * share, share), options.intervalMs,
                                                      phases.bounded(options.intervalMs), actionStats, clock));
        out << actors.size() << " executives acting on " << waiting.size() << " of tomorrow's sessions" << Qt::endl;
    }
    if (options.killPid > 0 && options.killAtS > 0) {
        QTimer::singleShot(options.killAtS * 1000, QCoreApplication::instance(), [&] {
            out << "  " << clock.elapsed() / 1000 << " s: SIGKILL to " << options.killPid << Qt::endl;
            ::kill(pid_t(options.killPid), SIGKILL);
        });
    }
    QTimer::singleShot(options.durationS * 1000, QCoreApplication::instance(), [&] {
        for (auto &actor : actors)
            actor->stop();
        for (auto &poller : pollers)
            poller->stop();
        for (auto &client : storm)
            client->stop();
        // Let the last answers arrive.
        QTimer::singleShot(1000, QCoreApplication::instance(), &QCoreApplication::quit);
    });
    QCoreApplication::exec();
    report(out, stats, actionStats, options, stormStatuses, double(clock.elapsed()) / 1000.0, pid,
           cpuAtStart < 0 ? -1 : cpuSecondsOf(pid) - cpuAtStart);
    return stats.errors == 0 && actionStats.failed == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    const Options options = parseOptions(app);

    if (options.port != 0)
        return runPolling(out, options, options.port, 0, [](const QString &) { return QString(); });
    QTemporaryDir dir;
    QStringList serviceOptions;
    if (options.centreSize > 0)
        serviceOptions << u"--centre-size"_s << QString::number(options.centreSize);
    if (options.openProtocol)
        serviceOptions << u"--open-protocol"_s;
    bench::ServiceProcess service(options.service, dir.path(), serviceOptions);
    if (!service.start()) {
        out << "cannot start " << service.program() << " or it did not report its port" << Qt::endl;
        return 1;
    }
    if (options.hostile > 0)
        return runHostile(out, service.port(), service.pid(), options.hostile);
    return runPolling(out, options, service.port(), service.pid(),
                      [&service](const QString &mobile) { return service.lastOtp(mobile); });
}

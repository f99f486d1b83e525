/*
 * Decides reachability by opening TCP connections to the configured endpoints, one round at a
 * time. checkOnce runs a single round; a shared Round settles it exactly once. listen keeps
 * listeners in a map. The first listener starts a round at once and a periodic recheck. Removing
 * the last listener cancels the recheck and bumps the period, so results of rounds still in flight
 * are dropped. m_alive lets subscription handles released after destruction do nothing.
 */
#include "global/pod/connectivity_checker.h"

#include "utils/constants/durations.h"

#include <QHostAddress>
#include <QPointer>
#include <QTcpSocket>
#include <QTimer>

namespace solvanta {

QString toString(ConnectivityStatus status)
{
    return status == ConnectivityStatus::Connected ? QStringLiteral("InternetConnectionStatus.connected")
                                                   : QStringLiteral("InternetConnectionStatus.disconnected");
}

ConnectivityChecker::ConnectivityChecker(QList<ProbeEndpoint> endpoints, TimeSource &time, QObject *parent)
    : QObject(parent),
      m_endpoints(std::move(endpoints)),
      m_time(time)
{}

// Clearing the shared flag first makes any Subscription released after this point skip unlisten on
// a destroyed object.
ConnectivityChecker::~ConnectivityChecker()
{
    *m_alive = false;
    m_recheck.cancel();
}

QList<ProbeEndpoint> ConnectivityChecker::parseEndpoints(const QString &text)
{
    QList<ProbeEndpoint> out;
    for (QString entry : text.split(u',', Qt::SkipEmptyParts)) {
        entry = entry.trimmed();
        // The last colon splits host from port. So an unbracketed "::1:80" gives host "::1" and
        // port 80. An entry with no colon, or one at position 0 (":80"), is dropped.
        const qsizetype colon = entry.lastIndexOf(u':');
        if (colon <= 0)
            continue;
        QString host = entry.left(colon);
        // Brackets are stripped only when both are present: "[::1]:8787" gives host "::1", port
        // 8787.
        if (host.startsWith(u'[') && host.endsWith(u']'))
            host = host.mid(1, host.size() - 2);
        bool ok = false;
        const uint port = entry.mid(colon + 1).toUInt(&ok);
        if (!ok || port == 0 || port > 65535 || host.isEmpty())
            continue;
        out.append({host, quint16(port)});
    }
    return out;
}

void ConnectivityChecker::checkOnce(StatusHandler onStatus, const ErrorHandler &onError)
{
    if (m_endpoints.isEmpty()) {
        // Even with no endpoints the error goes through a zero-delay timer, so the caller never
        // hears back during this call.
        QTimer::singleShot(0, this, [onError] { onError(QStringLiteral("no probe endpoints are configured")); });
        return;
    }
    // Shared by every socket callback and timer of one round. done keeps onStatus to a single
    // call. pending counts the endpoints that have not yet failed.
    struct Round {
        int pending = 0;
        bool done = false;
        StatusHandler onStatus;
        std::vector<QPointer<QTcpSocket>> sockets;
        std::vector<TimerHandle> timers;

        void finish(ConnectivityStatus status)
        {
            if (done)
                return;
            done = true;
            for (auto &timer : timers)
                timer.cancel();
            for (auto &socket : sockets) {
                if (socket) {
                    // Sockets are aborted and deleted later rather than at once, since finish can
                    // run inside one of their own signal handlers.
                    socket->abort();
                    socket->deleteLater();
                }
            }
            onStatus(status);
        }
        void failedOne()
        {
            // With three endpoints, one error and two time-outs take pending from 3 to 0, giving
            // Disconnected. A single connected signal before that gives Connected instead.
            if (--pending == 0)
                finish(ConnectivityStatus::Disconnected);
        }
    };
    auto round = std::make_shared<Round>();
    round->pending = int(m_endpoints.size());
    round->onStatus = std::move(onStatus);
    for (const ProbeEndpoint &endpoint : std::as_const(m_endpoints)) {
        auto *socket = new QTcpSocket(this);
        round->sockets.emplace_back(socket);
        // A per-socket flag, so an error and a time-out on the same endpoint count it only once. A
        // connected signal that arrives after the endpoint failed is ignored.
        auto failed = std::make_shared<bool>(false);
        auto fail = [round, failed] {
            if (std::exchange(*failed, true))
                return;
            round->failedOne();
        };
        connect(socket, &QTcpSocket::connected, this, [round, failed] {
            if (!*failed)
                round->finish(ConnectivityStatus::Connected);
        });
        connect(socket, &QTcpSocket::errorOccurred, this, fail);
        // A connect still pending after the probe time-out counts as failed, even if it lands later.
        round->timers.push_back(
            m_time.singleShot(Durations::probeTimeout, [fail, guard = QPointer<QTcpSocket>(socket)] {
                fail();
                // finish may already have deleted the socket, hence the QPointer check before
                // aborting.
                if (guard)
                    guard->abort();
            }));
        socket->connectToHost(endpoint.host, endpoint.port);
    }
}

ConnectivityChecker::Subscription ConnectivityChecker::listen(StatusHandler onStatus, ErrorHandler onError)
{
    // Ids only grow, so an old handle can never remove a newer listener.
    const quint64 id = m_nextId++;
    m_listeners[id] = {std::move(onStatus), std::move(onError)};
    if (m_listeners.size() == 1) {
        ++m_period;
        checkForListeners();
        m_recheck = m_time.periodic(Durations::connectivityRecheck, [this] { checkForListeners(); });
    }
    std::weak_ptr<bool> alive = m_alive;
    // The handle owns a null pointer with a custom deleter. Releasing its last copy unlistens,
    // unless the checker is already gone.
    return {nullptr, [this, alive, id](void *) {
                if (auto living = alive.lock(); living && *living)
                    unlisten(id);
            }};
}

void ConnectivityChecker::unlisten(quint64 id)
{
    m_listeners.erase(id);
    if (m_listeners.empty()) {
        m_recheck.cancel();
        // A new period makes current() false for rounds started before, so their late answers
        // reach no one.
        ++m_period;
    }
}

void ConnectivityChecker::checkForListeners()
{
    const quint64 period = m_period;
    auto current = [this, period, alive = std::weak_ptr<bool>(m_alive)] {
        auto living = alive.lock();
        return living && *living && m_period == period;
    };
    checkOnce(
        [this, current](ConnectivityStatus status) {
            if (current())
                finishRound([status](const Listener &listener) { listener.onStatus(status); });
        },
        [this, current](const QString &error) {
            if (current())
                finishRound([&error](const Listener &listener) { listener.onError(error); });
        });
}

void ConnectivityChecker::finishRound(const std::function<void(const Listener &)> &tell)
{
    // A copy, because a listener's handler may release its subscription and erase itself from the
    // map mid-loop.
    const auto listeners = m_listeners;
    for (const auto &[id, listener] : listeners)
        tell(listener);
    Q_EMIT roundFinished();
}

} // namespace solvanta

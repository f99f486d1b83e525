#pragma once

#include <QList>
#include <QObject>
#include <QString>

#include <chrono>
#include <functional>
#include <map>
#include <memory>

#include "core/time/time_source.h"

namespace solvanta {

enum class ConnectivityStatus { Connected, Disconnected };

QString toString(ConnectivityStatus status);

struct ProbeEndpoint {
    QString host;
    quint16 port = 0;
    friend bool operator==(const ProbeEndpoint &, const ProbeEndpoint &) = default;
};

// Finds out whether the internet is reachable by TCP connects to a few endpoints: connected
// when any of them accepts within the probe time-out. While listened to, it checks at once and
// then every recheck period.
class ConnectivityChecker : public QObject
{
    Q_OBJECT
public:
    using StatusHandler = std::function<void(ConnectivityStatus)>;
    using ErrorHandler = std::function<void(const QString &)>;
    // Listening lasts as long as this handle.
    using Subscription = std::shared_ptr<void>;

    ConnectivityChecker(QList<ProbeEndpoint> endpoints, TimeSource &time, QObject *parent = nullptr);
    ~ConnectivityChecker() override;

    // "host:port,host:port"; IPv6 hosts in brackets ("[::1]:8787"). Malformed entries are skipped.
    static QList<ProbeEndpoint> parseEndpoints(const QString &text);

    [[nodiscard]] const QList<ProbeEndpoint> &endpoints() const { return m_endpoints; }
    [[nodiscard]] int listenerCount() const { return int(m_listeners.size()); }

    // One round of probes; the answer always arrives later, never during this call.
    void checkOnce(StatusHandler onStatus, const ErrorHandler &onError);
    [[nodiscard]] Subscription listen(StatusHandler onStatus, ErrorHandler onError);

Q_SIGNALS:
    // A round for the listeners ended (whether or not the status changed).
    void roundFinished();

private:
    struct Listener {
        StatusHandler onStatus;
        ErrorHandler onError;
    };
    void unlisten(quint64 id);
    void checkForListeners();
    // Hands a round's result to every listener (a listener may leave meanwhile), then ends the round.
    void finishRound(const std::function<void(const Listener &)> &tell);

    QList<ProbeEndpoint> m_endpoints;
    TimeSource &m_time;
    std::map<quint64, Listener> m_listeners;
    quint64 m_nextId = 1;
    // Rounds of an earlier listening period are dropped.
    quint64 m_period = 0;
    TimerHandle m_recheck;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace solvanta

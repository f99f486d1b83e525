#pragma once

#include "endpoints.h"
#include "http_connection.h"

#include <QHash>
#include <QHostAddress>
#include <QObject>
#include <QSet>
#include <QTcpServer>
#include <QTimer>

#include <functional>

namespace solvanta::service {

struct FrontLimits {
    // Past these a new connection is answered 503 and closed at once. A 40-therapist centre's
    // 520 polling devices fit, below the usual limit of 1024 descriptors a process may hold.
    int maxConnections = 900;
    int maxConnectionsPerPeer = 32;
    ConnectionLimits connection;
};

// HTTP side of the service: accepts connections within the caps, frames
// requests strictly (HttpRequestParser), hands each to the endpoints and logs
// one line per request. Request deadlines run on the service's clock and are
// checked once a second.
class HttpFront : public QObject
{
    Q_OBJECT

public:
    static constexpr qint64 kMaxBodyBytes = HttpRequestParser::kMaxBodyBytes;

    using Handler = std::function<void(const ApiRequest &, std::function<void(const ApiReply &)>)>;

    HttpFront(Handler handler, FrontLimits limits, std::function<QDateTime()> now, QObject *parent = nullptr);
    ~HttpFront() override;

    bool listenOn(const QHostAddress &address, quint16 port);
    [[nodiscard]] quint16 port() const { return m_server.serverPort(); }
    [[nodiscard]] int connectionCount() const { return int(m_connections.size()); }
    void checkDeadlines();

    // The request as the endpoints see it: the path decoded, the query as sent.
    static ApiRequest toApiRequest(const HttpRequest &request, const QString &peer);

private:
    void acceptPending();
    void handle(const HttpRequest &request, const QHostAddress &peer, std::function<void(const HttpAnswer &)> answer);

    Handler m_handler;
    FrontLimits m_limits;
    std::function<QDateTime()> m_now;
    QTcpServer m_server;
    QTimer m_sweep;
    QSet<HttpConnection *> m_connections;
    QHash<QString, int> m_perPeer;
};

} // namespace solvanta::service

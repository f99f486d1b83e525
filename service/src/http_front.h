#pragma once

#include "endpoints.h"
#include "http_connection.h"

#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QSet>
#include <QTcpServer>
#include <QTimer>

#include <functional>

namespace solvanta::service {

struct FrontLimits {
    // Past these a new connection is answered 503 and closed at once. A 40-therapist centre's
    // 520 polling devices fit, below the usual limit of 1024 descriptors a process may hold;
    // so do 40 staff behind one address (a centre's NAT) with 240 connections open.
    int maxConnections = 900;
    int maxConnectionsPerPeer = 256;
    // Proxies whose word is taken for the client's address: their PROXY header, else the last
    // X-Forwarded-For entry. The per-address cap and the budgets then count that client.
    QList<QHostAddress> trustedProxies;
    ConnectionLimits connection;
};

// Hands each accepted descriptor over as it is, for a stream of the front's own.
class DescriptorServer : public QTcpServer
{
public:
    std::function<void(qintptr)> onDescriptor;

protected:
    void incomingConnection(qintptr descriptor) override { onDescriptor(descriptor); }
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
    [[nodiscard]] qint64 bufferedBytes() const;
    void checkDeadlines();

    // The request as the endpoints see it: the path decoded, the query as sent.
    static ApiRequest toApiRequest(const HttpRequest &request, const QString &peer);
    // An address as the caps and budgets count it.
    static QString peerKey(const QHostAddress &address);

private:
    void accept(qintptr descriptor);
    bool admit(HttpConnection *connection, const QString &peer);
    void release(HttpConnection *connection);
    void handle(const HttpRequest &request, const QHostAddress &client, std::function<void(const HttpAnswer &)> answer);

    Handler m_handler;
    FrontLimits m_limits;
    std::function<QDateTime()> m_now;
    DescriptorServer m_server;
    QTimer m_sweep;
    QSet<QString> m_trustedProxies;
    // Each open connection and the address it counts for (none yet: a proxy's, before it names one).
    QHash<HttpConnection *, QString> m_connections;
    QHash<QString, int> m_perPeer;
};

} // namespace solvanta::service

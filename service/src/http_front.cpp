#include "http_front.h"

#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QPointer>
#include <QTcpSocket>
#include <QUrl>

using namespace Qt::StringLiterals;

Q_LOGGING_CATEGORY(lcServiceRequests, "solvanta.service.requests")

namespace solvanta::service {

namespace {

constexpr int kSweepMs = 1000;

QString peerKey(const QHostAddress &address)
{
    // An IPv4 peer seen through an IPv6 socket is the same peer.
    bool isV4 = false;
    const quint32 v4 = address.toIPv4Address(&isV4);
    return isV4 ? QHostAddress(v4).toString() : address.toString();
}

} // namespace

HttpFront::HttpFront(Handler handler, FrontLimits limits, std::function<QDateTime()> now, QObject *parent)
    : QObject(parent),
      m_handler(std::move(handler)),
      m_limits(limits),
      m_now(std::move(now))
{
    connect(&m_server, &QTcpServer::newConnection, this, &HttpFront::acceptPending);
    m_sweep.setInterval(kSweepMs);
    connect(&m_sweep, &QTimer::timeout, this, &HttpFront::checkDeadlines);
}

HttpFront::~HttpFront()
{
    m_server.close();
    // The sockets go before the handler they call into.
    for (HttpConnection *connection : std::as_const(m_connections))
        disconnect(connection, nullptr, this, nullptr);
    const QList<QTcpSocket *> sockets = m_server.findChildren<QTcpSocket *>(Qt::FindDirectChildrenOnly);
    for (QTcpSocket *socket : sockets) {
        socket->disconnect();
        socket->abort();
        delete socket;
    }
}

bool HttpFront::listenOn(const QHostAddress &address, quint16 port)
{
    if (!m_server.listen(address, port))
        return false;
    m_sweep.start();
    return true;
}

void HttpFront::acceptPending()
{
    while (QTcpSocket *socket = m_server.nextPendingConnection()) {
        const QString peer = peerKey(socket->peerAddress());
        if (m_connections.size() >= m_limits.maxConnections ||
            m_perPeer.value(peer) >= m_limits.maxConnectionsPerPeer) {
            const QByteArray body =
                QJsonDocument(QJsonObject{{u"Message"_s, u"Too many connections; try again shortly"_s}})
                    .toJson(QJsonDocument::Compact);
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            socket->write(HttpConnection::render({503, body}, true));
            socket->disconnectFromHost();
            qCInfo(lcServiceRequests).noquote() << "- (connection cap) 503";
            continue;
        }
        // An answer goes out in several writes; without this, Nagle holds the
        // last one back until the client's delayed acknowledgement.
        socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        auto *connection = new HttpConnection(
            socket,
            [this](const HttpRequest &request, const QHostAddress &address,
                   std::function<void(const HttpAnswer &)> answer) { handle(request, address, std::move(answer)); },
            m_limits.connection, m_now);
        m_connections.insert(connection);
        ++m_perPeer[peer];
        connect(connection, &HttpConnection::finished, this, [this, connection, peer] {
            if (!m_connections.remove(connection))
                return;
            if (--m_perPeer[peer] <= 0)
                m_perPeer.remove(peer);
        });
    }
}

void HttpFront::checkDeadlines()
{
    // A refusal may end a connection and change the set.
    const QList<HttpConnection *> connections = m_connections.values();
    for (HttpConnection *connection : connections) {
        if (m_connections.contains(connection))
            connection->checkDeadlines();
    }
}

ApiRequest HttpFront::toApiRequest(const HttpRequest &request, const QString &peer)
{
    const qsizetype question = request.target.indexOf('?');
    const QByteArray path = question < 0 ? request.target : request.target.left(question);
    const QByteArray query = question < 0 ? QByteArray() : request.target.mid(question + 1);
    return ApiRequest{request.method, QUrl::fromPercentEncoding(path), query, request.body, peer};
}

void HttpFront::handle(const HttpRequest &request, const QHostAddress &peer,
                       std::function<void(const HttpAnswer &)> answer)
{
    QElapsedTimer timer;
    timer.start();
    const qsizetype question = request.target.indexOf('?');
    // The path only: query values may hold one-time codes.
    const QByteArray loggedPath = question < 0 ? request.target : request.target.left(question);
    m_handler(toApiRequest(request, peerKey(peer)),
              [answer = std::move(answer), method = request.method, loggedPath, timer](const ApiReply &reply) {
                  qCInfo(lcServiceRequests).noquote()
                      << method << loggedPath << reply.status
                      << QString::number(double(timer.nsecsElapsed()) / 1e6, 'f', 2) + u" ms"_s;
                  answer(HttpAnswer{reply.status, reply.body});
              });
}

} // namespace solvanta::service

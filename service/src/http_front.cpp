/*
 * Accepts each socket through DescriptorServer, wraps it in an HttpConnection and keeps, per
 * connection, the address it counts for, so the total and per-address caps can be enforced.
 * Connections from trusted proxies are counted only once the proxy names their client, through the
 * check handed to trustProxy; the finished signal gives the count back. A one-second sweep runs
 * each connection's deadlines, and every request is turned into an ApiRequest and answered with
 * one log line.
 */
#include "http_front.h"

#include "tcp_stream.h"

#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QUrl>

using namespace Qt::StringLiterals;

Q_LOGGING_CATEGORY(lcServiceRequests, "solvanta.service.requests")

namespace solvanta::service {

namespace {

constexpr int kSweepMs = 1000;

} // namespace

QString HttpFront::peerKey(const QHostAddress &address)
{
    // An IPv4 peer seen through an IPv6 socket is the same peer.
    bool isV4 = false;
    const quint32 v4 = address.toIPv4Address(&isV4);
    return isV4 ? QHostAddress(v4).toString() : address.toString();
}

HttpFront::HttpFront(Handler handler, FrontLimits limits, std::function<QDateTime()> now, QObject *parent)
    : QObject(parent),
      m_handler(std::move(handler)),
      m_limits(std::move(limits)),
      m_now(std::move(now))
{
    // Stored as peer keys so they compare equal to the keys of accepted peers.
    for (const QHostAddress &proxy : std::as_const(m_limits.trustedProxies))
        m_trustedProxies.insert(peerKey(proxy));
    m_server.onDescriptor = [this](qintptr descriptor) { accept(descriptor); };
    m_sweep.setInterval(kSweepMs);
    connect(&m_sweep, &QTimer::timeout, this, &HttpFront::checkDeadlines);
}

HttpFront::~HttpFront()
{
    m_server.close();
    // The connections go before the handler they call into.
    const QList<HttpConnection *> connections = m_connections.keys();
    m_connections.clear();
    for (HttpConnection *connection : connections) {
        disconnect(connection, nullptr, this, nullptr);
        delete connection;
    }
}

bool HttpFront::listenOn(const QHostAddress &address, quint16 port)
{
    if (!m_server.listen(address, port))
        return false;
    // Deadlines are swept only once the front is listening.
    m_sweep.start();
    return true;
}

void HttpFront::accept(qintptr descriptor)
{
    auto *stream = new TcpStream(descriptor);
    const QString peer = peerKey(stream->peerAddress());
    const bool trusted = m_trustedProxies.contains(peer);
    // A proxy carries many clients: its connections count for the client it names.
    if (m_connections.size() >= m_limits.maxConnections ||
        (!trusted && m_perPeer.value(peer) >= m_limits.maxConnectionsPerPeer)) {
        const QByteArray body = QJsonDocument(QJsonObject{{u"Message"_s, u"Too many connections; try again shortly"_s}})
                                    .toJson(QJsonDocument::Compact);
        stream->write(HttpConnection::render({503, body}, true));
        delete stream;
        qCInfo(lcServiceRequests).noquote() << "- (connection cap) 503";
        return;
    }
    auto *connection = new HttpConnection(
        stream,
        [this](const HttpRequest &request, const QHostAddress &client, std::function<void(const HttpAnswer &)> answer) {
            handle(request, client, std::move(answer));
        },
        m_limits.connection, m_now, this);
    // Counted in the total at once, with no address yet, so a proxy connection that never names a
    // client holds no per-address place.
    m_connections.insert(connection, {});
    if (trusted)
        connection->trustProxy(
            [this, connection](const QHostAddress &client) { return admit(connection, peerKey(client)); });
    else
        admit(connection, peer);
    connect(connection, &HttpConnection::finished, this, [this, connection] { release(connection); });
}

bool HttpFront::admit(HttpConnection *connection, const QString &peer)
{
    const auto it = m_connections.find(connection);
    // False refuses a proxy's client at its cap; HttpConnection then answers 503 and closes.
    if (it == m_connections.end() || m_perPeer.value(peer) >= m_limits.maxConnectionsPerPeer)
        return false;
    *it = peer;
    ++m_perPeer[peer];
    return true;
}

void HttpFront::release(HttpConnection *connection)
{
    const auto it = m_connections.find(connection);
    if (it == m_connections.end())
        return;
    const QString peer = *it;
    m_connections.erase(it);
    // An empty key was never admitted, so there is nothing to give back; an entry is dropped at
    // zero to keep the map to live addresses.
    if (!peer.isEmpty() && --m_perPeer[peer] <= 0)
        m_perPeer.remove(peer);
}

qint64 HttpFront::bufferedBytes() const
{
    qint64 bytes = 0;
    for (auto it = m_connections.cbegin(); it != m_connections.cend(); ++it)
        bytes += it.key()->bufferedBytes();
    return bytes;
}

void HttpFront::checkDeadlines()
{
    // A refusal may end a connection and change the set.
    const QList<HttpConnection *> connections = m_connections.keys();
    for (HttpConnection *connection : connections) {
        if (m_connections.contains(connection))
            connection->checkDeadlines();
    }
}

ApiRequest HttpFront::toApiRequest(const HttpRequest &request, const QString &peer)
{
    const qsizetype question = request.target.indexOf('?');
    // For "/a%20b?code=1" the path becomes "/a b" and the query stays "code=1", undecoded.
    const QByteArray path = question < 0 ? request.target : request.target.left(question);
    const QByteArray query = question < 0 ? QByteArray() : request.target.mid(question + 1);
    return ApiRequest{request.method,       QUrl::fromPercentEncoding(path), query, request.body, peer,
                      request.authorization};
}

void HttpFront::handle(const HttpRequest &request, const QHostAddress &client,
                       std::function<void(const HttpAnswer &)> answer)
{
    QElapsedTimer timer;
    timer.start();
    const qsizetype question = request.target.indexOf('?');
    // The path only: query values may hold one-time codes (and no header is ever logged).
    const QByteArray loggedPath = question < 0 ? request.target : request.target.left(question);
    // The timer runs until the reply, so the logged time includes any wait on the password pool.
    m_handler(toApiRequest(request, peerKey(client)),
              [answer = std::move(answer), method = request.method, loggedPath, timer](const ApiReply &reply) {
                  qCInfo(lcServiceRequests).noquote()
                      << method << loggedPath << reply.status
                      << QString::number(double(timer.nsecsElapsed()) / 1e6, 'f', 2) + u" ms"_s;
                  answer(HttpAnswer{reply.status, reply.body, reply.bearerChallenge});
              });
}

} // namespace solvanta::service

#include "test_server.h"

#include <QHostAddress>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QtEndian>

#include <algorithm>

#ifdef Q_OS_WIN
#include <winsock2.h>
#else
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#endif

namespace solvanta::test {

bool RecordedRequest::hasHeader(const QByteArray &name) const
{
    return std::ranges::any_of(
        headers, [&](const auto &header) { return header.first.compare(name, Qt::CaseInsensitive) == 0; });
}

QByteArray RecordedRequest::header(const QByteArray &name) const
{
    for (const auto &[key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return {};
}

Answer Answer::json(int status, QByteArray body, QByteArray reason)
{
    Answer a;
    a.status = status;
    a.reason = std::move(reason);
    a.body = std::move(body);
    a.headers = {{"Content-Type", "application/json; charset=utf-8"}};
    return a;
}

Answer Answer::text(int status, QByteArray body, QByteArray reason)
{
    Answer a = json(status, std::move(body), std::move(reason));
    a.headers = {{"Content-Type", "text/plain; charset=utf-8"}};
    return a;
}

Answer Answer::drip(QByteArray body, int intervalMs)
{
    Answer a = json(200, std::move(body));
    a.mode = Mode::Drip;
    a.dripIntervalMs = intervalMs;
    return a;
}

Answer Answer::redirect(QByteArray location)
{
    Answer a = json(302, "{}");
    a.headers.append({"Location", std::move(location)});
    return a;
}

Answer Answer::stream()
{
    Answer a = json(200, {});
    a.mode = Mode::Stream;
    return a;
}

Answer Answer::neverAnswer()
{
    Answer a;
    a.mode = Mode::NeverAnswer;
    return a;
}

Answer Answer::closeBeforeHeaders()
{
    Answer a;
    a.mode = Mode::CloseBeforeHeaders;
    return a;
}

Answer Answer::held(Answer answer)
{
    answer.mode = Mode::Held;
    return answer;
}

Answer Answer::resetMidBody(QByteArray body, qsizetype cutAt)
{
    Answer a = json(200, std::move(body));
    a.mode = Mode::ResetMidBody;
    a.cutAt = cutAt;
    return a;
}

namespace {
QByteArray reasonOf(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 201:
        return "Created";
    case 204:
        return "No Content";
    case 302:
        return "Found";
    case 400:
        return "Bad Request";
    case 401:
        return "Unauthorized";
    case 403:
        return "Forbidden";
    case 404:
        return "Not Found";
    case 500:
        return "Internal Server Error";
    case 503:
        return "Service Unavailable";
    default:
        return "Status";
    }
}

#ifdef Q_OS_UNIX
// A socket bound to the port without listening: connects to it are refused, and a port picked by
// the system for another socket is never one still bound. Without `reuse` no socket can bind it
// by number either; with it the bind succeeds beside connections still in TIME_WAIT on the
// port. -1 when the port cannot be had.
int holdPort(quint32 address, quint16 port, bool reuse, quint16 *bound = nullptr)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0)
        return -1;
    const int on = 1;
    if (reuse)
        ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in where{};
    where.sin_family = AF_INET;
    where.sin_addr.s_addr = htonl(address);
    where.sin_port = htons(port);
    socklen_t length = sizeof where;
    if (::bind(fd, reinterpret_cast<sockaddr *>(&where), length) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr *>(&where), &length) != 0) {
        ::close(fd);
        return -1;
    }
    if (bound)
        *bound = ntohs(where.sin_port);
    return fd;
}

void releasePort(int &fd)
{
    if (fd >= 0)
        ::close(fd);
    fd = -1;
}
#endif

// Closing with a zero linger time sends a reset instead of an orderly end.
void resetConnection(QTcpSocket *socket)
{
    // The platform's own socket type: an int here, a SOCKET on Windows.
    const auto fd = static_cast<decltype(::socket(0, 0, 0))>(socket->socketDescriptor());
    if (fd != -1) {
        struct linger option {
            1, 0
        };
        ::setsockopt(fd, SOL_SOCKET, SO_LINGER, reinterpret_cast<const char *>(&option), sizeof option);
    }
    socket->abort();
}
} // namespace

struct TestServer::Connection {
    QPointer<QTcpSocket> socket;
    QByteArray buffer;
    bool busy = false; // an answer is pending or the connection is done with
};

TestServer::TestServer(Transport transport, QObject *parent) : QObject(parent)
{
    if (transport == Transport::SelfSignedTls)
        m_tls = identity::selfSigned();
}

TestServer::TestServer(TlsIdentity identity, QObject *parent) : QObject(parent), m_tls(std::move(identity)) {}

TestServer::~TestServer()
{
    stop();
#ifdef Q_OS_UNIX
    releasePort(m_portHolder);
#endif
}

bool TestServer::isListening() const
{
    return m_server && m_server->isListening();
}

QString TestServer::origin() const
{
    const char *scheme = m_tls ? "https" : "http";
    return QStringLiteral("%1://%2:%3").arg(QLatin1String(scheme), m_address.toString()).arg(m_port);
}

QString TestServer::baseUrl() const
{
    return origin() + servicePath;
}

bool TestServer::listen(const QHostAddress &address)
{
    if (isListening())
        return true;
    if (!address.isLoopback())
        return false;
#ifdef Q_OS_UNIX
    releasePort(m_portHolder);
#endif
    m_address = address;
    delete m_server;
    if (m_tls) {
        auto *server = new QSslServer(this);
        QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
        configuration.setLocalCertificateChain(QSslCertificate::fromData(m_tls->certificatePem, QSsl::Pem));
        configuration.setPrivateKey(QSslKey(m_tls->keyPem, QSsl::Ec, QSsl::Pem));
        configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
        server->setSslConfiguration(configuration);
        connect(server, &QSslServer::startedEncryptionHandshake, this, [this] { ++m_connections; });
        m_server = server;
    } else {
        m_server = new QTcpServer(this);
        connect(m_server, &QTcpServer::pendingConnectionAvailable, this, [this] { ++m_connections; });
    }
    connect(m_server, &QTcpServer::pendingConnectionAvailable, this, [this] {
        while (QTcpSocket *socket = m_server->nextPendingConnection())
            accept(socket);
    });
    if (!m_server->listen(m_address, m_port) && (m_port == 0 || !m_server->listen(m_address)))
        return false;
    m_port = m_server->serverPort();
    return true;
}

void TestServer::stop()
{
    if (m_server)
        m_server->close();
    for (const auto &socket : std::as_const(m_sockets)) {
        if (socket)
            socket->abort();
    }
    m_sockets.clear();
    m_held.clear();
#ifdef Q_OS_UNIX
    // An IPv6 address's port is merely freed.
    bool isV4 = false;
    const quint32 v4 = m_address.toIPv4Address(&isV4);
    if (m_server && m_port != 0 && isV4 && m_portHolder < 0)
        m_portHolder = holdPort(v4, m_port, true);
#endif
}

int TestServer::releaseHeld()
{
    const auto held = std::exchange(m_held, {});
    for (auto [connection, reply] : held) {
        reply.mode = Answer::Mode::Respond;
        answer(connection, reply);
    }
    return int(held.size());
}

RefusedPort::RefusedPort()
{
#ifdef Q_OS_UNIX
    m_socket = holdPort(INADDR_LOOPBACK, 0, false, &m_port);
    if (m_socket < 0)
        m_port = 0;
#endif
}

RefusedPort::~RefusedPort()
{
#ifdef Q_OS_UNIX
    releasePort(m_socket);
#endif
}

QString RefusedPort::baseUrl() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(m_port) + TestServer::servicePath;
}

void TestServer::accept(QTcpSocket *socket)
{
    m_sockets.append(socket);
    auto connection = std::make_shared<Connection>();
    connection->socket = socket;
    connect(socket, &QTcpSocket::readyRead, this, [this, connection] { readFrom(connection); });
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    if (socket->bytesAvailable() > 0)
        readFrom(connection);
}

void TestServer::readFrom(const std::shared_ptr<Connection> &connection)
{
    if (!connection->socket)
        return;
    connection->buffer += connection->socket->readAll();
    while (!connection->busy) {
        const qsizetype end = connection->buffer.indexOf("\r\n\r\n");
        if (end < 0)
            return;
        const QList<QByteArray> lines = connection->buffer.left(end).split('\n');
        RecordedRequest request;
        const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
        request.method = requestLine.value(0);
        request.target = requestLine.value(1);
        qsizetype length = 0;
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const QByteArray line = lines[i].trimmed();
            const qsizetype colon = line.indexOf(':');
            if (colon <= 0)
                continue;
            const QByteArray name = line.left(colon).trimmed();
            const QByteArray value = line.mid(colon + 1).trimmed();
            request.headers.append({name, value});
            if (name.compare("Content-Length", Qt::CaseInsensitive) == 0)
                length = value.toLongLong();
        }
        if (connection->buffer.size() < end + 4 + length)
            return;
        request.body = connection->buffer.mid(end + 4, length);
        connection->buffer.remove(0, end + 4 + length);

        // A test's own round trip: answered at once and left out of the record.
        const QByteArray path = request.target.mid(servicePath.size());
        const bool roundTrip = request.target.startsWith(servicePath.toUtf8()) &&
            (path == roundTripPath || path.startsWith(roundTripPath + '?'));
        if (!roundTrip) {
            m_requests.append(request);
            Q_EMIT requestReceived(request);
        }
        const Answer reply = roundTrip ? Answer::json(200, "{}") : nextAnswer(request);
        connection->busy = true;
        if (reply.delayMs > 0) {
            QTimer::singleShot(reply.delayMs, this, [this, connection, reply] { answer(connection, reply); });
            return;
        }
        answer(connection, reply);
    }
}

Answer TestServer::nextAnswer(const RecordedRequest &request)
{
    if (m_handler)
        return m_handler(request);
    if (!m_queue.empty()) {
        Answer next = std::move(m_queue.front());
        m_queue.pop_front();
        return next;
    }
    return m_fallback;
}

void TestServer::answer(const std::shared_ptr<Connection> &connection, const Answer &reply)
{
    QTcpSocket *socket = connection->socket;
    if (!socket)
        return;
    switch (reply.mode) {
    case Answer::Mode::NeverAnswer:
        return;
    case Answer::Mode::Held:
        m_held.emplace_back(connection, reply);
        return;
    case Answer::Mode::CloseBeforeHeaders:
        socket->disconnectFromHost();
        return;
    default:
        break;
    }

    QByteArray head = "HTTP/1.1 " + QByteArray::number(reply.status) + ' ' +
        (reply.reason.isEmpty() ? reasonOf(reply.status) : reply.reason) + "\r\n";
    for (const auto &[name, value] : reply.headers)
        head += name + ": " + value + "\r\n";
    if (reply.mode == Answer::Mode::Stream)
        head += "Transfer-Encoding: chunked\r\n";
    else
        head += "Content-Length: " +
            QByteArray::number(reply.declaredLength >= 0 ? reply.declaredLength : reply.body.size()) + "\r\n";
    head += "Connection: keep-alive\r\n\r\n";

    if (reply.mode == Answer::Mode::Stream) {
        socket->write(head);
        stream(socket);
        return;
    }

    if (reply.mode == Answer::Mode::ResetMidBody) {
        socket->write(head + reply.body.left(reply.cutAt));
        socket->flush();
        // Let the partial answer reach the client before the reset.
        QTimer::singleShot(50, socket, [socket] { resetConnection(socket); });
        return;
    }
    if (reply.mode == Answer::Mode::Drip) {
        auto rest = std::make_shared<QByteArray>(head + reply.body);
        auto *timer = new QTimer(socket);
        connect(timer, &QTimer::timeout, socket, [socket, rest, timer, connection, this] {
            socket->write(rest->left(1));
            rest->remove(0, 1);
            if (rest->isEmpty()) {
                timer->deleteLater();
                connection->busy = false;
                readFrom(connection);
            }
        });
        timer->start(std::max(1, reply.dripIntervalMs));
        return;
    }
    socket->write(head + reply.body);
    connection->busy = false;
    if (!connection->buffer.isEmpty())
        readFrom(connection);
}

void TestServer::stream(QTcpSocket *socket)
{
    static constexpr qint64 chunk = qint64(64) * 1024;
    static constexpr qint64 limit = qint64(64) * 1024 * 1024;
    auto sent = std::make_shared<qint64>(0);
    auto more = [socket, sent] {
        // Keep a little queued so the pace follows the reader.
        while (socket->state() == QAbstractSocket::ConnectedState && socket->bytesToWrite() < 4 * chunk &&
               *sent < limit) {
            socket->write(QByteArray::number(chunk, 16) + "\r\n" + QByteArray(chunk, 'x') + "\r\n");
            *sent += chunk;
        }
    };
    connect(socket, &QTcpSocket::bytesWritten, socket, more);
    more();
}

QSslConfiguration testCaConfiguration()
{
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setCaCertificates(QSslCertificate::fromData(testCaCertificatePem(), QSsl::Pem));
    return configuration;
}

Socks5Trap::Socks5Trap(quint8 reply, QObject *parent) : QObject(parent), m_server(new QTcpServer(this)), m_reply(reply)
{
    connect(m_server, &QTcpServer::pendingConnectionAvailable, this, [this] {
        while (QTcpSocket *socket = m_server->nextPendingConnection()) {
            ++m_connections;
            auto buffer = std::make_shared<QByteArray>();
            auto greeted = std::make_shared<bool>(false);
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QTcpSocket::readyRead, socket, [this, socket, buffer, greeted] {
                *buffer += socket->readAll();
                // Greeting: 5, n, n methods; answered with "no authentication".
                if (!*greeted) {
                    if (buffer->size() < 2 || buffer->size() < 2 + quint8(buffer->at(1)))
                        return;
                    buffer->remove(0, 2 + quint8(buffer->at(1)));
                    *greeted = true;
                    socket->write(QByteArray("\x05\x00", 2));
                }
                // Request: 5, command, 0, address type, address, port.
                if (buffer->size() < 5)
                    return;
                const auto type = quint8(buffer->at(3));
                qsizetype addressLength = type == 1 ? 4 : type == 4 ? 16 : type == 3 ? 1 + quint8(buffer->at(4)) : -1;
                if (addressLength < 0 || buffer->size() < 4 + addressLength + 2) {
                    if (addressLength < 0)
                        socket->abort();
                    return;
                }
                const QByteArray address = buffer->mid(4, addressLength);
                const auto port =
                    quint16(quint8(buffer->at(4 + addressLength)) << 8 | quint8(buffer->at(5 + addressLength)));
                QString host;
                if (type == 3)
                    host = QString::fromLatin1(address.mid(1));
                else if (type == 1)
                    host = QHostAddress(qFromBigEndian<quint32>(address.constData())).toString();
                else
                    host = QHostAddress(reinterpret_cast<const quint8 *>(address.constData())).toString();
                m_destinations << QStringLiteral("%1:%2").arg(host).arg(port);
                buffer->clear();
                socket->write(QByteArray("\x05") + char(m_reply) + QByteArray("\x00\x01\x00\x00\x00\x00\x00\x00", 8));
                socket->disconnectFromHost();
            });
        }
    });
}

Socks5Trap::~Socks5Trap() = default;

bool Socks5Trap::listen()
{
    return m_server->listen(QHostAddress::LocalHost);
}

QNetworkProxy Socks5Trap::proxy() const
{
    return {QNetworkProxy::Socks5Proxy, QStringLiteral("127.0.0.1"), m_server->serverPort()};
}

ApplicationProxy::ApplicationProxy(const QNetworkProxy &proxy)
{
    QNetworkProxy::setApplicationProxy(proxy);
}

ApplicationProxy::~ApplicationProxy()
{
    QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::NoProxy));
}

StalledListener::StalledListener()
{
#ifdef Q_OS_LINUX
    m_listener = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (m_listener < 0 || ::bind(m_listener, reinterpret_cast<sockaddr *>(&address), length) != 0 ||
        ::listen(m_listener, 0) != 0 || ::getsockname(m_listener, reinterpret_cast<sockaddr *>(&address), &length) != 0)
        return;
    // One connection that is never accepted fills the queue of a zero backlog.
    m_filler = ::socket(AF_INET, SOCK_STREAM, 0);
    if (m_filler < 0 || ::connect(m_filler, reinterpret_cast<sockaddr *>(&address), length) != 0)
        return;
    m_port = ntohs(address.sin_port);
#endif
}

StalledListener::~StalledListener()
{
#ifdef Q_OS_LINUX
    if (m_filler >= 0)
        ::close(m_filler);
    if (m_listener >= 0)
        ::close(m_listener);
#endif
}

} // namespace solvanta::test

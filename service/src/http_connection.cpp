#include "http_connection.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>

#if defined(Q_OS_WIN)
#include <winsock2.h>
#else
#include <sys/socket.h>
#endif

using namespace Qt::StringLiterals;

Q_DECLARE_LOGGING_CATEGORY(lcServiceRequests)

namespace solvanta::service {

namespace {

// Qt stops reading from the kernel past this, so a client cannot make us buffer more.
constexpr qint64 kReadBufferBytes = qint64(128) * 1024;
// After a refusal: how much of what the client still sends is read and dropped, and for how long.
constexpr qint64 kMaxDrainBytes = qint64(16) * 1024 * 1024;
constexpr int kLingerMs = 2000;

QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 400:
        return "Bad Request";
    case 401:
        return "Unauthorized";
    case 404:
        return "Not Found";
    case 405:
        return "Method Not Allowed";
    case 408:
        return "Request Timeout";
    case 413:
        return "Payload Too Large";
    case 429:
        return "Too Many Requests";
    case 431:
        return "Request Header Fields Too Large";
    case 501:
        return "Not Implemented";
    case 503:
        return "Service Unavailable";
    case 505:
        return "HTTP Version Not Supported";
    default:
        return status >= 500 ? "Internal Server Error" : "Error";
    }
}

void closeWriteSide(QTcpSocket *socket)
{
    const qintptr descriptor = socket->socketDescriptor();
    if (descriptor == -1)
        return;
#if defined(Q_OS_WIN)
    ::shutdown(SOCKET(descriptor), SD_SEND);
#else
    ::shutdown(int(descriptor), SHUT_WR);
#endif
}

} // namespace

HttpConnection::HttpConnection(QTcpSocket *socket, Handler handler, ConnectionLimits limits,
                               std::function<QDateTime()> now)
    : QObject(socket),
      m_socket(socket),
      m_handler(std::move(handler)),
      m_limits(limits),
      m_now(std::move(now)),
      m_peer(socket->peerAddress())
{
    m_socket->setReadBufferSize(kReadBufferBytes);
    connect(m_socket, &QTcpSocket::readyRead, this, &HttpConnection::onReadyRead);
    connect(m_socket, &QTcpSocket::disconnected, this, [this] {
        Q_EMIT finished();
        m_socket->deleteLater();
    });
    m_idle.setSingleShot(true);
    m_idle.setInterval(m_limits.idleMs);
    connect(&m_idle, &QTimer::timeout, this, [this] {
        if (!m_busy && !m_closing && !m_parser.hasPartialRequest())
            m_socket->disconnectFromHost();
    });
    m_idle.start();
    m_lingerTimer.setSingleShot(true);
    connect(&m_lingerTimer, &QTimer::timeout, m_socket, &QTcpSocket::abort);
}

QByteArray HttpConnection::render(const HttpAnswer &answer, bool close, bool withBody)
{
    QByteArray bytes = "HTTP/1.1 " + QByteArray::number(answer.status) + ' ' + reasonPhrase(answer.status) +
        "\r\nContent-Type: application/json\r\nContent-Length: " + QByteArray::number(answer.body.size()) + "\r\n";
    if (close)
        bytes += "Connection: close\r\n";
    bytes += "\r\n";
    if (withBody)
        bytes += answer.body;
    return bytes;
}

void HttpConnection::onReadyRead()
{
    if (m_closing) {
        m_drained += m_socket->readAll().size();
        if (m_drained > kMaxDrainBytes)
            m_socket->abort();
        return;
    }
    // While an answer is pending the bytes wait in the socket, so answers keep their order.
    if (m_busy)
        return;
    m_idle.start();
    const QByteArray bytes = m_socket->readAll();
    if (!bytes.isEmpty()) {
        m_parser.feed(bytes);
        if (!m_requestStartedAt.isValid() && m_parser.hasPartialRequest())
            m_requestStartedAt = m_now();
    }
    process();
}

void HttpConnection::process()
{
    while (!m_busy && !m_closing) {
        std::optional<HttpRequest> request = m_parser.next();
        if (m_parser.failed()) {
            refuse(m_parser.error().status, m_parser.error().message);
            return;
        }
        if (!request) {
            if (m_parser.takeContinue())
                m_socket->write("HTTP/1.1 100 Continue\r\n\r\n");
            if (!m_parser.hasPartialRequest())
                m_requestStartedAt = {};
            return;
        }
        m_requestStartedAt = m_parser.hasPartialRequest() ? m_now() : QDateTime();
        m_busy = true;
        m_headRequest = request->method == "HEAD";
        m_closeAfterAnswer = !request->keepAlive;
        const quint64 serial = ++m_serial;
        const QPointer<HttpConnection> self(this);
        m_inHandler = true;
        m_handler(*request, m_peer, [self, serial](const HttpAnswer &answer) {
            if (self)
                self->answer(answer, serial);
        });
        if (!self)
            return;
        m_inHandler = false;
    }
}

void HttpConnection::answer(const HttpAnswer &answer, quint64 serial)
{
    if (serial != m_serial || !m_busy || m_closing)
        return;
    m_busy = false;
    m_socket->write(render(answer, m_closeAfterAnswer, !m_headRequest));
    m_idle.start();
    if (m_closeAfterAnswer) {
        m_closing = true;
        m_socket->disconnectFromHost();
        return;
    }
    // Answered later: go on with whatever waited meanwhile, outside the caller's stack.
    if (!m_inHandler)
        QMetaObject::invokeMethod(this, &HttpConnection::onReadyRead, Qt::QueuedConnection);
}

void HttpConnection::refuse(int status, const QString &message)
{
    m_closing = true;
    m_busy = false;
    const QByteArray body = QJsonDocument(QJsonObject{{u"Message"_s, message}}).toJson(QJsonDocument::Compact);
    m_socket->write(render({status, body}, true));
    qCInfo(lcServiceRequests).noquote() << "- (" + message + u")"_s << status;
    linger();
}

void HttpConnection::linger()
{
    // Close our side once the answer is out, and keep reading for a moment: closing
    // with unread bytes would reset the connection before the client reads the answer.
    m_idle.stop();
    auto closeWhenFlushed = [this] {
        if (m_socket->bytesToWrite() == 0)
            closeWriteSide(m_socket);
    };
    connect(m_socket, &QTcpSocket::bytesWritten, this, closeWhenFlushed);
    m_socket->flush();
    closeWhenFlushed();
    m_lingerTimer.start(kLingerMs);
    m_drained += m_socket->readAll().size();
}

void HttpConnection::checkDeadlines()
{
    if (m_closing || m_busy || !m_requestStartedAt.isValid())
        return;
    const qint64 elapsedMs = m_requestStartedAt.msecsTo(m_now());
    if (!m_parser.headComplete() && elapsedMs >= m_limits.headSeconds * 1000)
        refuse(408, u"Request headers took too long"_s);
    else if (elapsedMs >= m_limits.requestSeconds * 1000)
        refuse(408, u"Request took too long"_s);
}

} // namespace solvanta::service

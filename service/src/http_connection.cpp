#include "http_connection.h"

#include "proxy_header.h"
#include "tcp_stream.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QPointer>

using namespace Qt::StringLiterals;

Q_DECLARE_LOGGING_CATEGORY(lcServiceRequests)

namespace solvanta::service {

namespace {

// One read takes at most this much, and a turn at most a few reads.
constexpr qsizetype kReadChunkBytes = 16 * 1024;
constexpr int kReadsPerTurn = 4;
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
    case 403:
        return "Forbidden";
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

} // namespace

HttpConnection::HttpConnection(TcpStream *stream, Handler handler, ConnectionLimits limits,
                               std::function<QDateTime()> now, QObject *parent)
    : QObject(parent),
      m_stream(stream),
      m_handler(std::move(handler)),
      m_limits(limits),
      m_now(std::move(now)),
      m_lastProgressAt(m_now())
{
    m_stream->setParent(this);
    connect(m_stream, &TcpStream::readable, this, [this] {
        if (!m_turnQueued)
            serve();
    });
    connect(m_stream, &TcpStream::bytesWritten, this, &HttpConnection::onBytesWritten);
    connect(m_stream, &TcpStream::failed, this, &HttpConnection::end);
    m_lingerTimer.setSingleShot(true);
    connect(&m_lingerTimer, &QTimer::timeout, this, &HttpConnection::end);
    m_stream->setReading(true);
}

HttpConnection::~HttpConnection() = default;

QHostAddress HttpConnection::peer() const
{
    return m_stream->peerAddress();
}

qint64 HttpConnection::bufferedBytes() const
{
    return m_parser.bufferedBytes() + m_proxyBytes.size() + m_stream->bytesToWrite();
}

void HttpConnection::trustProxy(ClientCheck check)
{
    m_clientCheck = std::move(check);
    m_proxyPending = true;
}

QByteArray HttpConnection::render(const HttpAnswer &answer, bool close, bool withBody)
{
    QByteArray bytes = "HTTP/1.1 " + QByteArray::number(answer.status) + ' ' + reasonPhrase(answer.status) +
        "\r\nContent-Type: application/json\r\nContent-Length: " + QByteArray::number(answer.body.size()) + "\r\n";
    if (answer.bearerChallenge)
        bytes += "WWW-Authenticate: Bearer\r\n";
    if (close)
        bytes += "Connection: close\r\n";
    bytes += "\r\n";
    if (withBody)
        bytes += answer.body;
    return bytes;
}

void HttpConnection::queueTurn()
{
    if (m_turnQueued || m_ended)
        return;
    // Later, after what else waits in the event loop: other connections get their turn.
    m_turnQueued = true;
    QMetaObject::invokeMethod(this, &HttpConnection::serve, Qt::QueuedConnection);
}

void HttpConnection::serve()
{
    m_turnQueued = false;
    if (m_ended)
        return;
    m_stream->setReading(false);
    if (m_closing) {
        drain();
        return;
    }
    int handled = 0;
    int reads = 0;
    while (!m_busy && !m_closing && !m_peerDone && !m_ended) {
        if (m_stream->bytesToWrite() > kMaxUnsentBytes) {
            // The client does not read its answers: read nothing more until it does.
            m_paused = true;
            return;
        }
        if (handled == kRequestsPerTurn || reads == kReadsPerTurn) {
            queueTurn();
            return;
        }
        std::optional<HttpRequest> request = m_parser.next();
        if (m_parser.failed()) {
            refuse(m_parser.error().status, m_parser.error().message);
            return;
        }
        if (request) {
            ++handled;
            if (!handle(*request))
                return;
            continue;
        }
        if (m_parser.takeContinue())
            m_stream->write("HTTP/1.1 100 Continue\r\n\r\n");
        if (!m_parser.hasPartialRequest() && m_proxyBytes.isEmpty())
            m_requestStartedAt = {};
        if (m_stream->atEnd()) {
            // Everything it sent has been answered (nothing is read while an answer is due);
            // what may be left is a request it can no longer finish.
            m_peerDone = true;
            endWhenDone();
            return;
        }
        const QByteArray bytes = m_stream->read(kReadChunkBytes);
        ++reads;
        if (bytes.isEmpty()) {
            if (!m_stream->atEnd())
                m_stream->setReading(true);
            if (!m_stream->atEnd())
                return;
            continue;
        }
        take(bytes);
    }
}

void HttpConnection::take(const QByteArray &bytes)
{
    if (m_proxyPending) {
        m_proxyBytes += bytes;
        if (!takeProxyHeader())
            return;
    } else {
        m_parser.feed(bytes);
    }
    if (!m_requestStartedAt.isValid() && (m_parser.hasPartialRequest() || !m_proxyBytes.isEmpty()))
        m_requestStartedAt = m_now();
}

bool HttpConnection::takeProxyHeader()
{
    const ProxyHeader header = ProxyHeader::read(m_proxyBytes);
    switch (header.outcome) {
    case ProxyHeader::Outcome::NeedMore:
        if (!m_requestStartedAt.isValid())
            m_requestStartedAt = m_now();
        return false;
    case ProxyHeader::Outcome::Invalid:
        refuse(400, u"Malformed PROXY header"_s);
        return false;
    case ProxyHeader::Outcome::NotProxy:
    case ProxyHeader::Outcome::Read:
        break;
    }
    m_proxyPending = false;
    m_parser.feed(std::exchange(m_proxyBytes, {}).mid(header.length));
    if (header.client) {
        m_client = header.client;
        m_clientCounted = true;
        if (!m_clientCheck(*m_client)) {
            refuse(503, u"Too many connections; try again shortly"_s);
            return false;
        }
    }
    return true;
}

std::optional<QHostAddress> HttpConnection::clientOf(const HttpRequest &request)
{
    if (!m_clientCheck)
        return peer();
    if (m_client)
        return m_client;
    // Without a PROXY header: the entry the proxy added last, and the connection counts for
    // the first client named.
    const QHostAddress forwarded(QString::fromLatin1(request.forwardedFor));
    if (forwarded.isNull())
        return peer();
    if (!std::exchange(m_clientCounted, true) && !m_clientCheck(forwarded))
        return std::nullopt;
    return forwarded;
}

bool HttpConnection::handle(const HttpRequest &request)
{
    m_requestStartedAt = m_parser.hasPartialRequest() ? m_now() : QDateTime();
    const std::optional<QHostAddress> client = clientOf(request);
    if (!client) {
        refuse(503, u"Too many connections; try again shortly"_s);
        return false;
    }
    m_busy = true;
    m_headRequest = request.method == "HEAD";
    m_closeAfterAnswer = !request.keepAlive;
    const quint64 serial = ++m_serial;
    const QPointer<HttpConnection> self(this);
    m_inHandler = true;
    m_handler(request, *client, [self, serial](const HttpAnswer &answer) {
        if (self)
            self->answer(answer, serial);
    });
    if (!self)
        return false;
    m_inHandler = false;
    return !m_ended;
}

void HttpConnection::answer(const HttpAnswer &answer, quint64 serial)
{
    if (serial != m_serial || !m_busy || m_closing || m_ended)
        return;
    m_busy = false;
    m_stream->write(render(answer, m_closeAfterAnswer, !m_headRequest));
    m_lastProgressAt = m_now();
    if (m_closeAfterAnswer) {
        linger();
        return;
    }
    // Answered later: go on with whatever waited meanwhile, outside the caller's stack.
    if (!m_inHandler)
        queueTurn();
}

void HttpConnection::onBytesWritten()
{
    m_lastProgressAt = m_now();
    if (m_closing || m_peerDone) {
        endWhenDone();
        return;
    }
    if (m_paused && m_stream->bytesToWrite() <= kMaxUnsentBytes / 2) {
        m_paused = false;
        // The request clock stood still while the service held back.
        if (m_requestStartedAt.isValid())
            m_requestStartedAt = m_lastProgressAt;
        queueTurn();
    }
}

void HttpConnection::refuse(int status, const QString &message)
{
    m_busy = false;
    const QByteArray body = QJsonDocument(QJsonObject{{u"Message"_s, message}}).toJson(QJsonDocument::Compact);
    m_stream->write(render({status, body}, true));
    qCInfo(lcServiceRequests).noquote() << "- (" + message + u")"_s << status;
    linger();
}

void HttpConnection::linger()
{
    // Close our side once the answer is out, and keep reading for a moment: closing
    // with unread bytes would reset the connection before the client reads the answer.
    m_closing = true;
    m_stream->shutdownWriteWhenFlushed();
    m_lingerTimer.start(kLingerMs);
    drain();
}

void HttpConnection::drain()
{
    for (int reads = 0; reads < kReadsPerTurn && !m_stream->atEnd(); ++reads) {
        const QByteArray bytes = m_stream->read(kReadChunkBytes);
        if (bytes.isEmpty())
            break;
        m_drained += bytes.size();
        if (m_drained > kMaxDrainBytes) {
            end();
            return;
        }
    }
    if (m_stream->atEnd())
        endWhenDone();
    else if (m_stream->bytesAvailable() > 0)
        queueTurn();
    else
        m_stream->setReading(true);
}

void HttpConnection::endWhenDone()
{
    // The client has closed its side and everything for it has gone out.
    if (m_stream->atEnd() && m_stream->bytesToWrite() == 0)
        end();
}

void HttpConnection::end()
{
    if (m_ended)
        return;
    m_ended = true;
    m_lingerTimer.stop();
    m_stream->close();
    Q_EMIT finished();
    deleteLater();
}

void HttpConnection::checkDeadlines()
{
    if (m_ended || m_closing || m_busy)
        return;
    const QDateTime now = m_now();
    const bool stalled = m_lastProgressAt.msecsTo(now) >= m_limits.idleMs;
    if (m_paused || m_peerDone) {
        // Waiting for the client to take its answers: it has to keep taking them.
        if (stalled)
            end();
        return;
    }
    if (m_requestStartedAt.isValid()) {
        const qint64 elapsedMs = m_requestStartedAt.msecsTo(now);
        if (!m_parser.headComplete() && elapsedMs >= m_limits.headSeconds * 1000)
            refuse(408, u"Request headers took too long"_s);
        else if (elapsedMs >= m_limits.requestSeconds * 1000)
            refuse(408, u"Request took too long"_s);
        return;
    }
    // Bytes that arrived since are read first: they may be a request.
    if (stalled && m_stream->bytesAvailable() == 0)
        end();
}

} // namespace solvanta::service

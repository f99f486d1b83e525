#include "http_front.h"

#include <QElapsedTimer>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

using namespace Qt::StringLiterals;

Q_LOGGING_CATEGORY(lcServiceRequests, "solvanta.service.requests")

namespace solvanta::service {

namespace {

// Headers are small; anything past this without a complete request is refused.
constexpr qint64 kMaxRequestBytes = HttpFront::kMaxBodyBytes + 16 * 1024;
constexpr qint64 kMaxDrainBytes = 16 * 1024 * 1024;
constexpr int kIdleTimeoutMs = 60 * 1000;

QByteArray messageJson(const QString& message)
{
    return QJsonDocument(QJsonObject{{u"Message"_s, message}}).toJson(QJsonDocument::Compact);
}

// Watches one connection's bytes before Qt's parser buffers them, so an
// oversized or endless request is answered 413 without being held in memory.
class RequestGuard : public QObject
{
public:
    static constexpr auto kObjectName = "solvanta-request-guard";

    explicit RequestGuard(QTcpSocket* socket)
        : QObject(socket)
        , m_socket(socket)
    {
        setObjectName(kObjectName);
        m_idle.setSingleShot(true);
        m_idle.setInterval(kIdleTimeoutMs);
        connect(&m_idle, &QTimer::timeout, m_socket, &QTcpSocket::abort);
        connect(m_socket, &QTcpSocket::readyRead, this, &RequestGuard::onReadyRead);
        m_idle.start();
    }

    void requestCompleted()
    {
        m_pending = 0;
        m_idle.start();
    }

private:
    void onReadyRead()
    {
        m_idle.start();
        m_pending += m_socket->bytesAvailable();
        if (m_pending <= kMaxRequestBytes)
            return;
        reject();
    }

    void reject()
    {
        // Stop the HTTP parser (and this slot), then answer and drain what the
        // client is still sending so it can read the answer before we close.
        disconnect(m_socket, &QTcpSocket::readyRead, nullptr, nullptr);
        if (m_socket->isTransactionStarted())
            m_socket->commitTransaction();
        const QByteArray body = messageJson(u"Request body is larger than 64 KiB"_s);
        m_socket->write("HTTP/1.1 413 Payload Too Large\r\nContent-Type: application/json\r\n"
                        "Connection: close\r\nContent-Length: "
                        + QByteArray::number(body.size()) + "\r\n\r\n" + body);
        qCInfo(lcServiceRequests).noquote() << "- (oversized request) 413";
        m_drained = 0;
        connect(m_socket, &QTcpSocket::readyRead, this, [this] {
            m_drained += m_socket->readAll().size();
            if (m_drained > kMaxDrainBytes)
                m_socket->abort();
        });
        m_socket->readAll();
        m_idle.setInterval(5000);
        m_idle.start();
    }

    QTcpSocket* m_socket;
    QTimer m_idle;
    qint64 m_pending = 0;
    qint64 m_drained = 0;
};

class GuardedTcpServer : public QTcpServer
{
public:
    using QTcpServer::QTcpServer;

protected:
    void incomingConnection(qintptr descriptor) override
    {
        auto* socket = new QTcpSocket(this);
        if (!socket->setSocketDescriptor(descriptor)) {
            delete socket;
            return;
        }
        // An answer goes out in several writes; without this, Nagle holds the
        // last one back until the client's delayed acknowledgement.
        socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        // Connected before the HTTP server's own handler, so it sees bytes first.
        new RequestGuard(socket);
        addPendingConnection(socket);
    }
};

QByteArray methodName(QHttpServerRequest::Method method)
{
    switch (method) {
    case QHttpServerRequest::Method::Get: return "GET";
    case QHttpServerRequest::Method::Post: return "POST";
    case QHttpServerRequest::Method::Put: return "PUT";
    case QHttpServerRequest::Method::Delete: return "DELETE";
    case QHttpServerRequest::Method::Head: return "HEAD";
    case QHttpServerRequest::Method::Options: return "OPTIONS";
    case QHttpServerRequest::Method::Patch: return "PATCH";
    default: return "OTHER";
    }
}

} // namespace

HttpFront::HttpFront(Handler handler, QObject* parent)
    : QAbstractHttpServer(parent)
    , m_handler(std::move(handler))
{
}

bool HttpFront::listenOn(const QHostAddress& address, quint16 port)
{
    auto* server = new GuardedTcpServer(this);
    if (!server->listen(address, port)) {
        delete server;
        return false;
    }
    bind(server);
    m_port = server->serverPort();
    return true;
}

bool HttpFront::handleRequest(const QHttpServerRequest& request, QTcpSocket* socket)
{
    QElapsedTimer timer;
    timer.start();
    if (auto* guard = socket->findChild<QObject*>(QLatin1String(RequestGuard::kObjectName),
                                                   Qt::FindDirectChildrenOnly))
        static_cast<RequestGuard*>(guard)->requestCompleted();

    const QUrl url = request.url();
    ApiReply reply;
    if (request.body().size() > kMaxBodyBytes) {
        reply = {413, messageJson(u"Request body is larger than 64 KiB"_s)};
    } else {
        reply = m_handler(ApiRequest{methodName(request.method()), url.path(QUrl::FullyDecoded),
                                     url.query(QUrl::FullyEncoded).toLatin1(), request.body()});
    }
    QHttpServerResponder responder = makeResponder(request, socket);
    responder.write(reply.body, "application/json",
                    static_cast<QHttpServerResponder::StatusCode>(reply.status));
    // The path only: query values may hold one-time codes.
    qCInfo(lcServiceRequests).noquote()
        << methodName(request.method()) << url.path(QUrl::FullyEncoded) << reply.status
        << QString::number(double(timer.nsecsElapsed()) / 1e6, 'f', 2) + u" ms"_s;
    return true;
}

void HttpFront::missingHandler(const QHttpServerRequest& request, QTcpSocket* socket)
{
    makeResponder(request, socket)
        .write(messageJson(u"Not found"_s), "application/json", QHttpServerResponder::StatusCode::NotFound);
}

} // namespace solvanta::service

#pragma once

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>
#include <QUrl>

// A blocking HTTP client for the service tests: sends the request exactly as
// written (no re-encoding) and waits for the answer on the event loop.
struct HttpAnswer {
    int status = 0;
    QByteArray body;
    QByteArray contentType;
    QNetworkReply::NetworkError error = QNetworkReply::NoError;

    [[nodiscard]] QJsonDocument json() const { return QJsonDocument::fromJson(body); }
    [[nodiscard]] QString message() const { return json().object().value(QStringLiteral("Message")).toString(); }
    [[nodiscard]] QString text() const
    {
        // A JSON string answer, read by wrapping it into an array.
        const QJsonDocument doc = QJsonDocument::fromJson("[" + body + "]");
        return doc.isArray() && doc.array().size() == 1 && doc.array().at(0).isString() ? doc.array().at(0).toString()
                                                                                        : QString();
    }
};

class ServiceClient
{
public:
    explicit ServiceClient(quint16 port) : m_base(QStringLiteral("http://127.0.0.1:%1").arg(port)) {}

    HttpAnswer get(const QString &pathAndQuery) { return send("GET", pathAndQuery, {}); }
    HttpAnswer post(const QString &pathAndQuery, const QByteArray &body = {})
    {
        return send("POST", pathAndQuery, body);
    }

    // Paths relative to the service's API prefix.
    HttpAnswer apiGet(const QString &pathAndQuery) { return get(kPrefix + pathAndQuery); }
    HttpAnswer apiPost(const QString &pathAndQuery, const QByteArray &body = {})
    {
        return post(kPrefix + pathAndQuery, body);
    }

    HttpAnswer send(const QByteArray &method, const QString &pathAndQuery, const QByteArray &body)
    {
        QNetworkRequest request(QUrl::fromEncoded((m_base + pathAndQuery).toLatin1(), QUrl::StrictMode));
        if (!body.isEmpty())
            request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
        QNetworkReply *reply = m_manager.sendCustomRequest(request, method, body);
        QEventLoop loop;
        QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        QTimer::singleShot(10000, &loop, &QEventLoop::quit); // a hung service fails the test, not the run
        if (!reply->isFinished())
            loop.exec();
        HttpAnswer answer;
        answer.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        answer.body = reply->readAll();
        answer.contentType = reply->header(QNetworkRequest::ContentTypeHeader).toByteArray();
        answer.error = reply->error();
        reply->deleteLater();
        return answer;
    }

private:
    static inline const QString kPrefix = QStringLiteral("/Api/MApp_ServicesApi");
    QString m_base;
    QNetworkAccessManager m_manager;
};

// A raw connection, optionally from another loopback address, for what QNetworkAccessManager will
// not send (conflicting framing, trickled headers). The service runs on this thread, so waits spin
// the event loop instead of blocking.
class RawConnection
{
public:
    explicit RawConnection(quint16 port, const QHostAddress &from = QHostAddress::LocalHost)
    {
        m_socket.bind(from, 0);
        m_socket.connectToHost(QHostAddress::LocalHost, port);
        m_socket.waitForConnected(5000);
    }

    [[nodiscard]] bool isOpen() const { return m_socket.state() == QAbstractSocket::ConnectedState; }
    QTcpSocket &socket() { return m_socket; }

    void send(const QByteArray &bytes)
    {
        m_socket.write(bytes);
        m_socket.flush();
    }

    // Waits for one whole answer; the status is 0 when none came.
    HttpAnswer answer(int timeoutMs = 5000)
    {
        HttpAnswer result;
        QDeadlineTimer deadline(timeoutMs);
        while (!deadline.hasExpired()) {
            m_buffer += m_socket.readAll();
            const qsizetype headEnd = m_buffer.indexOf("\r\n\r\n");
            if (headEnd >= 0) {
                const QByteArray head = m_buffer.left(headEnd);
                const qsizetype at = head.toLower().indexOf("content-length:");
                const qsizetype length =
                    at < 0 ? 0 : head.mid(at + 15, head.indexOf('\r', at) - at - 15).trimmed().toLongLong();
                if (m_buffer.size() >= headEnd + 4 + length) {
                    result.status = head.mid(9, 3).toInt();
                    result.body = m_buffer.mid(headEnd + 4, length);
                    m_buffer.remove(0, headEnd + 4 + length);
                    return result;
                }
            }
            if (m_socket.state() != QAbstractSocket::ConnectedState && m_socket.bytesAvailable() == 0)
                break;
            QTest::qWait(5);
        }
        return result;
    }

    // True once the service has closed the connection.
    bool closedByService(int timeoutMs = 5000)
    {
        QDeadlineTimer deadline(timeoutMs);
        while (!deadline.hasExpired()) {
            m_buffer += m_socket.readAll();
            if (m_socket.state() == QAbstractSocket::UnconnectedState)
                return true;
            QTest::qWait(5);
        }
        return false;
    }

private:
    QTcpSocket m_socket;
    QByteArray m_buffer;
};

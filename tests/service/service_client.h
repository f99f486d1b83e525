#pragma once

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QHash>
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

#include <algorithm>
#include <iterator>

// A blocking HTTP client for the service tests: sends the request exactly as
// written (no re-encoding) and waits for the answer on the event loop.
struct HttpAnswer {
    int status = 0;
    QByteArray body;
    QByteArray contentType;
    QByteArray wwwAuthenticate;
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

// The demo centre's accounts, as the service's README lists them.
struct DemoAccount {
    const char *userName;
    const char *password;
    const char *userType;
    const char *staffCode;
};

inline constexpr DemoAccount kDemoAccounts[] = {
    {"anita", "Anita@123", "T", "S1"}, {"rahul", "Rahul@123", "T", "S2"}, {"priya", "Priya@123", "T", "S3"},
    {"karan", "Karan@123", "T", "S4"}, {"divya", "Divya@123", "T", "S5"}, {"meera", "Meera@123", "E", "S7"},
    {"arjun", "Arjun@123", "E", "S8"},
};

class ServiceClient
{
public:
    explicit ServiceClient(quint16 port) : m_base(QStringLiteral("http://127.0.0.1:%1").arg(port)) {}

    // From now on sends the demo user's token, signing in by password the first time.
    ServiceClient &as(const QString &userName)
    {
        if (!m_tokens.contains(userName)) {
            const auto account =
                std::find_if(std::begin(kDemoAccounts), std::end(kDemoAccounts),
                             [&](const DemoAccount &a) { return userName == QLatin1String(a.userName); });
            if (account == std::end(kDemoAccounts))
                qFatal("no demo account %s", qPrintable(userName));
            withToken({});
            const HttpAnswer answer =
                apiPost(QStringLiteral("/ValidateUser"),
                        QJsonDocument(QJsonObject{{QStringLiteral("Type"), QLatin1String(account->userType)},
                                                  {QStringLiteral("Uid"), userName},
                                                  {QStringLiteral("Pwd"), QLatin1String(account->password)}})
                            .toJson(QJsonDocument::Compact));
            const QByteArray token = answer.json()[QStringLiteral("Access_Token")].toString().toLatin1();
            if (answer.status != 200 || token.isEmpty())
                qWarning() << "cannot sign in as" << userName << answer.status << answer.message();
            m_tokens.insert(userName, token);
        }
        return withToken(m_tokens.value(userName));
    }
    // Sends this token (none when empty) from now on.
    ServiceClient &withToken(const QByteArray &token)
    {
        m_token = token;
        m_authorization = token.isEmpty() ? QByteArray() : "Bearer " + token;
        return *this;
    }
    // Sends this Authorization value as it is (none when empty) from now on.
    ServiceClient &withAuthorization(const QByteArray &value)
    {
        m_token.clear();
        m_authorization = value;
        return *this;
    }
    [[nodiscard]] QByteArray token() const { return m_token; }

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
        if (!m_authorization.isEmpty())
            request.setRawHeader("Authorization", m_authorization);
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
        answer.wwwAuthenticate = reply->rawHeader("WWW-Authenticate");
        answer.error = reply->error();
        reply->deleteLater();
        return answer;
    }

private:
    static inline const QString kPrefix = QStringLiteral("/Api/MApp_ServicesApi");
    QString m_base;
    QNetworkAccessManager m_manager;
    QByteArray m_token;
    QByteArray m_authorization;
    QHash<QString, QByteArray> m_tokens;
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

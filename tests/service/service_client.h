#pragma once

#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

// A blocking HTTP client for the service tests: sends the request exactly as
// written (no re-encoding) and waits for the answer on the event loop.
struct HttpAnswer
{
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
        return doc.isArray() && doc.array().size() == 1 && doc.array().at(0).isString()
            ? doc.array().at(0).toString()
            : QString();
    }
};

class ServiceClient
{
public:
    explicit ServiceClient(quint16 port)
        : m_base(QStringLiteral("http://127.0.0.1:%1").arg(port))
    {
    }

    HttpAnswer get(const QString& pathAndQuery) { return send("GET", pathAndQuery, {}); }
    HttpAnswer post(const QString& pathAndQuery, const QByteArray& body = {})
    {
        return send("POST", pathAndQuery, body);
    }

    // Paths relative to the service's API prefix.
    HttpAnswer apiGet(const QString& pathAndQuery) { return get(kPrefix + pathAndQuery); }
    HttpAnswer apiPost(const QString& pathAndQuery, const QByteArray& body = {})
    {
        return post(kPrefix + pathAndQuery, body);
    }

    HttpAnswer send(const QByteArray& method, const QString& pathAndQuery, const QByteArray& body)
    {
        QNetworkRequest request(QUrl::fromEncoded((m_base + pathAndQuery).toLatin1(), QUrl::StrictMode));
        if (!body.isEmpty())
            request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
        QNetworkReply* reply = m_manager.sendCustomRequest(request, method, body);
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

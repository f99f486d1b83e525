#pragma once

#include "global/user/user_model.h"
#include "reference_service.h"

#include <QDateTime>
#include <QHostAddress>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QString>
#include <QTest>

#include <chrono>
#include <functional>
#include <memory>
#include <utility>

namespace solvanta::testing {

// The reference service of an end-to-end test: a fresh in-memory database on an ephemeral loopback
// port. Its clock is `now`, so that the service and the app agree on "today"; cheap password
// digests keep the sign-ins quick.
class LiveService
{
public:
    LiveService(const LiveService &) = delete;
    LiveService &operator=(const LiveService &) = delete;

    explicit LiveService(std::function<QDateTime()> now)
    {
        service::ServiceOptions options;
        options.database = QStringLiteral(":memory:");
        options.reset = true;
        options.now = [this, now = std::move(now)] { return now().addSecs(m_ahead.count()); };
        options.passwordIterations = 1000;
        m_reference = std::make_unique<service::ReferenceService>(options);
        if (!m_reference->isReady() || !m_reference->listen(QHostAddress::LocalHost, 0))
            qFatal("the reference service cannot start on a loopback port");
    }

    [[nodiscard]] quint16 port() const { return m_reference->port(); }
    // The base URL an app under test is configured with.
    [[nodiscard]] QString baseUrl() const
    {
        return QStringLiteral("http://127.0.0.1:%1/Api/MApp_ServicesApi").arg(m_reference->port());
    }

    // Signs in as the app does and gives the record the app stores for it, session token
    // included: what a device holds after an earlier sign-in. A refusal ends the test program.
    [[nodiscard]] UserModel signIn(const QString &userName, const QString &password, const QString &userType) const
    {
        const QJsonObject body{{"Type", userType}, {"Uid", userName}, {"Pwd", password}};
        const QByteArray answer =
            send("POST", QStringLiteral("/ValidateUser"), QJsonDocument(body).toJson(QJsonDocument::Compact), {})
                .second;
        QString error;
        const std::optional<UserModel> user = UserModel::fromJson(answer, &error);
        if (!user || user->accessToken.isEmpty())
            qFatal("%s could not sign in: %s", qPrintable(userName), qPrintable(error + QString::fromUtf8(answer)));
        return user->copyWith({.isLogin = true, .userType = userType});
    }

    // Ends a session at the service, as signing out on that device does.
    void signOut(const QString &token) const { Q_UNUSED(send("POST", QStringLiteral("/SignOut"), {}, token)); }
    // The status of a GET of `path` (and its query) that carries `token`: whether a session still opens anything.
    [[nodiscard]] int statusFor(const QString &path, const QString &token) const
    {
        return send("GET", path, {}, token).first;
    }

    // The service's clock runs this much ahead of the app's from now on (past a session's hours,
    // say), whatever the app's own clock does.
    void moveClockAhead(std::chrono::seconds by) { m_ahead += by; }

private:
    [[nodiscard]] std::pair<int, QByteArray> send(const QByteArray &method, const QString &path, const QByteArray &json,
                                                  const QString &token) const
    {
        QNetworkAccessManager manager;
        QNetworkRequest request(QUrl(baseUrl() + path));
        if (!json.isEmpty())
            request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
        if (!token.isEmpty())
            request.setRawHeader("Authorization", "Bearer " + token.toUtf8());
        std::unique_ptr<QNetworkReply> reply(manager.sendCustomRequest(request, method, json));
        if (!QTest::qWaitFor([&] { return reply->isFinished(); }, 10000))
            qFatal("the reference service did not answer %s", qPrintable(path));
        return {reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), reply->readAll()};
    }

    std::chrono::seconds m_ahead{0};
    std::unique_ptr<service::ReferenceService> m_reference;
};

} // namespace solvanta::testing

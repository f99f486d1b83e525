#pragma once

#include "global/api_client/completed_response.h"
#include "global/api_client/request_builder.h"
#include "global/api_client/request_logger.h"
#include "global/api_client/retry_policy.h"
#include "global/api_client/service_failure.h"

#include <QNetworkAccessManager>
#include <QObject>
#include <QPointer>
#include <QSslConfiguration>
#include <QUrl>

#include <QCoroTask>

#include <memory>
#include <optional>
#include <variant>

namespace solvanta {

class SessionCredentials;
class TimeSource;
class Toaster;

// The one configured client of the service: base URL, time-outs on the TimeSource, HTTP/1.1,
// no cookies, and the chain RequestLogger → RetryPolicy → ServiceInterceptor. The one header it
// adds is the signed-in session's token, on every request but the sign-in ones.
// Every call completes with a response; none throws and none is cancelled.
class HttpClient : public QObject
{
    Q_OBJECT
public:
    // Answers past this size are aborted, declared or not: nothing the service sends comes close.
    static constexpr qint64 maxResponseBytes = qint64{8} * 1024 * 1024;

    HttpClient(QString baseUrl, TimeSource &time, std::shared_ptr<Toaster> toaster, QObject *parent = nullptr);
    // `tls` chooses the trusted certificates (tests trust their own CA this way); peers are always
    // verified and TLS 1.2 is the least accepted, whatever it says.
    HttpClient(QString baseUrl, TimeSource &time, std::shared_ptr<Toaster> toaster, QSslConfiguration tls,
               QObject *parent = nullptr);
    ~HttpClient() override;

    // https, or plain http to a loopback host; nothing else is ever sent.
    [[nodiscard]] static bool isAllowedUrl(const QUrl &url);

    QCoro::Task<CompletedResponse> get(const QString &path, const QueryString &query = {});
    QCoro::Task<CompletedResponse> postJson(const QString &path, const OrderedJsonObject &body);
    QCoro::Task<CompletedResponse> postQuery(const QString &path, const QueryString &query);
    QCoro::Task<CompletedResponse> send(ServiceRequest request);

    [[nodiscard]] const QString &baseUrl() const { return m_baseUrl; }

    // The session whose token requests carry and which hears of its refusal; none: no token.
    void setSession(std::weak_ptr<SessionCredentials> session) { m_session = std::move(session); }

Q_SIGNALS:
    // An attempt's request reached the wire; its receive time-out runs from here.
    void requestSent(const QString &target);

private:
    HttpClient(QString baseUrl, TimeSource &time, std::shared_ptr<Toaster> toaster,
               std::optional<QSslConfiguration> tls, QObject *parent);
    [[nodiscard]] static QSslConfiguration securedTls(QSslConfiguration tls);
    [[nodiscard]] const QSslConfiguration &tls() const;

    using Attempt = std::variant<CompletedResponse, ServiceFailure>;
    struct AttemptWatch;
    QCoro::Task<Attempt> attempt(const ServiceRequest &request, const QString &token);
    std::shared_ptr<AttemptWatch> watchReply(const QPointer<QNetworkReply> &reply, const QString &target);
    [[nodiscard]] static Attempt outcomeOf(QNetworkReply &reply, const AttemptWatch &watch, const QString &target);
    [[nodiscard]] QNetworkRequest networkRequest(const ServiceRequest &request, const QString &token) const;
    // The stored session's token when this request speaks for it; empty for the sign-in requests,
    // a request naming its own token, and whenever there is no session.
    [[nodiscard]] QString sessionTokenFor(const ServiceRequest &request) const;

    QString m_baseUrl;
    // Made on the first https request, unless given.
    mutable std::optional<QSslConfiguration> m_tls;
    TimeSource &m_time;
    QNetworkAccessManager *m_manager;
    RequestLogger m_logger;
    RetryPolicy m_retry;
    std::weak_ptr<SessionCredentials> m_session;
};

} // namespace solvanta

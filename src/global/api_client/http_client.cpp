/*
 * Sends service requests as coroutines, and every path ends in a CompletedResponse. send fixes the
 * bearer token once and then loops. In each attempt, networkRequest builds the request,
 * isAllowedUrl checks its address, the QNetworkAccessManager sends it and watchReply watches the
 * reply for time-outs, oversized answers and TLS errors. outcomeOf turns the finished reply into a
 * response or a ServiceFailure. Each failure is logged, RetryPolicy may wait and ask for another
 * attempt, and the last failure goes to ServiceInterceptor::onError. A QPointer to the client is
 * checked after each suspension, because the client may be destroyed while a request waits.
 */
#include "global/api_client/http_client.h"

#include "core/time/time_source.h"
#include "global/api_client/service_error_handler.h"
#include "global/api_client/service_interceptor.h"
#include "global/api_client/session_credentials.h"
#include "utils/constants/durations.h"

#include <QHostAddress>
#include <QLoggingCategory>
#include <QNetworkReply>
#include <QPointer>
#include <QSslError>
#include <QSslSocket>

#include <coroutine>

namespace solvanta {

Q_LOGGING_CATEGORY(lcHttp, "solvanta.http")

namespace {

// Resumes when the reply finishes, or when it is destroyed unfinished (the client went away).
struct ReplyDone {
    QPointer<QNetworkReply> reply;

    // Ready at once when the reply is already gone or finished, so the coroutine never waits for a
    // signal that has already fired.
    bool await_ready() const noexcept { return !reply || reply->isFinished(); }
    void await_suspend(std::coroutine_handle<> handle) const
    {
        // Both signals can fire for one reply: finished, then destroyed after deleteLater. The
        // shared flag lets only the first resume the coroutine, since resuming a finished
        // coroutine again is undefined behaviour.
        auto resumed = std::make_shared<bool>(false);
        auto resume = [handle, resumed] {
            if (std::exchange(*resumed, true))
                return;
            handle.resume();
        };
        // The finished connection dies with the reply. The destroyed one covers a reply deleted
        // unfinished, as with the manager when the client is destroyed.
        QObject::connect(reply, &QNetworkReply::finished, reply, resume);
        QObject::connect(reply, &QObject::destroyed, resume);
    }
    void await_resume() const noexcept {}
};

ServiceFailure failureOf(const QString &target, QString description, FailureKind kind = FailureKind::Other)
{
    ServiceFailure failure;
    failure.kind = kind;
    failure.path = target;
    failure.description = std::move(description);
    return failure;
}

QString withoutTrailingSlash(QString url)
{
    while (url.endsWith(u'/'))
        url.chop(1);
    return url;
}

} // namespace

HttpClient::HttpClient(QString baseUrl, TimeSource &time, std::shared_ptr<Toaster> toaster, QObject *parent)
    : HttpClient(std::move(baseUrl), time, std::move(toaster), std::nullopt, parent)
{}

HttpClient::HttpClient(QString baseUrl, TimeSource &time, std::shared_ptr<Toaster> toaster, QSslConfiguration tls,
                       QObject *parent)
    : HttpClient(std::move(baseUrl), time, std::move(toaster), std::optional(std::move(tls)), parent)
{}

HttpClient::HttpClient(QString baseUrl, TimeSource &time, std::shared_ptr<Toaster> toaster,
                       std::optional<QSslConfiguration> tls, QObject *parent)
    : QObject(parent),
      m_baseUrl(withoutTrailingSlash(std::move(baseUrl))),
      m_tls(std::move(tls)),
      m_time(time),
      m_manager(new QNetworkAccessManager(this)),
      m_logger(m_baseUrl),
      m_retry(time, std::move(toaster))
{
    // Never follow a redirect to another host, port or scheme.
    m_manager->setRedirectPolicy(QNetworkRequest::SameOriginRedirectPolicy);
    // Each reply is deleted by attempt, which calls deleteLater only after the reply has been
    // read.
    m_manager->setAutoDeleteReplies(false);
    // A configuration passed in is hardened here; the default one waits for the first call to
    // tls().
    if (m_tls)
        m_tls = securedTls(*m_tls);
}

QSslConfiguration HttpClient::securedTls(QSslConfiguration tls)
{
    tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
    // Keeps the listed TLS 1.2-or-newer choices and replaces any other, e.g. TlsV1_0 or
    // AnyProtocol, with SecureProtocols.
    switch (tls.protocol()) {
    case QSsl::TlsV1_2:
    case QSsl::TlsV1_2OrLater:
    case QSsl::TlsV1_3:
    case QSsl::TlsV1_3OrLater:
    case QSsl::SecureProtocols:
        break;
    default:
        tls.setProtocol(QSsl::SecureProtocols);
    }
    return tls;
}

const QSslConfiguration &HttpClient::tls() const
{
    // The system's TLS setup loads the TLS library and its trust store: only an https request needs it.
    if (!m_tls)
        m_tls = securedTls(QSslConfiguration::defaultConfiguration());
    return *m_tls;
}

bool HttpClient::isAllowedUrl(const QUrl &url)
{
    if (!url.isValid() || url.host().isEmpty())
        return false;
    if (url.scheme() == QLatin1String("https"))
        return true;
    if (url.scheme() != QLatin1String("http"))
        return false;
    const QString host = url.host();
    return host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0 || QHostAddress(host).isLoopback();
}

HttpClient::~HttpClient() = default;

QCoro::Task<CompletedResponse> HttpClient::get(const QString &path, const QueryString &query)
{
    return send(ServiceRequest::get(path, query));
}

QCoro::Task<CompletedResponse> HttpClient::postJson(const QString &path, const OrderedJsonObject &body)
{
    return send(ServiceRequest::postJson(path, body));
}

QCoro::Task<CompletedResponse> HttpClient::postQuery(const QString &path, const QueryString &query)
{
    return send(ServiceRequest::postQuery(path, query));
}

QString HttpClient::sessionTokenFor(const ServiceRequest &request) const
{
    if (request.accessToken || request.isSignIn())
        return {};
    const auto session = m_session.lock();
    return session ? session->accessToken() : QString();
}

QNetworkRequest HttpClient::networkRequest(const ServiceRequest &request, const QString &token) const
{
    // The target is already percent-encoded by QueryString, so StrictMode takes it as it is
    // instead of encoding it again. A malformed target gives an invalid URL, which attempt then
    // refuses.
    QNetworkRequest out(QUrl::fromEncoded((m_baseUrl + request.target).toUtf8(), QUrl::StrictMode));
    // Qt 6.4's HTTP/2 has open advisories and the service speaks HTTP/1.1.
    out.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    // No cookie is sent or kept: the service names the user in each request instead.
    out.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    out.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    // Every attempt goes to the network: nothing is answered from a cache or stored in one.
    out.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    out.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    // Only https requests call tls(), so plain loopback http never loads the TLS library.
    if (out.url().scheme() == QLatin1String("https"))
        out.setSslConfiguration(tls());
    if (request.jsonBody)
        out.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    // An empty token sends no Authorization header, as for sign-in requests or when there is no
    // session.
    if (!token.isEmpty())
        out.setRawHeader(QByteArrayLiteral("Authorization"), QByteArrayLiteral("Bearer ") + token.toUtf8());
    return out;
}

QCoro::Task<CompletedResponse> HttpClient::send(ServiceRequest request)
{
    // Any co_await may resume after the client has been destroyed; then no member may be touched.
    QPointer<HttpClient> self(this);
    // Decided once: every attempt speaks for the same session.
    const QString sessionToken = sessionTokenFor(request);
    // A token named by the request wins; otherwise the session's token is used, or an empty one.
    const QString token = request.accessToken.value_or(sessionToken);
    // retriesDone counts repeats, not attempts. If every attempt fails with a socket failure,
    // attempts run with 0, 1 and 2, and the third failure goes to onError because RetryPolicy
    // stops at maxRetries.
    for (int retriesDone = 0;; ++retriesDone) {
        const ServiceRequest &outgoing = ServiceInterceptor::onRequest(request);
        Attempt result = co_await attempt(outgoing, token);
        // With the client gone, a detail response built from a default failure is returned and no
        // member is used.
        if (!self)
            co_return detailResponse(request.target, failureDetailText({}));
        // Only a 2xx answer arrives as a CompletedResponse here (see outcomeOf), and it ends the
        // loop at once.
        if (auto *response = std::get_if<CompletedResponse>(&result)) {
            m_logger.onResponse(*response);
            co_return std::move(*response);
        }
        const ServiceFailure failure = std::get<ServiceFailure>(std::move(result));
        m_logger.onFailure(failure);
        bool again = false;
        // A request with mayRetry false never waits and goes straight to onError.
        if (request.mayRetry)
            again = co_await m_retry.retryAfter(failure, retriesDone);
        // The wait before a retry can outlast the client, so the client is checked again.
        if (!self)
            co_return detailResponse(request.target, failureDetailText({}));
        if (again)
            continue;
        CompletedResponse completed = ServiceInterceptor::onError(failure);
        // The session this request spoke for is over; a token the request named itself (signing
        // out an earlier session) ends nothing more.
        if (completed.statusCode == 401 && !sessionToken.isEmpty()) {
            // refused receives the token this request carried, not whatever the session holds now.
            if (const auto session = m_session.lock())
                session->refused(sessionToken);
        }
        co_return completed;
    }
}

// What one attempt learns while it runs.
struct HttpClient::AttemptWatch {
    // Records which time-out aborted the reply. outcomeOf reports that kind even when a status had
    // already arrived.
    std::optional<FailureKind> timedOut;
    // Set when the answer went past maxResponseBytes and was aborted.
    bool tooLarge = false;
    // TLS errors were reported; their texts, joined with "; ", become the failure's description.
    bool sslErrors = false;
    QString sslDescription;
    // The connect or receive timer now running; it is cancelled once the reply is done.
    TimerHandle timer;
};

QCoro::Task<HttpClient::Attempt> HttpClient::attempt(const ServiceRequest &request, const QString &token)
{
    const QNetworkRequest networkRequest = this->networkRequest(request, token);
    if (!isAllowedUrl(networkRequest.url())) {
        // The build refuses such an address too; this guards a client made with another one.
        const QUrl url = networkRequest.url();
        qCWarning(lcHttp).noquote() << "refusing to send to" << url.scheme() + QStringLiteral("://") + url.host()
                                    << "(only https, or http to a loopback host)";
        co_return failureOf(request.target, QStringLiteral("the address is not https nor http to a loopback host"));
    }

    // The logged headers are read back from the built QNetworkRequest, so Authorization is
    // included and left for the logger to mask.
    m_logger.onRequest(request, [&] {
        QList<QPair<QByteArray, QByteArray>> headers;
        for (const QByteArray &name : networkRequest.rawHeaderList())
            headers.append({name, networkRequest.rawHeader(name)});
        return headers;
    }());

    // A JSON body goes out with the POST; a GET or a query-only POST sends none.
    QPointer<QNetworkReply> reply = request.jsonBody
        ? m_manager->sendCustomRequest(networkRequest, request.method, *request.jsonBody)
        : m_manager->sendCustomRequest(networkRequest, request.method);
    const std::shared_ptr<AttemptWatch> watch = watchReply(reply, request.target);

    // A named awaiter: g++ 12 mishandles non-trivial temporaries inside co_await expressions.
    const ReplyDone done{reply};
    co_await done;
    // Cancelling stops a pending time-out call on a reply that is finished or deleted.
    watch->timer.cancel();

    // Null only when the reply was destroyed unfinished, as happens with the manager when the
    // client goes.
    if (!reply)
        co_return failureOf(request.target, QStringLiteral("the request was dropped with the client"));
    // deleteLater rather than delete, because outcomeOf still reads the reply in this same turn.
    reply->deleteLater();
    co_return outcomeOf(*reply, *watch, request.target);
}

std::shared_ptr<HttpClient::AttemptWatch> HttpClient::watchReply(const QPointer<QNetworkReply> &reply,
                                                                 const QString &target)
{
    // The watch is shared by the signal handlers, the timers and attempt, so it lives as long as
    // the last of them.
    auto watch = std::make_shared<AttemptWatch>();
    // The connect time-out covers everything before the request is on the wire (lookup,
    // connect, TLS handshake); from there the receive time-out runs until the answer is complete.
    auto expire = [reply, watch](FailureKind kind) {
        return [reply, watch, kind] {
            // A reply that is already finished or gone is left alone, so a late timer marks
            // nothing.
            if (!reply || reply->isFinished())
                return;
            watch->timedOut = kind;
            // Aborting finishes the reply, which resumes attempt; timedOut then tells outcomeOf
            // why.
            reply->abort();
        };
    };
    watch->timer = m_time.singleShot(Durations::connectTimeout, expire(FailureKind::ConnectTimeout));
    connect(reply, &QNetworkReply::requestSent, this, [this, reply, watch, expire, target] {
        // Once a time-out has fired, a late requestSent must not start the receive timer.
        if (!reply || reply->isFinished() || watch->timedOut)
            return;
        watch->timer.cancel();
        watch->timer = m_time.singleShot(Durations::receiveTimeout, expire(FailureKind::ReceiveTimeout));
        Q_EMIT requestSent(target);
    });
    // Stop reading an answer as soon as it is known to pass the cap, declared or counted.
    auto capped = [reply, watch](qint64 size) {
        // With the cap of 8,388,608 bytes, a Content-Length of 9,000,000 aborts before any body
        // arrives; at or below the cap nothing happens.
        if (size <= maxResponseBytes || !reply || reply->isFinished())
            return;
        watch->tooLarge = true;
        reply->abort();
    };
    connect(reply, &QNetworkReply::metaDataChanged, this, [reply, capped] {
        if (const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader); length.isValid())
            capped(length.toLongLong());
    });
    // Nothing reads the reply before it finishes, so bytesAvailable is everything received so far.
    // This catches answers that declare no Content-Length.
    connect(reply, &QNetworkReply::readyRead, this, [reply, capped] { capped(reply->bytesAvailable()); });
    // ignoreSslErrors is never called, so any TLS error fails the handshake; only the error texts
    // are kept.
    connect(reply, &QNetworkReply::sslErrors, this, [watch](const QList<QSslError> &errors) {
        watch->sslErrors = true;
        for (const QSslError &error : errors)
            watch->sslDescription +=
                (watch->sslDescription.isEmpty() ? QString() : QStringLiteral("; ")) + error.errorString();
    });
    return watch;
}

HttpClient::Attempt HttpClient::outcomeOf(QNetworkReply &reply, const AttemptWatch &watch, const QString &target)
{
    const QNetworkReply::NetworkError error = reply.error();
    // An oversized answer becomes a BadResponse without a status code, because the reply was
    // aborted and nothing of it is kept.
    if (watch.tooLarge) {
        ServiceFailure bad =
            failureOf(target, QStringLiteral("the answer is larger than %1 bytes").arg(maxResponseBytes),
                      FailureKind::BadResponse);
        bad.networkError = error;
        return bad;
    }

    const QVariant status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute);
    CompletedResponse response;
    response.path = target;
    if (status.isValid()) {
        response.statusCode = status.toInt();
        response.statusMessage =
            QString::fromUtf8(reply.attribute(QNetworkRequest::HttpReasonPhraseAttribute).toByteArray());
        response.headers = reply.rawHeaderPairs();
        response.body = reply.readAll();
    }

    // The error counts as the transport's in three cases: no status arrived, the code is one of
    // QNetworkReply's connection or proxy codes (numbered below ContentAccessDenied), or a
    // time-out aborted the reply. A 404 that arrives with its status is a content error, so it
    // becomes a BadResponse that carries its response.
    const bool transportFailed = error != QNetworkReply::NoError &&
        (!status.isValid() || error < QNetworkReply::ContentAccessDenied || watch.timedOut);
    if (!transportFailed && status.isValid()) {
        const int code = *response.statusCode;
        // Only 200–299 counts as success. A 500, or a redirect that is not followed, becomes a
        // BadResponse such as "status code 500" with the whole response attached.
        if (code >= 200 && code <= 299)
            return response;
        ServiceFailure bad = failureOf(target, QStringLiteral("status code %1").arg(code), FailureKind::BadResponse);
        bad.networkError = error;
        bad.response = std::move(response);
        return bad;
    }

    // TLS errors supply their own texts; otherwise Qt's errorString is used. The kind is the
    // time-out's when one fired, and is otherwise derived from the error.
    ServiceFailure failure = failureOf(target, watch.sslErrors ? watch.sslDescription : reply.errorString(),
                                       watch.timedOut ? *watch.timedOut : failureKindOf(error, watch.sslErrors));
    failure.networkError = error;
    return failure;
}

} // namespace solvanta

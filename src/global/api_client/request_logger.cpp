/*
 * Formats the client's log records. Each handler returns early while appLogger is off. Otherwise
 * it builds a text with the full address, the method or status, the headers and the body, and
 * passes the whole text through mask before logging it. Requests and responses are logged as info
 * and failures as error. Bodies are cut at 4096 bytes, and Authorization header values are
 * replaced by the mask.
 */
#include "global/api_client/request_logger.h"

#include "global/helper/app_logger.h"

#include <QRegularExpression>

namespace solvanta {

namespace {
constexpr qsizetype maxLoggedBody = 4096;
const QString masked = QStringLiteral("*****");

bool loggingOn()
{
    return appLogger().settings().enabled;
}

QString bodyText(const QByteArray &body)
{
    if (body.isEmpty())
        return QStringLiteral("<empty>");
    // A 10,000-byte body logs its first 4096 bytes followed by "… (10000 bytes)".
    QString text = QString::fromUtf8(body.left(maxLoggedBody));
    if (body.size() > maxLoggedBody)
        text += QStringLiteral("… (%1 bytes)").arg(body.size());
    return text;
}

QString headerLines(const QList<QPair<QByteArray, QByteArray>> &headers)
{
    QString out;
    for (const auto &[name, value] : headers) {
        // The session's token, whatever the scheme before it.
        const bool secret = name.compare("Authorization", Qt::CaseInsensitive) == 0;
        out +=
            QStringLiteral("\n  %1: %2").arg(QString::fromLatin1(name), secret ? masked : QString::fromLatin1(value));
    }
    return out.isEmpty() ? QStringLiteral(" <none>") : out;
}
} // namespace

QString RequestLogger::mask(const QString &text)
{
    // JSON members, whatever the value's kind, also inside bodies that are cut short.
    static const QRegularExpression secretMember(
        QStringLiteral(
            R"re(("(?:Pwd|Old_Password|New_Password|Otp|Access_Token)"\s*:\s*)("(?:[^"\\]|\\.)*"?|[^,}\]\s]*))re"),
        QRegularExpression::CaseInsensitiveOption);
    // Query parameters, as written in addresses and in the platform's error texts.
    static const QRegularExpression secretParameter(QStringLiteral(R"re(([?&](?:Otp|Pwd)=)[^&#\s]*)re"),
                                                    QRegularExpression::CaseInsensitiveOption);
    // A session's token wherever it is written with its scheme.
    static const QRegularExpression bearer(QStringLiteral(R"re((Bearer[ \t]+)[^\s"',;]+)re"),
                                           QRegularExpression::CaseInsensitiveOption);
    // Both "Pwd": "ab\"c" and "Otp": 1234 become "*****" in quotes. "?Otp=1234&x=1" becomes
    // "?Otp=*****&x=1", and "Bearer abc.def" becomes "Bearer *****". A quoted value cut short by
    // the body limit is masked up to its end.
    QString out = text;
    out.replace(secretMember, QStringLiteral("\\1\"") + masked + u'"');
    out.replace(secretParameter, QStringLiteral("\\1") + masked);
    out.replace(bearer, QStringLiteral("\\1") + masked);
    return out;
}

void RequestLogger::onRequest(const ServiceRequest &request, const QList<QPair<QByteArray, QByteArray>> &headers) const
{
    if (!loggingOn())
        return;
    // Masking runs on the composed text, so secrets in the address's query, in the headers and in
    // the body are all covered.
    QString text = QStringLiteral("*** Request ***\nuri: %1\nmethod: %2\nheaders:%3")
                       .arg(address(request.target), QString::fromLatin1(request.method), headerLines(headers));
    if (request.jsonBody)
        text += QStringLiteral("\nbody: ") + bodyText(*request.jsonBody);
    appLogger().info(mask(text));
}

void RequestLogger::onResponse(const CompletedResponse &response) const
{
    if (!loggingOn())
        return;
    const QString text =
        QStringLiteral("*** Response ***\nuri: %1\nstatusCode: %2\nstatusMessage: %3\nheaders:%4\nbody: %5")
            .arg(address(response.path),
                 response.statusCode ? QString::number(*response.statusCode) : QStringLiteral("null"),
                 response.statusMessage.value_or(QStringLiteral("null")), headerLines(response.headers),
                 bodyText(response.body));
    appLogger().info(mask(text));
}

void RequestLogger::onFailure(const ServiceFailure &failure) const
{
    if (!loggingOn())
        return;
    QString text = QStringLiteral("*** Failure ***\nuri: %1\nkind: %2\nerror: %3")
                       .arg(address(failure.path), failureKindName(failure.kind), failure.description);
    // Only BadResponse failures add status and body. One without a status, such as an answer over
    // the size cap, logs statusCode 0 and an empty body.
    if (failure.kind == FailureKind::BadResponse) {
        text +=
            QStringLiteral("\nstatusCode: %1\nstatusMessage: %2\nbody: %3")
                .arg(failure.response.statusCode.value_or(0))
                .arg(failure.response.statusMessage.value_or(QStringLiteral("null")), bodyText(failure.response.body));
    }
    appLogger().error(mask(text));
}

} // namespace solvanta

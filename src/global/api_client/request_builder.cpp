/*
 * Shapes service requests. QueryString encodes its pairs in order, targetOf joins a path and a
 * query into one target, and the three factories set method, target and JSON body, leaving
 * accessToken unset and mayRetry true.
 */
#include "global/api_client/request_builder.h"

#include <QUrl>

namespace solvanta {

QString QueryString::encodeComponent(const QString &value)
{
    // Everything outside the unreserved characters and "/" is escaped: "a&b=c d" becomes
    // "a%26b%3Dc%20d", while "01/05/2025" stays as it is.
    return QString::fromLatin1(QUrl::toPercentEncoding(value, QByteArrayLiteral("/")));
}

QString QueryString::encoded() const
{
    QString out;
    for (const auto &[name, value] : m_pairs) {
        if (!out.isEmpty())
            out += u'&';
        out += encodeComponent(name);
        out += u'=';
        out += encodeComponent(value);
    }
    return out;
}

QString ServiceRequest::targetOf(const QString &path, const QueryString &query)
{
    if (query.isEmpty())
        return path;
    // ("/X/?", a=1), ("/X/", a=1) and ("/X", a=1) all give "/X/?a=1".
    if (path.endsWith(u'?'))
        return path + query.encoded();
    if (path.endsWith(u'/'))
        return path + u'?' + query.encoded();
    return path + QStringLiteral("/?") + query.encoded();
}

bool ServiceRequest::isSignIn() const
{
    // Without "?", indexOf gives -1 and left keeps the whole target. Trailing slashes are dropped
    // next, so "/validateuser/?Pwd=x" matches "/ValidateUser".
    QStringView path = QStringView(target).left(target.indexOf(u'?'));
    while (path.endsWith(u'/'))
        path.chop(1);
    for (const auto signIn : {u"/ValidateUser", u"/RegisterUser", u"/VerifyOTP"}) {
        if (path.compare(QStringView(signIn), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

ServiceRequest ServiceRequest::get(const QString &path, const QueryString &query)
{
    return {QByteArrayLiteral("GET"), targetOf(path, query), std::nullopt};
}

ServiceRequest ServiceRequest::postJson(const QString &path, const OrderedJsonObject &body)
{
    return {QByteArrayLiteral("POST"), path, body.toJson()};
}

ServiceRequest ServiceRequest::postQuery(const QString &path, const QueryString &query)
{
    return {QByteArrayLiteral("POST"), targetOf(path, query), std::nullopt};
}

} // namespace solvanta

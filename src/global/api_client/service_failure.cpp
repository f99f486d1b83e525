/*
 * Maps a finished reply's Qt network error onto the client's failure kinds, and gives each kind a
 * display name. SSL errors reported during the exchange outrank whatever error code the reply ends
 * with.
 */
#include "global/api_client/service_failure.h"

namespace solvanta {

FailureKind failureKindOf(QNetworkReply::NetworkError error, bool hadSslErrors)
{
    // This check runs before the switch, so a reply that had SSL errors counts as BadCertificate
    // even when its final code is, for example, RemoteHostClosedError.
    if (hadSslErrors)
        return FailureKind::BadCertificate;
    switch (error) {
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::RemoteHostClosedError:
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::TemporaryNetworkFailureError:
    // Qt reports an unreachable network and other socket errors without a code of their own.
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::UnknownNetworkError:
        return FailureKind::ConnectionError;
    case QNetworkReply::SslHandshakeFailedError:
        return FailureKind::BadCertificate;
    default:
        break;
    }
    // Any code not listed falls through to Other, NoError included.
    return FailureKind::Other;
}

QString failureKindName(FailureKind kind)
{
    switch (kind) {
    case FailureKind::ConnectTimeout:
        return QStringLiteral("connection timeout");
    case FailureKind::SendTimeout:
        return QStringLiteral("send timeout");
    case FailureKind::ReceiveTimeout:
        return QStringLiteral("receive timeout");
    case FailureKind::BadCertificate:
        return QStringLiteral("bad certificate");
    case FailureKind::BadResponse:
        return QStringLiteral("bad response");
    case FailureKind::ConnectionError:
        return QStringLiteral("connection error");
    case FailureKind::Other:
        break;
    }
    // Other, and any value outside the enum, reads as "unknown".
    return QStringLiteral("unknown");
}

} // namespace solvanta

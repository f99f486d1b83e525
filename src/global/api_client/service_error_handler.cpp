/*
 * Turns a final failure into the response callers receive. A BadResponse whose status is not 404
 * passes the service's own answer on. Everything else becomes a response without a status and with
 * a {"detail": text} body from failureDetailText.
 */
#include "global/api_client/service_error_handler.h"

#include "global/model/ordered_json.h"

namespace solvanta {

QString failureDetailText(const ServiceFailure &failure)
{
    switch (failure.kind) {
    case FailureKind::ConnectTimeout:
        return QStringLiteral("connect timeout error");
    case FailureKind::SendTimeout:
        return QStringLiteral("sending data is slow");
    case FailureKind::ReceiveTimeout:
        return QStringLiteral("receiving data is slow");
    case FailureKind::BadCertificate:
        return QStringLiteral("Bad certificate");
    case FailureKind::BadResponse:
        if (failure.response.statusCode == 404)
            return QStringLiteral("server error: status code 404");
        // An answer the client refused to read (too large) has no response to pass on.
        if (!failure.response.statusCode)
            break;
        // Any other status gives an empty text; serviceErrorHandler returns those responses as
        // they are and never calls this for them.
        return {};
    case FailureKind::ConnectionError:
        return QStringLiteral("No Internet");
    case FailureKind::Other:
        break;
    }
    return QStringLiteral("other error");
}

CompletedResponse detailResponse(const QString &path, const QString &detail)
{
    CompletedResponse response;
    response.path = path;
    response.body = OrderedJsonObject{{QStringLiteral("detail"), detail}}.toJson();
    return response;
}

CompletedResponse serviceErrorHandler(const ServiceFailure &failure)
{
    if (failure.kind == FailureKind::BadResponse && failure.response.statusCode && failure.response.statusCode != 404) {
        CompletedResponse own = failure.response;
        // Keeps the service's status, headers and body, and takes the failure's path.
        own.path = failure.path;
        return own;
    }
    return detailResponse(failure.path, failureDetailText(failure));
}

} // namespace solvanta

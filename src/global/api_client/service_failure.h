#pragma once

#include "global/api_client/completed_response.h"

#include <QNetworkReply>
#include <QString>

namespace solvanta {

// The kinds of failure the client tells apart; each has its own completion.
enum class FailureKind {
    ConnectTimeout,
    SendTimeout,
    ReceiveTimeout,
    BadCertificate,
    BadResponse,
    ConnectionError,
    Other,
};

// One failed attempt, as it passes the logger, the retry policy and the service interceptor.
struct ServiceFailure {
    FailureKind kind = FailureKind::Other;
    // The request target relative to the base URL.
    QString path;
    QNetworkReply::NetworkError networkError = QNetworkReply::NoError;
    QString description;
    // The service's answer, for a bad response.
    CompletedResponse response;

    // True for the platform's socket-level failures, the only ones worth another attempt.
    [[nodiscard]] bool isSocketFailure() const { return kind == FailureKind::ConnectionError; }
};

// How a finished reply's error maps onto a failure kind (time-outs are decided by the client).
FailureKind failureKindOf(QNetworkReply::NetworkError error, bool hadSslErrors);

QString failureKindName(FailureKind kind);

} // namespace solvanta

#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace solvanta::service {

struct ApiRequest {
    QByteArray method; // "GET", "POST", ...
    QString path;      // decoded path, without the query
    QByteArray query;  // still percent-encoded
    QByteArray body;
    QString peer; // the client's address, for the per-peer budget
    // The Authorization header as sent; none when the request has none.
    std::optional<QByteArray> authorization;
};

struct ApiReply {
    int status = 200;
    QByteArray body; // JSON text
    // A 401 for a missing or refused token says how to authenticate: "WWW-Authenticate: Bearer".
    bool bearerChallenge = false;
};

} // namespace solvanta::service

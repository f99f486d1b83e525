#pragma once

#include <QString>

namespace solvanta::service {

// Thrown by request handling to answer with a status and a "Message" body.
// Only the dispatcher catches it, so handlers can bail out from any depth.
struct Refusal {
    int status = 400;
    QString message;
    // A 401 for a missing or refused token also carries "WWW-Authenticate: Bearer".
    bool bearerChallenge = false;
};

[[noreturn]] inline void refuse(const QString &message, int status = 400)
{
    throw Refusal{status, message};
}

} // namespace solvanta::service

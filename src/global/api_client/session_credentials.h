#pragma once

#include <QString>

namespace solvanta {

// What the client needs of the signed-in session: the token it sends, and word when the service
// refuses one it sent.
class SessionCredentials
{
public:
    virtual ~SessionCredentials() = default;

    // The signed-in record's token; empty when there is none (signed out, or a service that
    // issues none), and then no request carries one.
    [[nodiscard]] virtual QString accessToken() const = 0;
    // The service answered 401 to a request that carried `token`.
    virtual void refused(const QString &token) = 0;
};

} // namespace solvanta

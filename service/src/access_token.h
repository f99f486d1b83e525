#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <optional>

namespace solvanta::service::access_token {

// 256 random bits, base64url without padding (43 characters); new at every sign-in.
[[nodiscard]] QByteArray generate();
// What the database keeps instead of the token: its SHA-256, in hex. Sessions are found by
// this digest, so no secret is ever compared in code.
[[nodiscard]] QByteArray digest(QByteArrayView token);
// The token of an "Authorization: Bearer <token>" value (the scheme in any case); none for
// another scheme, a missing token or one with characters no token of ours has.
[[nodiscard]] std::optional<QByteArray> fromAuthorization(QByteArrayView value);

} // namespace solvanta::service::access_token

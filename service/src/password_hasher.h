#pragma once

#include <QByteArray>
#include <QString>

namespace solvanta::service {

struct PasswordDigest {
    QByteArray salt;
    QByteArray hash;
    int iterations = 0;
};

// Salted PBKDF2-HMAC-SHA256; the iteration count is stored with each digest
// so it can be raised later without invalidating stored passwords.
namespace password_hasher {

inline constexpr int kDefaultIterations = 120000;

[[nodiscard]] PasswordDigest digest(const QString &password, int iterations);
[[nodiscard]] bool verify(const QString &password, const PasswordDigest &stored);
// A random text of 24 characters, for secrets no one is meant to know.
[[nodiscard]] QString randomSecret();

} // namespace password_hasher
} // namespace solvanta::service

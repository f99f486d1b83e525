/*
 * Salted PBKDF2-HMAC-SHA256 digests: digest draws a random 16-byte salt and derives a 32-byte
 * hash, and verify re-derives with the stored salt and count and compares the two hashes byte by
 * byte.
 */
#include "password_hasher.h"

#include <QCryptographicHash>
#include <QPasswordDigestor>
#include <QRandomGenerator>

namespace solvanta::service::password_hasher {

namespace {

constexpr int kSaltBytes = 16;
constexpr int kHashBytes = 32;

QByteArray derive(const QString &password, const QByteArray &salt, int iterations)
{
    return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, password.toUtf8(), salt, iterations,
                                              kHashBytes);
}

bool equalInConstantTime(const QByteArray &a, const QByteArray &b)
{
    if (a.size() != b.size())
        return false;
    unsigned char difference = 0;
    // Each byte is visited wherever the first difference lies, so the time taken does not show how
    // much of the hash matched.
    for (qsizetype i = 0; i < a.size(); ++i)
        difference |= static_cast<unsigned char>(a[i] ^ b[i]);
    return difference == 0;
}

} // namespace

PasswordDigest digest(const QString &password, int iterations)
{
    QByteArray salt(kSaltBytes, Qt::Uninitialized);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32 *>(salt.data()), kSaltBytes / 4);
    return {salt, derive(password, salt, iterations), iterations};
}

bool verify(const QString &password, const PasswordDigest &stored)
{
    // A digest with no salt, or a count of zero or less, never matches.
    if (stored.iterations <= 0 || stored.salt.isEmpty())
        return false;
    return equalInConstantTime(derive(password, stored.salt, stored.iterations), stored.hash);
}

QString randomSecret()
{
    QByteArray bytes(18, Qt::Uninitialized);
    // Four words fill bytes 0 to 15 and two single draws fill the rest; 18 bytes encode to exactly
    // 24 Base64 characters, with no padding.
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32 *>(bytes.data()), 18 / 4);
    bytes[16] = char(QRandomGenerator::system()->generate());
    bytes[17] = char(QRandomGenerator::system()->generate());
    return QString::fromLatin1(bytes.toBase64());
}

} // namespace solvanta::service::password_hasher

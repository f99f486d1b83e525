/*
 * Creates, hashes and extracts the bearer tokens that sessions use. A token is 32 random bytes
 * from the system generator, encoded as base64url. Only its hex SHA-256 digest serves as the
 * session key.
 */
#include "access_token.h"

#include <QCryptographicHash>
#include <QRandomGenerator>

#include <algorithm>
#include <array>

namespace solvanta::service::access_token {

namespace {

constexpr int kTokenBytes = 32;
// Far more than a token of ours; anything longer is not looked up at all.
constexpr qsizetype kMaxTokenLength = 256;

bool isBase64UrlChar(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
}

} // namespace

QByteArray generate()
{
    // Eight 32-bit words make up the 32 bytes, since fillRange fills whole words.
    std::array<quint32, kTokenBytes / 4> words{};
    QRandomGenerator::system()->fillRange(words.data(), qsizetype(words.size()));
    const QByteArray bytes(reinterpret_cast<const char *>(words.data()), kTokenBytes);
    return bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
}

QByteArray digest(QByteArrayView token)
{
    return QCryptographicHash::hash(token, QCryptographicHash::Sha256).toHex();
}

std::optional<QByteArray> fromAuthorization(QByteArrayView value)
{
    // Example: "  Bearer abc-_1 " yields abc-_1, matching the scheme in any case. "Basic x", or
    // "Bearer" with no space and token, yields nullopt.
    value = value.trimmed();
    const qsizetype space = value.indexOf(' ');
    if (space < 0 || value.first(space).compare("bearer", Qt::CaseInsensitive) != 0)
        return std::nullopt;
    const QByteArrayView token = value.sliced(space + 1).trimmed();
    if (token.isEmpty() || token.size() > kMaxTokenLength || !std::ranges::all_of(token, isBase64UrlChar))
        return std::nullopt;
    return token.toByteArray();
}

} // namespace solvanta::service::access_token

/*
 * Recognises a PROXY protocol header at the start of a connection's bytes, and can be called again
 * as more bytes arrive. read looks at the first bytes to choose between the text form, the binary
 * form or neither, and a partial match yields NeedMore. Each reader then checks the header's size,
 * fields and addresses, and reports the bytes the header took and the client's source address
 * where one is named.
 */
#include "proxy_header.h"

#include <QList>

#include <algorithm>
#include <array>

namespace solvanta::service {

namespace {

constexpr QByteArrayView kV1Prefix("PROXY ");
constexpr std::array<char, 12> kV2Signature = {'\r', '\n', '\r', '\n', '\0', '\r', '\n', 'Q', 'U', 'I', 'T', '\n'};
constexpr qsizetype kMaxV1Line = 107;

// Compares only as far as both views reach, so a short start of a prefix still counts: "PRO" is
// alike to "PROXY ".
bool startsAlike(QByteArrayView bytes, QByteArrayView prefix)
{
    const qsizetype n = std::min(bytes.size(), prefix.size());
    return bytes.first(n) == prefix.first(n);
}

ProxyHeader invalid()
{
    return {ProxyHeader::Outcome::Invalid, 0, std::nullopt};
}

bool isPort(QByteArrayView text)
{
    bool ok = false;
    const uint port = text.toByteArray().toUInt(&ok);
    return ok && port <= 65535 && !text.startsWith('+') && !text.startsWith('-');
}

ProxyHeader readV1(QByteArrayView bytes)
{
    const qsizetype end = bytes.indexOf("\r\n");
    // With no line end yet, 107 bytes or more can never become a valid line, while fewer may
    // still.
    if (end < 0)
        return bytes.size() >= kMaxV1Line ? invalid() : ProxyHeader{};
    if (end + 2 > kMaxV1Line)
        return invalid();
    const QList<QByteArray> parts = bytes.first(end).toByteArray().split(' ');
    const qsizetype length = end + 2;
    if (parts.size() >= 2 && parts.at(1) == "UNKNOWN")
        return {ProxyHeader::Outcome::Read, length, std::nullopt};
    if (parts.size() != 6 || (parts.at(1) != "TCP4" && parts.at(1) != "TCP6"))
        return invalid();
    const QHostAddress source(QString::fromLatin1(parts.at(2)));
    const QHostAddress destination(QString::fromLatin1(parts.at(3)));
    const auto family = parts.at(1) == "TCP4" ? QAbstractSocket::IPv4Protocol : QAbstractSocket::IPv6Protocol;
    if (source.protocol() != family || destination.protocol() != family || !isPort(parts.at(4)) || !isPort(parts.at(5)))
        return invalid();
    return {ProxyHeader::Outcome::Read, length, source};
}

ProxyHeader readV2(QByteArrayView bytes)
{
    if (bytes.size() < 16)
        return {};
    const auto byteAt = [&](qsizetype i) { return static_cast<unsigned char>(bytes.at(i)); };
    const int version = byteAt(12) >> 4;
    const int command = byteAt(12) & 0x0f;
    // Bytes 12 to 15 follow the 12-byte signature: version and command share byte 12, the family
    // is byte 13, and bytes 14 and 15 hold the address block length big-endian; with kMaxBytes at
    // 528, that block may be at most 512 bytes.
    const qsizetype addressLength = (qsizetype(byteAt(14)) << 8) | byteAt(15);
    if (version != 2 || command > 1 || 16 + addressLength > ProxyHeader::kMaxBytes)
        return invalid();
    const qsizetype length = 16 + addressLength;
    if (bytes.size() < length)
        return {};
    // LOCAL: the proxy's own connection (a health check); other families name no TCP client.
    const int family = byteAt(13);
    if (command == 0 || (family != 0x11 && family != 0x21))
        return {ProxyHeader::Outcome::Read, length, std::nullopt};
    if (family == 0x11) {
        // TCP over IPv4 needs 4 + 4 address bytes and two 2-byte ports; only the source, bytes 16
        // to 19, is kept.
        if (addressLength < 12)
            return invalid();
        const quint32 ip = (quint32(byteAt(16)) << 24) | (quint32(byteAt(17)) << 16) | (quint32(byteAt(18)) << 8) |
            quint32(byteAt(19));
        return {ProxyHeader::Outcome::Read, length, QHostAddress(ip)};
    }
    // TCP over IPv6 (family 0x21) needs 16 + 16 address bytes and two ports; the source is bytes
    // 16 to 31.
    if (addressLength < 36)
        return invalid();
    Q_IPV6ADDR ip{};
    for (int i = 0; i < 16; ++i)
        ip[i] = quint8(byteAt(16 + i));
    return {ProxyHeader::Outcome::Read, length, QHostAddress(ip)};
}

} // namespace

ProxyHeader ProxyHeader::read(QByteArrayView bytes)
{
    const QByteArrayView v2(kV2Signature.data(), qsizetype(kV2Signature.size()));
    // The two signatures begin with different bytes, so both match only for empty input.
    if (startsAlike(bytes, kV1Prefix) && startsAlike(bytes, v2))
        return {}; // nothing yet
    if (startsAlike(bytes, kV1Prefix))
        return bytes.size() < kV1Prefix.size() ? ProxyHeader{} : readV1(bytes);
    if (startsAlike(bytes, v2))
        return bytes.size() < v2.size() ? ProxyHeader{} : readV2(bytes);
    return {Outcome::NotProxy, 0, std::nullopt};
}

} // namespace solvanta::service

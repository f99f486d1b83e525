#pragma once

#include <QByteArrayView>
#include <QHostAddress>

#include <optional>

namespace solvanta::service {

// HAProxy's PROXY protocol header, version 1 ("PROXY TCP4 1.2.3.4 5.6.7.8 p q\r\n")
// or 2 (binary), that a proxy sends at the start of a connection to name the client.
struct ProxyHeader {
    enum class Outcome {
        NeedMore, // the bytes so far may still become a header
        NotProxy, // the connection starts with something else
        Invalid,
        Read,
    };
    // Longest accepted: a version 1 line is at most 107 bytes, a version 2 header is kept small.
    static constexpr qsizetype kMaxBytes = 16 + 512;

    Outcome outcome = Outcome::NeedMore;
    qsizetype length = 0; // bytes the header took
    // The client; none for a proxy's own connection (LOCAL, UNKNOWN, other families).
    std::optional<QHostAddress> client;

    static ProxyHeader read(QByteArrayView bytes);
};

} // namespace solvanta::service

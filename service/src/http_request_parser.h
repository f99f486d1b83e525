#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

namespace solvanta::service {

struct HttpRequest {
    QByteArray method;
    QByteArray target; // origin form: the path and, after '?', the query, as sent
    QByteArray body;
    bool keepAlive = true;
    // The last entry of X-Forwarded-For, as sent; only a trusted proxy's is believed.
    QByteArray forwardedFor;
    // The Authorization header's value; none without one.
    std::optional<QByteArray> authorization;
};

// A strict HTTP/1.1 request reader for one connection: bytes go in as they
// arrive, whole requests come out. Anything it cannot frame with certainty is
// an error that ends the connection: a message with both Content-Length and
// Transfer-Encoding, conflicting Content-Length values, bare line feeds,
// folded or malformed header lines, oversized heads or bodies, an HTTP/1.1
// request without exactly one Host, two Authorization headers. Every byte on the wire counts against a
// request's limits, chunk framing included, and parsed bytes are dropped, so
// what it holds stays bounded however the bytes are cut. Plain Qt Core, no
// sockets, so the fuzzer drives it directly.
class HttpRequestParser
{
public:
    static constexpr qsizetype kMaxHeadBytes = 16 * 1024;
    static constexpr qsizetype kMaxBodyBytes = 64 * 1024;
    // A chunked body may take this much more on the wire for its chunk sizes and line ends.
    static constexpr qsizetype kMaxChunkFramingBytes = 1024;

    struct Error {
        int status = 400;
        QString message;
    };

    void feed(const QByteArray &bytes);

    // The next complete request; none while more bytes are needed or after an error.
    std::optional<HttpRequest> next();

    [[nodiscard]] bool failed() const { return m_error.has_value(); }
    [[nodiscard]] const Error &error() const { return *m_error; }
    // Bytes of a request that is not complete yet are held.
    [[nodiscard]] bool hasPartialRequest() const;
    [[nodiscard]] bool headComplete() const { return m_stage != Stage::Head; }
    // Bytes held, parsed or not: with next() called until it gives nothing, at most a request's
    // unfinished part (below kMaxBodyBytes) plus the last feed.
    [[nodiscard]] qsizetype bufferedBytes() const { return m_buffer.size(); }
    // True once per request whose client waits for "100 Continue" before its body.
    bool takeContinue();

private:
    enum class Stage { Head, Body, ChunkSize, ChunkData, ChunkDataEnd, Trailers };

    bool readHead();
    struct HeadFields;
    bool parseHead();
    bool checkRequestLine(const QList<QByteArray> &parts);
    bool readField(const QByteArray &line, HeadFields &fields);
    bool chooseFraming(const HeadFields &fields);
    bool readBody();
    bool readChunked();
    bool countBodyBytes(qint64 bytes);
    std::optional<QByteArray> takeLine(qsizetype maxLength, int tooLongStatus);
    HttpRequest finish();
    void fail(int status, const QString &message);

    QByteArray m_buffer;
    qsizetype m_pos = 0;
    Stage m_stage = Stage::Head;
    QList<QByteArray> m_headLines;
    qsizetype m_headBytes = 0;
    HttpRequest m_current;
    bool m_http10 = false;
    qint64 m_contentLength = 0;
    qint64 m_chunkLeft = 0;
    qint64 m_bodyWireBytes = 0;
    int m_leadingEmpty = 0;
    bool m_expectContinue = false;
    std::optional<Error> m_error;
};

} // namespace solvanta::service

/*
 * Turns a connection's byte stream into HttpRequest values through a stage machine. feed() appends
 * bytes to m_buffer, and next() reads from m_pos through the head stage, then through either a
 * fixed-length body or the chunk stages; finish() hands the request out and resets the per-request
 * counters. m_headBytes and m_bodyWireBytes carry the head and wire budgets across reads, so the
 * limits hold however the bytes are split. The first fail() is sticky: it records the error and
 * drops the buffer, and from then on feed() ignores input and next() returns nothing.
 */
#include "http_request_parser.h"

#include <QSet>

#include <algorithm>
#include <cctype>

using namespace Qt::StringLiterals;

namespace solvanta::service {

namespace {

// Longest chunk size line accepted, extensions included, without its CR LF; a longer one fails
// with 400 rather than 431.
constexpr qsizetype kMaxChunkLine = 1024;
// Blank lines tolerated before one request line; finish() resets the count, so each request gets
// its own allowance.
constexpr int kMaxLeadingEmptyLines = 8;

bool isTokenChar(char c)
{
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))
        return true;
    // The other token characters are these punctuation marks; anything else, space and ':'
    // included, is outside a token.
    return QByteArrayView("!#$%&'*+-.^_`|~").contains(c);
}

bool isToken(QByteArrayView text)
{
    // An empty view is not a token, so an empty method or header name fails.
    return !text.isEmpty() && std::ranges::all_of(text, isTokenChar);
}

// Controls other than the tab have no place in a request head.
bool hasControl(QByteArrayView text)
{
    return std::ranges::any_of(text, [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return (u < 0x20 && c != '\t') || u == 0x7f;
    });
}

// Only space and tab count as optional whitespace; CR and other bytes are kept.
QByteArray trimmedOws(QByteArrayView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && (text[begin] == ' ' || text[begin] == '\t'))
        ++begin;
    while (end > begin && (text[end - 1] == ' ' || text[end - 1] == '\t'))
        --end;
    return text.sliced(begin, end - begin).toByteArray();
}

// Splits on every comma, lowercases, and drops empty items, so "Chunked, ,close" gives ["chunked",
// "close"].
QList<QByteArray> commaList(QByteArrayView value)
{
    QList<QByteArray> items;
    for (const QByteArray &part : value.toByteArray().split(',')) {
        QByteArray item = trimmedOws(part).toLower();
        if (!item.isEmpty())
            items.append(std::move(item));
    }
    return items;
}

} // namespace

void HttpRequestParser::feed(const QByteArray &bytes)
{
    // After a failure the buffer stays empty and new bytes are discarded.
    if (failed())
        return;
    // Parsed bytes go, or a read that stops inside a line would keep everything received.
    m_buffer.remove(0, m_pos);
    m_pos = 0;
    m_buffer.append(bytes);
}

bool HttpRequestParser::hasPartialRequest() const
{
    // True mid-body, while head lines are collected before their blank line, or while unparsed
    // bytes are buffered.
    return m_stage != Stage::Head || !m_headLines.isEmpty() || m_pos < m_buffer.size();
}

bool HttpRequestParser::takeContinue()
{
    // Only a head that left a body to read can want 100 Continue; the flag is cleared on every
    // call, so a second call returns false.
    const bool wanted = m_expectContinue && m_stage != Stage::Head && !failed();
    m_expectContinue = false;
    return wanted;
}

void HttpRequestParser::fail(int status, const QString &message)
{
    // Only the first error is kept; later failures still clear the buffer.
    if (!m_error)
        m_error = Error{status, message};
    m_buffer.clear();
    m_pos = 0;
}

std::optional<QByteArray> HttpRequestParser::takeLine(qsizetype maxLength, int tooLongStatus)
{
    // The search starts at m_pos, so bytes already parsed are not scanned again.
    const qsizetype newline = m_buffer.indexOf('\n', m_pos);
    if (newline < 0) {
        // With no line end yet, more pending bytes than the limit fail at once instead of waiting,
        // which keeps the buffer bounded.
        if (m_buffer.size() - m_pos > maxLength)
            fail(tooLongStatus, u"Request line or header is too long"_s);
        return std::nullopt;
    }
    // A line end with no CR right before it fails; testing newline == m_pos first keeps at() from
    // reading the byte before this line.
    if (newline == m_pos || m_buffer.at(newline - 1) != '\r') {
        fail(400, u"Lines must end with CR LF"_s);
        return std::nullopt;
    }
    // The length excludes the CR LF: for "GET / HTTP/1.1\r\n" at m_pos 0 the LF is at 15, giving
    // 14.
    const qsizetype length = newline - 1 - m_pos;
    if (length > maxLength) {
        fail(tooLongStatus, u"Request line or header is too long"_s);
        return std::nullopt;
    }
    QByteArray line = m_buffer.mid(m_pos, length);
    m_pos = newline + 1;
    // A CR anywhere inside the line, not just before the LF, is refused.
    if (line.contains('\r')) {
        fail(400, u"Lines must end with CR LF"_s);
        return std::nullopt;
    }
    return line;
}

std::optional<HttpRequest> HttpRequestParser::next()
{
    // Each pass handles one stage; a head with a body breaks out of the switch, so the loop goes
    // on into the body or chunk stage with the same buffered bytes.
    while (!failed()) {
        switch (m_stage) {
        case Stage::Head:
            if (!readHead())
                return std::nullopt;
            // No body was framed, so the request is complete as soon as its head is.
            if (m_stage == Stage::Head)
                return finish();
            break;
        case Stage::Body:
            if (!readBody())
                return std::nullopt;
            return finish();
        case Stage::ChunkSize:
        case Stage::ChunkData:
        case Stage::ChunkDataEnd:
        case Stage::Trailers:
            if (!readChunked())
                return std::nullopt;
            return finish();
        }
    }
    return std::nullopt;
}

bool HttpRequestParser::readHead()
{
    while (!failed()) {
        // The allowed line length shrinks as head bytes accumulate, so one long line and many
        // short ones reach the same limit, both with 431.
        const std::optional<QByteArray> line = takeLine(kMaxHeadBytes - m_headBytes, 431);
        if (!line)
            return false;
        if (line->isEmpty()) {
            // A blank line after collected lines ends the head.
            if (!m_headLines.isEmpty())
                return parseHead();
            // Empty lines between requests are tolerated, a stream of them is not, however
            // thinly it is spread over reads.
            m_headBytes += 2;
            if (++m_leadingEmpty > kMaxLeadingEmptyLines) {
                fail(400, u"Malformed request"_s);
                return false;
            }
            continue;
        }
        // Two bytes for the CR LF that takeLine stripped.
        m_headBytes += line->size() + 2;
        if (m_headBytes > kMaxHeadBytes) {
            fail(431, u"Request headers are too large"_s);
            return false;
        }
        m_headLines.append(*line);
    }
    return false;
}

// What the header fields say about the request's framing and connection.
struct HttpRequestParser::HeadFields {
    // Content-Length values stored in canonical decimal, so equal numbers written differently
    // count once.
    QSet<QByteArray> lengths;
    int hosts = 0;
    QByteArray forwardedFor;
    int authorizations = 0;
    std::optional<QByteArray> authorization;
    bool hasLength = false;
    bool hasTransferEncoding = false;
    QList<QByteArray> codings;
    bool close = false;
    bool keepAlive = false;
    bool expectContinue = false;
};

bool HttpRequestParser::parseHead()
{
    // The lines are moved out, leaving m_headLines empty, so hasPartialRequest no longer counts
    // them.
    const QList<QByteArray> lines = std::exchange(m_headLines, {});
    // Checked over every line, request line included, before any field is read.
    if (std::ranges::any_of(lines, hasControl)) {
        fail(400, u"Control characters in the request head"_s);
        return false;
    }
    // Split on single spaces; a doubled space makes an empty part and four parts, which
    // checkRequestLine refuses.
    const QList<QByteArray> parts = lines.first().split(' ');
    if (!checkRequestLine(parts))
        return false;
    HeadFields fields;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        if (!readField(lines.at(i), fields))
            return false;
    }
    // A request names its host exactly once; HTTP/1.0 may leave it out.
    if (fields.hosts > 1 || (fields.hosts == 0 && !m_http10)) {
        fail(400, fields.hosts > 1 ? u"More than one Host header"_s : u"The Host header is required"_s);
        return false;
    }
    // Two sets of credentials leave it open whose request it is.
    if (fields.authorizations > 1) {
        fail(400, u"More than one Authorization header"_s);
        return false;
    }
    // HTTP/1.0 stays open only with keep-alive and no close; HTTP/1.1 stays open unless close is
    // listed. The body starts empty.
    m_current = HttpRequest{
        parts.at(0),         parts.at(1),         {}, m_http10 ? fields.keepAlive && !fields.close : !fields.close,
        fields.forwardedFor, fields.authorization};
    // chooseFraming sets m_stage, so the Expect check below sees whether a body follows.
    if (!chooseFraming(fields))
        return false;
    m_expectContinue = fields.expectContinue && !m_http10 && m_stage != Stage::Head;
    return true;
}

bool HttpRequestParser::checkRequestLine(const QList<QByteArray> &parts)
{
    // The target must be in origin form; "*" or an absolute URI fails.
    if (parts.size() != 3 || !isToken(parts.at(0)) || !parts.at(1).startsWith('/')) {
        fail(400, u"Malformed request line"_s);
        return false;
    }
    // Spaces, control bytes and non-ASCII bytes in the target fail.
    if (std::ranges::any_of(parts.at(1), [](char c) {
            return static_cast<unsigned char>(c) <= 0x20 || static_cast<unsigned char>(c) >= 0x7f;
        })) {
        fail(400, u"Malformed request target"_s);
        return false;
    }
    const QByteArray &version = parts.at(2);
    if (version != "HTTP/1.1" && version != "HTTP/1.0") {
        // "HTTP/2.0" gets 505, while "FOO/1.1" gets 400.
        if (version.startsWith("HTTP/"))
            fail(505, u"Only HTTP/1.1 is supported"_s);
        else
            fail(400, u"Malformed request line"_s);
        return false;
    }
    m_http10 = version == "HTTP/1.0";
    return true;
}

bool HttpRequestParser::readField(const QByteArray &line, HeadFields &fields)
{
    // A leading space or tab marks an obsolete continuation line.
    if (line.startsWith(' ') || line.startsWith('\t')) {
        fail(400, u"Folded header lines are not accepted"_s);
        return false;
    }
    // indexOf gives -1 without a colon and 0 for an empty name; both fail below.
    const qsizetype colon = line.indexOf(':');
    // No blank may stand between the name and the colon.
    if (colon <= 0 || !isToken(QByteArrayView(line).first(colon))) {
        fail(400, u"Malformed header line"_s);
        return false;
    }
    // Names compare case-insensitively; values keep their case.
    const QByteArray name = line.left(colon).toLower();
    const QByteArray value = trimmedOws(QByteArrayView(line).sliced(colon + 1));
    if (name == "content-length") {
        fields.hasLength = true;
        // Lists and repeated headers all go into one set: "5, 005" normalises to {"5"} and is
        // accepted, while "5, 6" is later refused as conflicting.
        for (const QByteArray &item : value.split(',')) {
            const QByteArray digits = trimmedOws(item);
            // At most 18 digits keeps toLongLong within qint64.
            if (digits.isEmpty() || digits.size() > 18 ||
                !std::all_of(digits.cbegin(), digits.cend(), [](char c) { return c >= '0' && c <= '9'; })) {
                fail(400, u"Content-Length must be a number"_s);
                return false;
            }
            fields.lengths.insert(QByteArray::number(digits.toLongLong()));
        }
    } else if (name == "transfer-encoding") {
        fields.hasTransferEncoding = true;
        // Codings from repeated Transfer-Encoding headers are concatenated in order.
        fields.codings += commaList(value);
    } else if (name == "connection") {
        for (const QByteArray &token : commaList(value)) {
            // Tokens accumulate over every Connection header; close and keep-alive can both be
            // set, and close wins in parseHead.
            fields.close = fields.close || token == "close";
            fields.keepAlive = fields.keepAlive || token == "keep-alive";
        }
    } else if (name == "host") {
        ++fields.hosts;
    } else if (name == "x-forwarded-for") {
        // Across all such headers, the last non-empty entry is kept.
        for (const QByteArray &item : value.split(',')) {
            if (QByteArray entry = trimmedOws(item); !entry.isEmpty())
                fields.forwardedFor = std::move(entry);
        }
    } else if (name == "authorization") {
        ++fields.authorizations;
        // The last value is kept; parseHead refuses more than one anyway.
        fields.authorization = value;
    } else if (name == "expect") {
        // Assigned, not accumulated, so the last Expect header decides; any value but
        // 100-continue, case aside, clears the flag.
        fields.expectContinue = value.toLower() == "100-continue";
    }
    // Any other header is accepted and ignored.
    return true;
}

bool HttpRequestParser::chooseFraming(const HeadFields &fields)
{
    // Mere presence of both headers counts, whatever their values.
    if (fields.hasLength && fields.hasTransferEncoding) {
        fail(400, u"Content-Length and Transfer-Encoding together are not accepted"_s);
        return false;
    }
    if (fields.lengths.size() > 1) {
        fail(400, u"Conflicting Content-Length values"_s);
        return false;
    }
    // With neither header, the length stays 0 and m_stage stays Head, so the request has no body.
    m_contentLength = 0;
    if (fields.hasTransferEncoding) {
        if (m_http10) {
            fail(400, u"Transfer-Encoding is not accepted with HTTP/1.0"_s);
            return false;
        }
        // The list must be exactly one chunked; "gzip, chunked" or "chunked, chunked" get 501.
        if (fields.codings != QList<QByteArray>{"chunked"}) {
            fail(501, u"Only the chunked transfer coding is supported"_s);
            return false;
        }
        m_stage = Stage::ChunkSize;
    } else if (fields.hasLength) {
        // The set holds exactly one entry at this point.
        m_contentLength = fields.lengths.cbegin()->toLongLong();
        if (m_contentLength > kMaxBodyBytes) {
            fail(413, u"Request body is larger than 64 KiB"_s);
            return false;
        }
        // A zero length needs no body stage, so next() finishes the request at once.
        m_stage = m_contentLength > 0 ? Stage::Body : Stage::Head;
    }
    return true;
}

bool HttpRequestParser::readBody()
{
    // Waits until the whole body is buffered; nothing is copied before then.
    if (m_buffer.size() - m_pos < m_contentLength)
        return false;
    m_current.body = m_buffer.mid(m_pos, m_contentLength);
    m_pos += m_contentLength;
    return true;
}

bool HttpRequestParser::readChunked()
{
    while (!failed()) {
        switch (m_stage) {
        case Stage::ChunkSize: {
            // Each size line, CR LF included, counts against the wire budget before it is parsed.
            const std::optional<QByteArray> line = takeLine(kMaxChunkLine, 400);
            if (!line || !countBodyBytes(line->size() + 2))
                return false;
            qsizetype digits = 0;
            // "1a;name=x" gives 2 hex digits and the rest ";name=x", a size of 26.
            while (digits < line->size() && std::isxdigit(static_cast<unsigned char>(line->at(digits))))
                ++digits;
            const QByteArray rest = trimmedOws(QByteArrayView(*line).sliced(digits));
            // Eight hex digits at most keeps the size within 32 bits; blanks before ';' are
            // trimmed away.
            if (digits == 0 || digits > 8 || !(rest.isEmpty() || rest.startsWith(';'))) {
                fail(400, u"Malformed chunk size"_s);
                return false;
            }
            m_chunkLeft = line->left(digits).toLongLong(nullptr, 16);
            // Refused before its data arrives when the chunk cannot fit, decoded or on the wire.
            if (m_current.body.size() + m_chunkLeft > kMaxBodyBytes ||
                m_bodyWireBytes + m_chunkLeft > kMaxBodyBytes + kMaxChunkFramingBytes) {
                fail(413, u"Request body is larger than 64 KiB"_s);
                return false;
            }
            // A zero size ends the data and leads to the trailers.
            m_stage = m_chunkLeft == 0 ? Stage::Trailers : Stage::ChunkData;
            break;
        }
        case Stage::ChunkData: {
            // Copies whatever has arrived, possibly less than the chunk, so a large chunk is
            // appended piece by piece over several reads.
            const qint64 take = std::min<qint64>(m_chunkLeft, m_buffer.size() - m_pos);
            m_current.body.append(m_buffer.constData() + m_pos, take);
            m_pos += take;
            m_chunkLeft -= take;
            // Data bytes are added directly; the check made on the size line already kept them
            // inside the wire budget.
            m_bodyWireBytes += take;
            if (m_chunkLeft > 0)
                return false;
            m_stage = Stage::ChunkDataEnd;
            break;
        }
        case Stage::ChunkDataEnd:
            // Waits for both bytes of the CR LF after the data.
            if (m_buffer.size() - m_pos < 2)
                return false;
            if (m_buffer.at(m_pos) != '\r' || m_buffer.at(m_pos + 1) != '\n') {
                fail(400, u"Malformed chunk"_s);
                return false;
            }
            m_pos += 2;
            if (!countBodyBytes(2))
                return false;
            m_stage = Stage::ChunkSize;
            break;
        case Stage::Trailers: {
            // Trailer fields are header fields: they share the head's budget.
            const std::optional<QByteArray> line = takeLine(kMaxHeadBytes - m_headBytes, 431);
            if (!line)
                return false;
            // The blank line ends the message; trailers are checked but never stored.
            if (line->isEmpty())
                return true;
            m_headBytes += line->size() + 2;
            if (m_headBytes > kMaxHeadBytes) {
                fail(431, u"Request headers are too large"_s);
                return false;
            }
            const qsizetype colon = line->indexOf(':');
            // Each trailer name must be a token and the line free of control bytes; the line is
            // then dropped.
            if (colon <= 0 || !isToken(QByteArrayView(*line).first(colon)) || hasControl(*line)) {
                fail(400, u"Malformed trailer line"_s);
                return false;
            }
            break;
        }
        // next() sends only chunk stages here, so these cases return without reading.
        case Stage::Head:
        case Stage::Body:
            return false;
        }
    }
    return false;
}

bool HttpRequestParser::countBodyBytes(qint64 bytes)
{
    // Cumulative over the whole request until finish() resets it.
    m_bodyWireBytes += bytes;
    if (m_bodyWireBytes > kMaxBodyBytes + kMaxChunkFramingBytes) {
        fail(413, u"Request body is larger than 64 KiB"_s);
        return false;
    }
    return true;
}

HttpRequest HttpRequestParser::finish()
{
    // The buffer and m_pos keep any bytes of the next request; m_http10 and m_contentLength are
    // set afresh by the next head.
    m_stage = Stage::Head;
    m_expectContinue = false;
    m_headBytes = 0;
    m_bodyWireBytes = 0;
    m_leadingEmpty = 0;
    // Hands out the request and leaves an empty one in its place.
    return std::exchange(m_current, HttpRequest{});
}

} // namespace solvanta::service

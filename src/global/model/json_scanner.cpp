/*
 * Scans JSON text in place, byte by byte, so callers can pull values without building a document.
 * A caller peeks at the kind at the current position, then reads, skips or opens it; objects are
 * walked with beginObject and nextKey until it returns nothing, and arrays with beginArray and
 * nextElement. m_afterOpen tells those loops whether a comma must come first. The first failure is
 * kept with its offset; after it, peek reports Invalid and nextKey and nextElement stop, so every
 * loop ends. finish then checks that only blanks remain.
 */
#include "global/model/json_scanner.h"

#include "global/model/json_reader.h"

#include <charconv>
#include <utility>

namespace solvanta {

namespace {
// QJsonDocument's limit, so both readers refuse the same documents.
constexpr int maxDepth = 1024;

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

int hexValue(char c)
{
    if (isDigit(c))
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Length of the well-formed UTF-8 sequence starting at `at`, or 0.
qsizetype utf8Length(QByteArrayView text, qsizetype at)
{
    // Bytes past the end read as 0, which is never a continuation byte, so a cut-off sequence
    // gives 0.
    const auto byte = [&](qsizetype i) { return i < text.size() ? uchar(text[i]) : 0; };
    const uchar lead = byte(at);
    const auto cont = [&](qsizetype i) { return (byte(i) & 0xC0) == 0x80; };
    // Two-byte leads start at C2, because C0 and C1 could only encode ASCII a second time.
    if (lead >= 0xC2 && lead <= 0xDF)
        return cont(at + 1) ? 2 : 0;
    if (lead >= 0xE0 && lead <= 0xEF) {
        const uchar second = byte(at + 1);
        // E0 with a second byte below A0 is an overlong form, and ED with one above 9F would
        // encode a surrogate.
        if ((lead == 0xE0 && second < 0xA0) || (lead == 0xED && second > 0x9F))
            return 0;
        return cont(at + 1) && cont(at + 2) ? 3 : 0;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        const uchar second = byte(at + 1);
        // F0 with a second byte below 90 is overlong, and F4 with one above 8F goes past U+10FFFF;
        // leads above F4 fall through to 0. E.g. C3 A9 gives 2.
        if ((lead == 0xF0 && second < 0x90) || (lead == 0xF4 && second > 0x8F))
            return 0;
        return cont(at + 1) && cont(at + 2) && cont(at + 3) ? 4 : 0;
    }
    return 0;
}
} // namespace

void JsonScanner::fail(const QString &description)
{
    // Only the first failure is kept, together with the offset where the scanner stood, e.g.
    // "expected ':' at offset 17".
    if (m_error.isEmpty())
        m_error = QStringLiteral("%1 at offset %2").arg(description).arg(m_at);
}

QString JsonScanner::kindName(Kind kind)
{
    // Other kinds get the names JsonReader gives, so both readers word their failures alike.
    return kind == Kind::Invalid ? QStringLiteral("not JSON") : jsonKindName(QJsonValue::Type(kind));
}

void JsonScanner::skipBlanks()
{
    while (m_at < m_text.size() && isBlank(m_text[m_at]))
        ++m_at;
}

bool JsonScanner::expect(char c)
{
    skipBlanks();
    if (m_at < m_text.size() && m_text[m_at] == c) {
        ++m_at;
        return true;
    }
    fail(QStringLiteral("expected '%1'").arg(QLatin1Char(c)));
    return false;
}

JsonScanner::Kind JsonScanner::peek()
{
    skipBlanks();
    // After a failure every kind is Invalid, and the callers' kind checks then add nothing,
    // because fail keeps the first error.
    if (!ok() || m_at >= m_text.size())
        return Kind::Invalid;
    // Only the first byte decides: "nul" peeks as Null and fails only when it is read.
    switch (m_text[m_at]) {
    case 'n':
        return Kind::Null;
    case 't':
    case 'f':
        return Kind::Bool;
    case '"':
        return Kind::String;
    case '[':
        return Kind::Array;
    case '{':
        return Kind::Object;
    default:
        return m_text[m_at] == '-' || isDigit(m_text[m_at]) ? Kind::Number : Kind::Invalid;
    }
}

bool JsonScanner::beginObject()
{
    m_afterOpen = expect('{');
    return m_afterOpen;
}

bool JsonScanner::beginArray()
{
    m_afterOpen = expect('[');
    return m_afterOpen;
}

std::optional<QByteArrayView> JsonScanner::nextKey()
{
    // The first key after '{' needs no comma; every later one does.
    const bool first = std::exchange(m_afterOpen, false);
    skipBlanks();
    if (!ok())
        return std::nullopt;
    // A '}' ends the object only where a comma would otherwise be expected; right after a comma,
    // the key check below fails on it.
    if (m_at < m_text.size() && m_text[m_at] == '}') {
        ++m_at;
        return std::nullopt;
    }
    if (!first && !expect(','))
        return std::nullopt;
    skipBlanks();
    qsizetype end = 0;
    bool escaped = false;
    if (m_at >= m_text.size() || m_text[m_at] != '"' || !scanString(end, escaped)) {
        fail(QStringLiteral("expected a key"));
        return std::nullopt;
    }
    // The key without its quotes: for "ab" at offset 10, end is 14 and the view covers offsets 11
    // and 12.
    QByteArrayView key = m_text.sliced(m_at + 1, end - m_at - 2);
    if (escaped) {
        // Escaped keys are decoded into a member buffer, so the returned view stays valid only
        // until the next escaped key.
        m_escapedKey = decode(key).toUtf8();
        key = m_escapedKey;
    }
    m_at = end;
    if (!expect(':'))
        return std::nullopt;
    return key;
}

bool JsonScanner::nextElement()
{
    const bool first = std::exchange(m_afterOpen, false);
    skipBlanks();
    if (!ok())
        return false;
    if (m_at < m_text.size() && m_text[m_at] == ']') {
        ++m_at;
        return false;
    }
    // As with keys, the first element needs no comma.
    return first || expect(',');
}

bool JsonScanner::scanString(qsizetype &end, bool &escaped)
{
    // m_at stays on the opening quote; end is set past the closing quote, and escaped tells the
    // caller whether the body needs decoding.
    qsizetype at = m_at + 1;
    while (at < m_text.size()) {
        const char c = m_text[at];
        if (c == '"') {
            end = at + 1;
            return true;
        }
        if (c == '\\') {
            escaped = true;
            const char next = at + 1 < m_text.size() ? m_text[at + 1] : '\0';
            if (next == 'u') {
                for (int i = 2; i < 6; ++i) {
                    if (at + i >= m_text.size() || hexValue(m_text[at + i]) < 0) {
                        fail(QStringLiteral("bad \\u escape"));
                        return false;
                    }
                }
                at += 6;
            } else if (next != '\0') {
                // Like Qt's own parser: an unknown escape stands for its character.
                at += 2;
            } else {
                fail(QStringLiteral("bad escape"));
                return false;
            }
        } else if (uchar(c) < 0x80) {
            ++at;
        } else {
            // Non-ASCII bytes must form a whole well-formed sequence, so invalid UTF-8 fails here
            // instead of being converted later.
            const qsizetype length = utf8Length(m_text, at);
            if (length == 0) {
                fail(QStringLiteral("invalid UTF-8"));
                return false;
            }
            at += length;
        }
    }
    fail(QStringLiteral("unterminated string"));
    return false;
}

std::optional<QString> JsonScanner::readString()
{
    skipBlanks();
    qsizetype end = 0;
    bool escaped = false;
    if (!ok() || m_at >= m_text.size() || m_text[m_at] != '"' || !scanString(end, escaped)) {
        fail(QStringLiteral("expected a string"));
        return std::nullopt;
    }
    const QByteArrayView body = m_text.sliced(m_at + 1, end - m_at - 2);
    m_at = end;
    // Without escapes, the bytes are converted in one call.
    return escaped ? decode(body) : QString::fromUtf8(body);
}

// The body of a scanned string, whose escapes are known to be well formed.
QString JsonScanner::decode(QByteArrayView body)
{
    QString text;
    text.reserve(body.size());
    // Each run without a backslash is converted whole, with one fromUtf8 call per run.
    for (qsizetype i = 0; i < body.size(); ++i) {
        if (body[i] != '\\') {
            const qsizetype start = i;
            while (i + 1 < body.size() && body[i + 1] != '\\')
                ++i;
            text += QString::fromUtf8(body.sliced(start, i - start + 1));
            continue;
        }
        const char kind = body[++i];
        switch (kind) {
        case 'b':
            text += u'\b';
            break;
        case 'f':
            text += u'\f';
            break;
        case 'n':
            text += u'\n';
            break;
        case 'r':
            text += u'\r';
            break;
        case 't':
            text += u'\t';
            break;
        case 'u': {
            char16_t unit = 0;
            for (int k = 1; k <= 4; ++k)
                unit = char16_t(unit * 16 + hexValue(body[i + k]));
            text += QChar(unit);
            i += 4;
            break;
        }
        default:
            text += QLatin1Char(kind);
            break;
        }
    }
    return text;
}

bool JsonScanner::scanNumber(qsizetype &end)
{
    qsizetype at = m_at;
    const auto digitsFrom = [&](qsizetype from) {
        while (at < m_text.size() && isDigit(m_text[at]))
            ++at;
        return at > from;
    };
    // E.g. "-12.5e+3": the sign, the digits 12, the fraction 5, the exponent +3, and end after the
    // 3.
    if (at < m_text.size() && m_text[at] == '-')
        ++at;
    // A leading 0 ends the integer part, so in "01" the number is just 0 and the 1 is left for the
    // caller.
    if (at < m_text.size() && m_text[at] == '0')
        ++at;
    else if (!digitsFrom(at))
        return false;
    // QJsonDocument also takes a point without digits after it ("1.").
    if (at < m_text.size() && m_text[at] == '.') {
        ++at;
        digitsFrom(at);
    }
    if (at < m_text.size() && (m_text[at] == 'e' || m_text[at] == 'E')) {
        ++at;
        if (at < m_text.size() && (m_text[at] == '+' || m_text[at] == '-'))
            ++at;
        // An exponent mark needs at least one digit.
        if (!digitsFrom(at))
            return false;
    }
    end = at;
    return true;
}

std::optional<double> JsonScanner::readNumber()
{
    skipBlanks();
    qsizetype end = 0;
    if (!ok() || !scanNumber(end)) {
        fail(QStringLiteral("expected a number"));
        return std::nullopt;
    }
    double value = 0;
    const char *first = m_text.data() + m_at;
    // The whole scanned span must convert; a value beyond a double's range, such as 1e400, fails.
    const auto [ptr, status] = std::from_chars(first, m_text.data() + end, value);
    if (status != std::errc() || ptr != m_text.data() + end) {
        fail(QStringLiteral("number out of range"));
        return std::nullopt;
    }
    m_at = end;
    return value;
}

void JsonScanner::readNull()
{
    skipBlanks();
    // Checks four bytes only; what follows them is left to the next step.
    if (!m_text.sliced(m_at).startsWith("null"))
        fail(QStringLiteral("expected null"));
    m_at += 4;
}

void JsonScanner::skipValue()
{
    skipValue(0);
}

void JsonScanner::skipValue(int depth)
{
    // Uses the same nesting limit as the document reader.
    if (depth > maxDepth) {
        fail(QStringLiteral("too deeply nested"));
        return;
    }
    switch (peek()) {
    case Kind::Null:
        readNull();
        return;
    case Kind::Bool:
        if (m_text.sliced(m_at).startsWith("true"))
            m_at += 4;
        else if (m_text.sliced(m_at).startsWith("false"))
            m_at += 5;
        else
            fail(QStringLiteral("expected a boolean"));
        return;
    case Kind::String: {
        // Checked, not decoded.
        qsizetype end = 0;
        bool escaped = false;
        // On failure, scanString has already recorded the error and m_at stays put.
        if (scanString(end, escaped))
            m_at = end;
        return;
    }
    case Kind::Number:
        // The number is parsed only to check it; its value is dropped.
        readNumber();
        return;
    case Kind::Array:
        beginArray();
        while (ok() && nextElement())
            skipValue(depth + 1);
        return;
    case Kind::Object:
        beginObject();
        while (ok() && nextKey())
            skipValue(depth + 1);
        return;
    case Kind::Invalid:
        fail(QStringLiteral("expected a value"));
        return;
    }
}

bool JsonScanner::finish()
{
    skipBlanks();
    // Only blanks may follow the top value.
    if (ok() && m_at != m_text.size())
        fail(QStringLiteral("text after the document"));
    return ok();
}

} // namespace solvanta

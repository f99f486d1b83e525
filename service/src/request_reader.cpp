/*
 * Parses request bodies and query strings into values, and turns every malformed, missing or
 * oversized field into a Refusal thrown through refuse. BodyReader parses the JSON once in its
 * constructor, and each getter builds on field. QueryReader splits and decodes the query once and
 * looks items up in order, so the first of several items with the same name wins.
 */
#include "request_reader.h"

#include "refusal.h"

#include <QJsonDocument>
#include <QJsonParseError>
#include <QUrl>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace solvanta::service {

namespace {

constexpr qsizetype kMaxTextLength = 2000;

QString checkedText(const QString &key, const QString &value)
{
    // The length counts UTF-16 code units of the decoded text, up to 2000.
    if (value.size() > kMaxTextLength)
        refuse(u"%1 is too long"_s.arg(key));
    return value;
}

} // namespace

BodyReader::BodyReader(const QByteArray &body)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError)
        refuse(u"Malformed JSON body: %1"_s.arg(error.errorString()));
    if (!document.isObject())
        refuse(u"The request body must be a JSON object"_s);
    m_object = document.object();
}

QJsonValue BodyReader::field(const QString &key) const
{
    QJsonValue value = m_object.value(key);
    // An explicit JSON null is treated like an absent key.
    if (value.isUndefined() || value.isNull())
        refuse(u"%1 is required"_s.arg(key));
    return value;
}

QString BodyReader::optionalText(const QString &key) const
{
    const QJsonValue value = field(key);
    if (!value.isString())
        refuse(u"%1 must be a JSON string"_s.arg(key));
    return checkedText(key, value.toString());
}

QString BodyReader::text(const QString &key) const
{
    QString value = optionalText(key);
    // Whitespace-only text counts as missing, but a value that passes is returned untrimmed.
    if (value.trimmed().isEmpty())
        refuse(u"%1 is required"_s.arg(key));
    return value;
}

double BodyReader::number(const QString &key) const
{
    const QJsonValue value = field(key);
    if (!value.isDouble())
        refuse(u"%1 must be a JSON number"_s.arg(key));
    const double number = value.toDouble();
    if (!std::isfinite(number))
        refuse(u"%1 must be a finite number"_s.arg(key));
    return number;
}

qint64 BodyReader::integer(const QString &key) const
{
    // 3.5 and 1e16 are refused below; 9e15 lies under 2^53 (about 9.007e15), so every accepted
    // value converts exactly.
    const double value = number(key);
    // Beyond 2^53 doubles stop being exact, and no id of ours gets near it.
    if (value != std::floor(value) || std::fabs(value) > 9.0e15)
        refuse(u"%1 must be a whole number"_s.arg(key));
    return static_cast<qint64>(value);
}

QueryReader::QueryReader(const QByteArray &encodedQuery)
{
    for (const QByteArray &pair : encodedQuery.split('&')) {
        // Empty pieces, as in "a=1&&b" or after a trailing &, are skipped; a name with no = gets
        // an empty value.
        if (pair.isEmpty())
            continue;
        const qsizetype equals = pair.indexOf('=');
        const QByteArray name = equals < 0 ? pair : pair.left(equals);
        const QByteArray value = equals < 0 ? QByteArray() : pair.mid(equals + 1);
        m_items.append({QUrl::fromPercentEncoding(name), QUrl::fromPercentEncoding(value)});
    }
}

bool QueryReader::has(const QString &key) const
{
    return std::any_of(m_items.cbegin(), m_items.cend(), [&](const auto &item) { return item.first == key; });
}

QString QueryReader::text(const QString &key) const
{
    for (const auto &[name, value] : m_items) {
        if (name == key) {
            if (value.trimmed().isEmpty())
                refuse(u"%1 is required"_s.arg(key));
            return checkedText(key, value);
        }
    }
    // Reached only when no item has the name.
    refuse(u"%1 is required"_s.arg(key));
}

QString QueryReader::value(const QString &key) const
{
    for (const auto &[name, value] : m_items) {
        if (name == key)
            return value;
    }
    return {};
}

qint64 QueryReader::integer(const QString &key) const
{
    bool ok = false;
    // Text that toLongLong cannot read as a whole number, such as "12abc" or "1.5", is refused.
    const qint64 value = text(key).toLongLong(&ok);
    if (!ok)
        refuse(u"%1 must be a whole number"_s.arg(key));
    return value;
}

} // namespace solvanta::service

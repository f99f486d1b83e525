/*
 * Serializes the ordered JSON tree to compact text. Objects and arrays walk their entries in
 * stored order, and each value picks its writer from the variant's active type. Integers print
 * bare and reals always carry a point or exponent, so 3 and 3.0 stay distinct. Strings borrow
 * `QJsonDocument`'s escaping.
 */
#include "global/model/ordered_json.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QLocale>

#include <cmath>

namespace solvanta {

QString formatDecimal(double value)
{
    // `FloatingPointShortest` gives the fewest digits that still read back as the same double: 0.5
    // gives "0.5", and 2.0 gives "2".
    QString text = QString::number(value, 'g', QLocale::FloatingPointShortest);
    // Only finite text without a point or exponent is extended: "2" becomes "2.0", while "1e+20"
    // and "0.5" are left alone.
    if (std::isfinite(value) && !text.contains(u'.') && !text.contains(u'e'))
        text += QStringLiteral(".0");
    return text;
}

OrderedJsonValue::OrderedJsonValue(OrderedJsonObject value)
    : m_value(std::make_shared<OrderedJsonObject>(std::move(value)))
{}

OrderedJsonValue::OrderedJsonValue(OrderedJsonArray value)
    : m_value(std::make_shared<OrderedJsonArray>(std::move(value)))
{}

namespace {
void writeString(QByteArray &out, const QString &text)
{
    // QJsonDocument knows JSON string escaping; borrow it through a one-element array.
    const QByteArray encoded = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    // The compact array text is `["…"]`; dropping its first and last byte leaves the quoted,
    // escaped string itself.
    out.append(encoded.mid(1, encoded.size() - 2));
}
} // namespace

void OrderedJsonValue::write(QByteArray &out) const
{
    std::visit(
        [&out](const auto &v) {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, Null>) {
                out.append("null");
            } else if constexpr (std::is_same_v<V, bool>) {
                out.append(v ? "true" : "false");
            } else if constexpr (std::is_same_v<V, qint64>) {
                out.append(QByteArray::number(v));
            } else if constexpr (std::is_same_v<V, double>) {
                // JSON has no infinity or NaN, so a non-finite real is written as null.
                out.append(std::isfinite(v) ? formatDecimal(v).toLatin1() : QByteArray("null"));
            } else if constexpr (std::is_same_v<V, QString>) {
                writeString(out, v);
            } else {
                v->write(out);
            }
        },
        m_value);
}

void OrderedJsonObject::write(QByteArray &out) const
{
    out.append('{');
    bool first = true;
    // Entries are written in insertion order; a key inserted twice is written twice.
    for (const auto &[key, value] : m_entries) {
        if (!first)
            out.append(',');
        first = false;
        writeString(out, key);
        out.append(':');
        value.write(out);
    }
    out.append('}');
}

QByteArray OrderedJsonObject::toJson() const
{
    QByteArray out;
    write(out);
    return out;
}

void OrderedJsonArray::write(QByteArray &out) const
{
    out.append('[');
    bool first = true;
    for (const auto &item : m_items) {
        if (!first)
            out.append(',');
        first = false;
        item.write(out);
    }
    out.append(']');
}

} // namespace solvanta

#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace solvanta {

// Reads typed fields from a JSON object. A key that is missing or null gives "absent";
// a value of the wrong JSON kind fails the whole read with a description.
class JsonReader
{
public:
    explicit JsonReader(QJsonObject object) : m_object(std::move(object)) {}

    std::optional<QString> text(const QString &key);
    std::optional<qint64> integer(const QString &key);
    std::optional<double> real(const QString &key);
    std::optional<bool> flag(const QString &key);
    // Reads an array of objects with `readItem`; absent when the key is missing or null.
    template<class T>
    std::optional<std::vector<T>> list(const QString &key,
                                       const std::function<std::optional<T>(JsonReader &)> &readItem);

    [[nodiscard]] bool ok() const { return m_error.isEmpty(); }
    [[nodiscard]] const QString &error() const { return m_error; }
    void fail(const QString &description)
    {
        if (m_error.isEmpty())
            m_error = description;
    }

private:
    QJsonValue valueOf(const QString &key, QJsonValue::Type wanted, const char *kindName);

    QJsonObject m_object;
    QString m_error;
};

// Kind names as the failure descriptions use them.
QString jsonKindName(const QJsonValue &value);
QString jsonKindName(QJsonValue::Type type);

template<class T>
std::optional<std::vector<T>> JsonReader::list(const QString &key,
                                               const std::function<std::optional<T>(JsonReader &)> &readItem)
{
    const QJsonValue value = valueOf(key, QJsonValue::Array, "a list");
    if (!value.isArray())
        return std::nullopt;
    std::vector<T> items;
    const QJsonArray array = value.toArray();
    items.reserve(size_t(array.size()));
    for (qsizetype i = 0; i < array.size(); ++i) {
        const QJsonValue element = array.at(i);
        if (!element.isObject()) {
            fail(QStringLiteral("element %1 of \"%2\" is %3, not an object").arg(i).arg(key, jsonKindName(element)));
            return std::nullopt;
        }
        JsonReader itemReader(element.toObject());
        auto item = readItem(itemReader);
        if (!itemReader.ok() || !item) {
            fail(itemReader.error());
            return std::nullopt;
        }
        items.push_back(std::move(*item));
    }
    return items;
}

} // namespace solvanta

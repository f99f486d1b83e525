/*
 * A small JSON tree that keeps object keys in insertion order and holds integers apart from reals,
 * for output that must match a fixed layout. `OrderedJsonValue` is a variant over the scalar kinds
 * plus shared pointers to `OrderedJsonObject` and `OrderedJsonArray`, so the types can nest. Each
 * of the three builds its text through `write`, appending to one shared buffer.
 */
#pragma once

#include <QByteArray>
#include <QJsonValue>
#include <QString>

#include <memory>
#include <utility>
#include <variant>
#include <vector>

namespace solvanta {

// Shortest decimal text that keeps the value, whole numbers with one zero after the point (2.0, 0.5).
QString formatDecimal(double value);

// Declared ahead because the value class holds pointers to both before they are defined.
class OrderedJsonObject;
class OrderedJsonArray;

// A JSON value that remembers key order and keeps integers apart from reals (3 vs 3.0).
class OrderedJsonValue
{
public:
    struct Null {};
    OrderedJsonValue() : m_value(Null{}) {}
    OrderedJsonValue(std::nullptr_t) : m_value(Null{}) {}
    OrderedJsonValue(bool value) : m_value(value) {}
    // An int is widened to `qint64`, so a literal like 3 lands on the integer alternative and
    // writes as "3", not "3.0".
    OrderedJsonValue(int value) : m_value(qint64(value)) {}
    OrderedJsonValue(qint64 value) : m_value(value) {}
    OrderedJsonValue(double value) : m_value(value) {}
    OrderedJsonValue(const QString &value) : m_value(value) {}
    // Without this overload a string literal would convert to bool, since a pointer-to-bool
    // conversion beats the user-defined conversion to `QString`.
    OrderedJsonValue(const char *value) : m_value(QString::fromUtf8(value)) {}
    OrderedJsonValue(OrderedJsonObject value);
    OrderedJsonValue(OrderedJsonArray value);
    // An empty optional stays null; a filled one is built from its value, so `optional<double>`
    // holding 2 writes "2.0".
    template<class T>
    OrderedJsonValue(const std::optional<T> &value) : OrderedJsonValue()
    {
        if (value)
            *this = OrderedJsonValue(*value);
    }

    void write(QByteArray &out) const;

private:
    // Objects and arrays sit behind `shared_ptr`, which lets the variant hold types that are still
    // incomplete here; copying a value shares the nested container rather than duplicating it.
    std::variant<Null, bool, qint64, double, QString, std::shared_ptr<OrderedJsonObject>,
                 std::shared_ptr<OrderedJsonArray>>
        m_value;
};

class OrderedJsonObject
{
public:
    OrderedJsonObject() = default;
    // Keeps the list's order as given; duplicate keys are kept, not merged.
    OrderedJsonObject(std::initializer_list<std::pair<QString, OrderedJsonValue>> entries) : m_entries(entries) {}

    // Appends without looking for an existing key, so inserting a key twice writes it twice.
    OrderedJsonObject &insert(const QString &key, OrderedJsonValue value)
    {
        m_entries.emplace_back(key, std::move(value));
        return *this;
    }
    [[nodiscard]] bool isEmpty() const { return m_entries.empty(); }
    void write(QByteArray &out) const;
    [[nodiscard]] QByteArray toJson() const;

private:
    std::vector<std::pair<QString, OrderedJsonValue>> m_entries;
};

class OrderedJsonArray
{
public:
    OrderedJsonArray &append(OrderedJsonValue value)
    {
        m_items.push_back(std::move(value));
        return *this;
    }
    void write(QByteArray &out) const;

private:
    std::vector<OrderedJsonValue> m_items;
};

} // namespace solvanta

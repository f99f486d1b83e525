/*
 * Gives text for log lines: typeName names a type, and textOf picks a text form for a value at
 * compile time from the value's type.
 */
#pragma once

#include <QDateTime>
#include <QString>

#include <concepts>
#include <memory>
#include <optional>
#include <typeinfo>

namespace solvanta::state {

// Readable C++ type name without namespaces, for log texts.
QString typeName(const std::type_info &info);

template<class T>
QString typeName()
{
    return typeName(typeid(T));
}

// The text form of a value, as the provider logger writes it.
template<class T>
QString textOf(const T &value)
{
    // The branches are tried in order and the first match wins, so a QString is returned as it is.
    if constexpr (std::is_same_v<T, QString>) {
        return value;
    } else if constexpr (std::is_same_v<T, bool>) {
        // bool is tested before arithmetic types, since otherwise true would print as 1.
        return value ? QStringLiteral("true") : QStringLiteral("false");
    } else if constexpr (std::is_arithmetic_v<T>) {
        return QString::number(value);
    } else if constexpr (std::is_same_v<T, QDateTime>) {
        return value.toString(Qt::ISODateWithMs);
    } else if constexpr (requires {
                             {
                                 value.toString()
                                 } -> std::convertible_to<QString>;
                         }) {
        return value.toString();
    } else if constexpr (requires {
                             value.has_value();
                             *value;
                         }) {
        // Optional-like values print their contents, formatted recursively, or "null" when empty.
        return value.has_value() ? textOf(*value) : QStringLiteral("null");
    } else if constexpr (requires {
                             value.get();
                             typename T::element_type;
                         }) {
        // Pointer-like values name the dynamic type of the object they point to, for example
        // "Instance of 'Foo'".
        return value ? QStringLiteral("Instance of '%1'").arg(typeName(typeid(*value))) : QStringLiteral("null");
    } else {
        // Any other type prints only its type name.
        return QStringLiteral("Instance of '%1'").arg(typeName<T>());
    }
}

} // namespace solvanta::state

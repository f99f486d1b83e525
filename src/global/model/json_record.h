#pragma once

#include "global/model/fixed_name.h"
#include "global/model/json_reader.h"
#include "global/model/ordered_json.h"

#include <QString>

#include <optional>
#include <tuple>
#include <type_traits>

namespace solvanta {

// One key of a service record and the member that holds its value.
template<class Record, class T>
struct JsonField {
    QString key;
    std::optional<T> Record::*member;
};

template<class Record, class T>
JsonField<Record, T> jsonField(const char *key, std::optional<T> Record::*member)
{
    return {QString::fromLatin1(key), member};
}

// A service record that lists its keys once, in the service's order:
//     static const auto &fields()
//     {
//         static const std::tuple list{jsonField("L_Id", &LeaveDtls::lId), …};
//         return list;
//     }
// Reading and writing both follow that list, so they cannot drift apart: a missing or null key
// reads as absent, a value of the wrong JSON kind fails the read, and every key is written, an
// absent value as null.
template<class Self>
struct JsonRecord {
    static std::optional<Self> read(JsonReader &reader)
    {
        Self record;
        std::apply([&](const auto &...field) { (readField(reader, record, field), ...); }, Self::fields());
        if (!reader.ok())
            return std::nullopt;
        return record;
    }

    [[nodiscard]] OrderedJsonObject toJson() const
    {
        const auto &self = static_cast<const Self &>(*this);
        OrderedJsonObject object;
        std::apply([&](const auto &...field) { (object.insert(field.key, self.*field.member), ...); }, Self::fields());
        return object;
    }

    friend bool operator==(const JsonRecord &, const JsonRecord &) = default;

private:
    template<class T>
    static void readField(JsonReader &reader, Self &record, const JsonField<Self, T> &field)
    {
        if constexpr (std::is_same_v<T, QString>)
            record.*field.member = reader.text(field.key);
        else if constexpr (std::is_same_v<T, qint64>)
            record.*field.member = reader.integer(field.key);
        else if constexpr (std::is_same_v<T, double>)
            record.*field.member = reader.real(field.key);
        else
            record.*field.member = reader.flag(field.key);
    }
};

// An entry of a choice list: the code the service takes back and the name shown for it.
template<FixedName CodeKey, FixedName NameKey>
struct ChoiceEntry : JsonRecord<ChoiceEntry<CodeKey, NameKey>> {
    std::optional<QString> code;
    std::optional<QString> name;

    static const auto &fields()
    {
        static const std::tuple list{jsonField(CodeKey.chars, &ChoiceEntry::code),
                                     jsonField(NameKey.chars, &ChoiceEntry::name)};
        return list;
    }

    friend bool operator==(const ChoiceEntry &, const ChoiceEntry &) = default;
};

} // namespace solvanta

#pragma once

#include "global/model/json_reader.h"
#include "global/model/ordered_json.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace solvanta {

// Reads a response body that must be one JSON object.
std::optional<QJsonObject> jsonObjectOf(const QByteArray &json, QString *error);

// The service's list responses: one object holding an optional array of entries under one key.
// A record names itself and its key:
//     struct ReasonModel : ListRecord<ReasonModel, Reasons> {
//         static inline const QString listKey = QStringLiteral("Reasons");
//     };
// and its entry type provides `static std::optional<Item> read(JsonReader &)` and
// `OrderedJsonObject toJson() const`.
template<class Self, class Item>
struct ListRecord {
    using Entry = Item;

    // Absent when the key is missing or null. Shared, since a list of hundreds goes through every
    // state of its provider on each poll; a record's list is never changed once read.
    std::shared_ptr<const std::vector<Item>> list;

    void setList(std::optional<std::vector<Item>> items)
    {
        list = items ? std::make_shared<const std::vector<Item>>(std::move(*items)) : nullptr;
    }

    // A value of the wrong JSON kind anywhere fails the whole read (with a description in `error`).
    static std::optional<Self> fromJson(const QJsonObject &object, QString *error = nullptr)
    {
        JsonReader reader(object);
        Self record;
        record.setList(reader.template list<Item>(Self::listKey, &Item::read));
        if (reader.ok())
            return record;
        if (error)
            *error = reader.error();
        return std::nullopt;
    }
    // Reads a response body; anything but a JSON object fails.
    static std::optional<Self> fromJson(const QByteArray &json, QString *error = nullptr)
    {
        const auto object = jsonObjectOf(json, error);
        return object ? Self::fromJson(*object, error) : std::nullopt;
    }

    // Leaves the key out when the list is absent; every entry writes all its keys in order.
    [[nodiscard]] OrderedJsonObject toJson() const
    {
        OrderedJsonObject object;
        if (list) {
            OrderedJsonArray array;
            for (const Item &item : *list)
                array.append(item.toJson());
            object.insert(Self::listKey, std::move(array));
        }
        return object;
    }

    // Consumers treat an absent list exactly like an empty one.
    [[nodiscard]] const std::vector<Item> &entries() const
    {
        static const std::vector<Item> none;
        return list ? *list : none;
    }
    [[nodiscard]] qsizetype count() const { return qsizetype(entries().size()); }

    friend bool operator==(const ListRecord &a, const ListRecord &b)
    {
        if (!a.list || !b.list)
            return !a.list && !b.list;
        return a.list == b.list || *a.list == *b.list;
    }
};

} // namespace solvanta

#pragma once

#include "json_reader.h"
#include "ordered_json.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>

#include <optional>
#include <vector>

namespace solvanta {

// The service's list responses: one object holding an optional array of records under one key.
// Items provide `static std::optional<Item> read(JsonReader &)` and `OrderedJsonObject toJson() const`.

// Reads a response body that must be one JSON object.
std::optional<QJsonObject> jsonObjectOf(const QByteArray &json, QString *error);

// Missing or null key → absent list; a wrong kind anywhere fails the whole read.
template<class Item>
bool readList(const QJsonObject &object, const QString &key, std::optional<std::vector<Item>> &list, QString *error)
{
    JsonReader reader(object);
    list = reader.template list<Item>(key, &Item::read);
    if (reader.ok())
        return true;
    if (error)
        *error = reader.error();
    return false;
}

// An absent list leaves the key out.
template<class Item>
OrderedJsonObject writeList(const QString &key, const std::optional<std::vector<Item>> &list)
{
    OrderedJsonObject object;
    if (list) {
        OrderedJsonArray array;
        for (const Item &item : *list)
            array.append(item.toJson());
        object.insert(key, std::move(array));
    }
    return object;
}

// Consumers treat an absent list exactly like an empty one.
template<class Item>
const std::vector<Item> &itemsOrNone(const std::optional<std::vector<Item>> &list)
{
    static const std::vector<Item> none;
    return list ? *list : none;
}

template<class Model>
std::optional<Model> modelFromBody(const QByteArray &json, QString *error)
{
    const auto object = jsonObjectOf(json, error);
    return object ? Model::fromJson(*object, error) : std::nullopt;
}

} // namespace solvanta

#pragma once

#include <QAbstractListModel>
#include <QHash>
#include <QtQml/qqmlregistration.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace solvanta {

// A list of records that takes each new answer as the smallest change: rows are matched by the
// record's id (by position where the id is missing or repeated), and gone rows are removed, moved
// rows moved, new rows inserted and changed rows changed in the roles that changed. A view keeps
// its delegates, its scroll position, its focus and its open menus across polls.
class KeyedListModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A base of list models")
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    [[nodiscard]] int count() const { return rowCount(); }

Q_SIGNALS:
    void countChanged();

protected:
    using QAbstractListModel::QAbstractListModel;

    // Roles whose value depends on the row's place in the list rather than on its record.
    [[nodiscard]] virtual QList<int> positionalRoles() const { return {}; }

    // Makes `rows` equal to `next` through row signals. `idOf` gives a record's id, or nothing.
    template<typename T, typename IdOf>
    void applyKeyed(std::vector<T> &rows, const std::vector<T> &next, IdOf idOf);

private:
    // What matches a row of the old list with one of the new: its id, or its place.
    struct RowKey {
        bool byId = false;
        qint64 value = 0;
        friend bool operator==(RowKey, RowKey) = default;
        friend size_t qHash(RowKey key, size_t seed = 0) { return qHashMulti(seed, key.byId, key.value); }
    };
    using Keys = std::vector<RowKey>;
    // Moves one element as beginMoveRows counts: `to` is its place before the move.
    template<typename T>
    static void moveOne(std::vector<T> &list, int from, int to)
    {
        if (to > from)
            std::rotate(list.begin() + from, list.begin() + from + 1, list.begin() + to);
        else
            std::rotate(list.begin() + to, list.begin() + from, list.begin() + from + 1);
    }
    // Row edits on the records, in the model's row numbers.
    struct Edits {
        std::function<void(int first, int last)> remove;
        std::function<void(int from, int to)> move;
        std::function<void(int first, int last)> insert;
    };

    // Takes the record of `row` from `next`, telling the roles that changed.
    template<typename T>
    void changeRow(std::vector<T> &rows, const std::vector<T> &next, size_t row)
    {
        if (rows[row] == next[row])
            return;
        const std::vector<QVariant> before = roleValues(int(row));
        rows[row] = next[row];
        emitChangedRoles(int(row), before);
    }
    // Brings the rows in order with their keys; says whether any row was removed, moved or inserted.
    bool reorder(Keys &keys, const Keys &nextKeys, const Edits &edits);
    bool removeGone(Keys &keys, const Keys &nextKeys, const Edits &edits);
    bool moveKept(Keys &keys, const Keys &nextKeys, const Edits &edits);
    bool insertNew(Keys &keys, const Keys &nextKeys, const Edits &edits);
    [[nodiscard]] QList<int> sortedRoles() const;
    [[nodiscard]] std::vector<QVariant> roleValues(int row) const;
    void emitChangedRoles(int row, const std::vector<QVariant> &before);
    void emitPositionalRoles();
};

template<typename T, typename IdOf>
void KeyedListModel::applyKeyed(std::vector<T> &rows, const std::vector<T> &next, IdOf idOf)
{
    // A poll mostly brings the same records in the same places: then only changed rows are told,
    // and no keys are needed.
    const bool samePlaces = rows.size() == next.size() &&
        std::equal(rows.begin(), rows.end(), next.begin(),
                   [&idOf](const T &a, const T &b) { return idOf(a) == idOf(b); });
    if (samePlaces) {
        for (size_t row = 0; row < rows.size(); ++row)
            changeRow(rows, next, row);
        return;
    }
    const size_t countBefore = rows.size();
    // An id that is missing or appears twice in either list matches by place instead.
    QHash<qint64, std::pair<int, int>> seen;
    for (const T &row : rows)
        if (const std::optional<qint64> id = idOf(row))
            ++seen[*id].first;
    for (const T &row : next)
        if (const std::optional<qint64> id = idOf(row))
            ++seen[*id].second;
    const auto keysOf = [&](const std::vector<T> &list) {
        Keys keys;
        keys.reserve(list.size());
        for (size_t i = 0; i < list.size(); ++i) {
            const std::optional<qint64> id = idOf(list[i]);
            const std::pair<int, int> times = id ? seen.value(*id) : std::pair{0, 0};
            keys.push_back(id && times.first <= 1 && times.second <= 1 ? RowKey{true, *id} : RowKey{false, qint64(i)});
        }
        return keys;
    };
    Keys keys = keysOf(rows);
    const Keys nextKeys = keysOf(next);
    const bool reordered =
        reorder(keys, nextKeys,
                {[&rows](int first, int last) { rows.erase(rows.begin() + first, rows.begin() + last + 1); },
                 [&rows](int from, int to) { moveOne(rows, from, to); },
                 [&rows, &next](int first, int last) {
                     rows.insert(rows.begin() + first, next.begin() + first, next.begin() + last + 1);
                 }});
    for (size_t row = 0; row < rows.size(); ++row)
        changeRow(rows, next, row);
    if (reordered)
        emitPositionalRoles();
    if (rows.size() != countBefore)
        Q_EMIT countChanged();
}

} // namespace solvanta

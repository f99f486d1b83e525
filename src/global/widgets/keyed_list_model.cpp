/*
 * Implements the row steps behind applyKeyed: reorder removes gone rows, then moves kept ones,
 * then inserts new ones. Each step wraps its change in the begin/end row signals and applies it
 * both to the keys and, through the Edits callbacks, to the records, so keys, records and views
 * stay in step. The role helpers snapshot a row's values in ascending role order, so that after a
 * change only the roles whose values differ are signalled.
 */
#include "global/widgets/keyed_list_model.h"

#include <QSet>

namespace solvanta {
namespace {

// The places (in `sequence`) of one longest strictly rising run.
std::vector<size_t> longestRising(const std::vector<int> &sequence)
{
    // tails[l] holds the index of the smallest value that ends a rising run of length l + 1;
    // before links each index to the one ahead of it in its run.
    std::vector<size_t> tails;
    std::vector<size_t> before(sequence.size(), SIZE_MAX);
    for (size_t i = 0; i < sequence.size(); ++i) {
        // lower_bound makes the run strictly rising: an equal value replaces a tail instead of
        // extending it.
        const auto at = std::lower_bound(tails.begin(), tails.end(), sequence[i],
                                         [&sequence](size_t tail, int value) { return sequence[tail] < value; });
        if (at != tails.begin())
            before[i] = *(at - 1);
        if (at == tails.end())
            tails.push_back(i);
        else
            *at = i;
    }
    std::vector<size_t> run;
    // Walked back from the last tail, so the places come out last first. Example: sequence 2, 0,
    // 1, 3 gives tails at indices 1, 2, 3 and the run 3, 2, 1, the values 0, 1, 3.
    for (size_t i = tails.empty() ? SIZE_MAX : tails.back(); i != SIZE_MAX; i = before[i])
        run.push_back(i);
    return run;
}

} // namespace

bool KeyedListModel::reorder(Keys &keys, const Keys &nextKeys, const Edits &edits)
{
    const bool removed = removeGone(keys, nextKeys, edits);
    const bool moved = moveKept(keys, nextKeys, edits);
    const bool inserted = insertNew(keys, nextKeys, edits);
    // All three steps always run, with no short circuit; insertNew relies on gone rows being
    // removed and kept rows being in order first.
    return removed || moved || inserted;
}

bool KeyedListModel::removeGone(Keys &keys, const Keys &nextKeys, const Edits &edits)
{
    const QSet<RowKey> wanted(nextKeys.begin(), nextKeys.end());
    bool removed = false;
    // Walks from the end so that a removal does not shift rows still to be checked, and each block
    // of neighbouring gone rows is removed in one call. Example: keys A x y B with A and B wanted:
    // at y the block widens to x, and rows 1 to 2 go at once.
    for (int last = int(keys.size()) - 1; last >= 0; --last) {
        if (wanted.contains(keys[size_t(last)]))
            continue;
        int first = last;
        while (first > 0 && !wanted.contains(keys[size_t(first - 1)]))
            --first;
        beginRemoveRows({}, first, last);
        keys.erase(keys.begin() + first, keys.begin() + last + 1);
        edits.remove(first, last);
        endRemoveRows();
        removed = true;
        // The loop's decrement then resumes just before the removed block.
        last = first;
    }
    return removed;
}

bool KeyedListModel::moveKept(Keys &keys, const Keys &nextKeys, const Edits &edits)
{
    QHash<RowKey, int> oldPlace;
    for (size_t i = 0; i < keys.size(); ++i)
        oldPlace.insert(keys[i], int(i));
    // The kept rows, in the new order, with their old places.
    Keys kept;
    std::vector<int> places;
    for (const RowKey &key : nextKeys) {
        if (const auto it = oldPlace.constFind(key); it != oldPlace.cend()) {
            kept.push_back(key);
            places.push_back(*it);
        }
    }
    // The longest run of kept rows already in order stays; every other one moves, in the new
    // order, to just after the kept row it follows there.
    std::vector<bool> stays(kept.size(), false);
    for (size_t at : longestRising(places))
        stays[at] = true;
    // A linear search, because oldPlace goes out of date with the first move.
    const auto placeOf = [&keys](RowKey key) { return int(std::find(keys.begin(), keys.end(), key) - keys.begin()); };
    bool moved = false;
    for (size_t k = 0; k < kept.size(); ++k) {
        if (stays[k])
            continue;
        const int from = placeOf(kept[k]);
        // In the row numbers before the move, as beginMoveRows counts.
        const int to = k == 0 ? 0 : placeOf(kept[k - 1]) + 1;
        // A row already at `to` or just before it is already right after its predecessor.
        if (to == from || to == from + 1)
            continue;
        beginMoveRows({}, from, from, {}, to);
        moveOne(keys, from, to);
        edits.move(from, to);
        endMoveRows();
        moved = true;
    }
    return moved;
}

bool KeyedListModel::insertNew(Keys &keys, const Keys &nextKeys, const Edits &edits)
{
    const QSet<RowKey> kept(keys.begin(), keys.end());
    bool inserted = false;
    for (int first = 0; first < int(nextKeys.size()); ++first) {
        // The kept rows are in order now, so a row that differs from the new list is a new one.
        if (first < int(keys.size()) && keys[size_t(first)] == nextKeys[size_t(first)])
            continue;
        Q_ASSERT(!kept.contains(nextKeys[size_t(first)]));
        int last = first;
        // Widens over neighbouring new keys so each block is inserted in one call.
        while (last + 1 < int(nextKeys.size()) && !kept.contains(nextKeys[size_t(last) + 1]))
            ++last;
        beginInsertRows({}, first, last);
        keys.insert(keys.begin() + first, nextKeys.begin() + first, nextKeys.begin() + last + 1);
        edits.insert(first, last);
        endInsertRows();
        inserted = true;
        // The loop's increment then moves past the inserted block.
        first = last;
    }
    return inserted;
}

QList<int> KeyedListModel::sortedRoles() const
{
    QList<int> roles = roleNames().keys();
    // Sorted so that roleValues and emitChangedRoles match values to roles by position.
    std::sort(roles.begin(), roles.end());
    return roles;
}

std::vector<QVariant> KeyedListModel::roleValues(int row) const
{
    const QList<int> roles = sortedRoles();
    std::vector<QVariant> values;
    values.reserve(size_t(roles.size()));
    for (int role : roles)
        values.push_back(data(index(row), role));
    return values;
}

void KeyedListModel::emitChangedRoles(int row, const std::vector<QVariant> &before)
{
    const QList<int> roles = sortedRoles();
    const std::vector<QVariant> after = roleValues(row);
    QList<int> changed;
    // `before` must come from roleValues of the same row, so both vectors hold the same roles in
    // the same order.
    for (size_t i = 0; i < after.size(); ++i)
        if (after[i] != before[i])
            changed << roles[qsizetype(i)];
    if (!changed.isEmpty())
        Q_EMIT dataChanged(index(row), index(row), changed);
}

void KeyedListModel::emitPositionalRoles()
{
    // After any reorder, a positional role may have changed on every row, so the whole range is
    // signalled.
    if (const QList<int> roles = positionalRoles(); !roles.isEmpty() && rowCount() > 0)
        Q_EMIT dataChanged(index(0), index(rowCount() - 1), roles);
}

} // namespace solvanta

/*
 * Hashes a leave range key by mixing the hashes of both days.
 */
#include "global/model/date_range.h"

#include <QHash>

namespace solvanta {

size_t qHash(const Date &key, size_t seed)
{
    return ::qHash(key.from, seed) ^ ::qHash(key.to, seed);
}

} // namespace solvanta

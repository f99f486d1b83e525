/*
 * Reads the current date from the container's time source, ref.time(), and formats it with
 * DatePatterns::serviceDate.
 */
#include "global/data/list_fetch.h"

#include "core/time/time_source.h"
#include "utils/extensions/date_patterns.h"

namespace solvanta {

QString serviceToday(const state::Ref &ref)
{
    return DatePatterns::serviceDate(ref.time().now().date());
}

} // namespace solvanta

/*
 * Accepts any text of ASCII digits with at most one point, including an empty text.
 */
#include "global/leave/days_input_filter.h"

namespace solvanta {

QValidator::State DaysInputFilter::validate(QString &input, int &) const
{
    bool point = false;
    for (const QChar c : input) {
        // A second point skips this branch and, being below '0', is refused.
        if (c == u'.' && !point)
            point = true;
        else if (c < u'0' || c > u'9')
            return Invalid;
    }
    return Acceptable;
}

} // namespace solvanta

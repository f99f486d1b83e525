/*
 * Tells whether a day row is a Sunday from its text flag.
 */
#include "global/model/session_summary_detail_model.h"

namespace solvanta {

bool SessionDtl::sunday() const
{
    return isSunday == QLatin1String("Y");
}

} // namespace solvanta

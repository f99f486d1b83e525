#pragma once

#include "core/state/provider_container.h"

#include <QString>

namespace solvanta {

// The executive's leave form hands its application here. Holds no state.
class ExeController
{
public:
    // Sends the application with the days text read as a number; false (nothing sent) when it
    // does not read as one.
    bool exeApplyLeave(const QString &from, const QString &leaveType, const QString &daysText, const QString &reason,
                       state::ProviderContainer &ref, const QString &to) const;
};

} // namespace solvanta

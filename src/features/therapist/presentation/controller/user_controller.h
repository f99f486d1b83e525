#pragma once

#include "core/state/provider_container.h"

#include <QString>

namespace solvanta {

// The therapist's leave form hands its application here. Holds no state.
class UserController
{
public:
    // Sends the application with the days text read as a number; false (nothing sent) when it
    // does not read as one.
    bool applyLeave(const QString &from, const QString &leaveType, const QString &daysText, const QString &reason,
                    state::ProviderContainer &ref, const QString &to) const;
};

} // namespace solvanta

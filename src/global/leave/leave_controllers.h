#pragma once

#include "core/state/provider_container.h"

#include <QString>

namespace solvanta {

// What the leave form of each role hands its application to. Neither holds state. Each sends the
// application with the days text read as a number; false (nothing sent) when it does not read as one.
class UserController
{
public:
    bool applyLeave(const QString &from, const QString &leaveType, const QString &daysText, const QString &reason,
                    state::ProviderContainer &ref, const QString &to) const;
};

class ExeController
{
public:
    bool exeApplyLeave(const QString &from, const QString &leaveType, const QString &daysText, const QString &reason,
                       state::ProviderContainer &ref, const QString &to) const;
};

} // namespace solvanta

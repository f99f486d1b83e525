#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace solvanta {

// Whose leave a leave screen sends or shows: a therapist's own, or an executive's, who also sees
// everyone's applications. The screens of both roles are one, told apart by this.
namespace StaffRole {
Q_NAMESPACE
QML_ELEMENT
enum Value { Therapist = 0, Executive = 1 };
Q_ENUM_NS(Value)
} // namespace StaffRole

// A screen model takes its role before it is attached; later changes are ignored. True when the
// role changed.
inline bool takeRole(StaffRole::Value &current, StaffRole::Value role, bool attached)
{
    if (role == current || attached)
        return false;
    current = role;
    return true;
}

} // namespace solvanta

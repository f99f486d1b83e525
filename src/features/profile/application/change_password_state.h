/*
 * Declares the change-password action's states: an initial marker and a loaded value holding the
 * service's message, joined by ActionState.
 */
#pragma once

#include "global/action/action_state.h"

#include <QString>

namespace solvanta {

using ChangePasswordInitial = Variant<"ChangePasswordInitial">;

// A changed password, with the service's message.
struct ChangePasswordLoaded {
    QString message;
    // Shows the message inside a readable form. The defaulted equality compares two loaded states
    // by message alone.
    [[nodiscard]] QString toString() const { return QStringLiteral("ChangePasswordLoaded(message: %1)").arg(message); }
    friend bool operator==(const ChangePasswordLoaded &, const ChangePasswordLoaded &) = default;
};

using ChangePasswordState = ActionState<ChangePasswordInitial, ChangePasswordLoaded>;

} // namespace solvanta

#pragma once

#include <utility>

namespace solvanta {

// Stores `value` in `member` unless it already holds it. True when it changed, so a setter
// notifies only then.
template<typename T, typename U>
[[nodiscard]] bool assignChanged(T &member, U &&value)
{
    if (member == value)
        return false;
    member = std::forward<U>(value);
    return true;
}

} // namespace solvanta

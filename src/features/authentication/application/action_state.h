#pragma once

#include <QString>

namespace solvanta {

// The data of a sign-in action's state: its initial variant before success, its loaded variant after.
// Neither carries data; the tags only give the variants their names.
template<class Initial, class Loaded>
class ActionState
{
public:
    ActionState(Initial) : m_loaded(false) {}
    ActionState(Loaded) : m_loaded(true) {}

    [[nodiscard]] bool isLoaded() const { return m_loaded; }
    [[nodiscard]] QString toString() const
    {
        return QString::fromLatin1(m_loaded ? Loaded::name : Initial::name) + QStringLiteral("()");
    }
    friend bool operator==(const ActionState &, const ActionState &) = default;

private:
    bool m_loaded;
};

} // namespace solvanta

#pragma once

#include "global/model/fixed_name.h"

#include <QLatin1StringView>
#include <QString>

#include <optional>

namespace solvanta {

// A variant of an action's state that carries nothing; its text form is "SigninLoaded()".
template<FixedName Name>
struct Variant {
    [[nodiscard]] static QString toString() { return QLatin1StringView(Name.chars) + QStringLiteral("()"); }
    friend bool operator==(Variant, Variant) = default;
};

// The data of an action's state: its initial variant before success, its loaded variant after.
// A loaded variant may carry what the service answered (the password change's message).
template<class Initial, class Loaded>
class ActionState
{
public:
    using InitialVariant = Initial;
    using LoadedVariant = Loaded;

    ActionState(Initial) {}
    ActionState(Loaded loaded) : m_loaded(std::move(loaded)) {}

    [[nodiscard]] bool isLoaded() const { return m_loaded.has_value(); }
    [[nodiscard]] const Loaded &loaded() const { return *m_loaded; }
    [[nodiscard]] QString toString() const { return m_loaded ? m_loaded->toString() : Initial::toString(); }
    friend bool operator==(const ActionState &, const ActionState &) = default;

private:
    std::optional<Loaded> m_loaded;
};

} // namespace solvanta

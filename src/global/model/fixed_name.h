#pragma once

#include <algorithm>
#include <cstddef>

namespace solvanta {

// A name fixed at compile time, so that a type can carry it: `Variant<"SigninLoaded">`,
// `ChoiceEntry<"Reason_Code", "Reason_Name">`.
template<std::size_t N>
struct FixedName {
    constexpr FixedName(const char (&text)[N]) { std::copy_n(text, N, chars); }
    char chars[N];
};

} // namespace solvanta

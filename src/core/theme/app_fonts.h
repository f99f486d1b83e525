#pragma once

#include <QString>

namespace solvanta {

// The embedded Material Icons font that AppIcon draws with.
struct AppFonts {
    static constexpr const char *iconFontResource = ":/assets/fonts/MaterialIcons-Regular.ttf";

    // Registers the icon font once; its family name, empty when it cannot be read. The font is
    // stored uncompressed, so it is used in place instead of being copied.
    static QString loadIconFont();
};

} // namespace solvanta

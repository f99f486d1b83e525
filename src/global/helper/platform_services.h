#pragma once

namespace solvanta::PlatformServices {

// Asks for the portrait orientations; desktop platforms have none and ignore it.
void requestPortraitOrientation();
// Hides the on-screen keyboard where the platform has one.
void hideKeyboard();

} // namespace solvanta::PlatformServices

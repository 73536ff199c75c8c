#pragma once
// The program settings that decide how the screen saver opens: full screen or as a window,
// and the window's place and size.

#include <QRect>

#include <vector>

namespace tidepane {

struct RunModeSettings {
    bool applicationMode = false;    // "ModeApplication" rounds to a number other than 0
    QRect window{50, 50, 540, 380};  // "PosX", "PosY", "PosW", "PosH" in pixels
};

// Reads the values from the program settings; each position value that is not stored takes
// its default (50, 50, 540, 380), a stored one its leading number.
RunModeSettings ReadRunModeSettings();

// The stored window place held to the screens (their geometries on the desktop): at least one
// pixel and at most the extent of all screens together, and no more than twice the largest
// screen, on each side, moved as little as needed to lie within that extent. A hand-edited
// size cannot make the window cost more memory than a screen or two. Unchanged without
// screens.
QRect KeepOnScreens(const QRect& place, const std::vector<QRect>& screens);

}  // namespace tidepane

#pragma once
// The program settings that decide how the screen saver opens: full screen or as a window,
// and the window's place and size.

#include <QRect>

namespace tidepane {

struct RunModeSettings {
    bool applicationMode = false;    // "ModeApplication" rounds to a number other than 0
    QRect window{50, 50, 540, 380};  // "PosX", "PosY", "PosW", "PosH" in pixels
};

// Reads the values from the program settings; each position value that is not stored takes
// its default (50, 50, 540, 380), a stored one its leading number.
RunModeSettings ReadRunModeSettings();

}  // namespace tidepane

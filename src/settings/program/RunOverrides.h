#pragma once
// Settings given on the command line for one run (XScreenSaver's options of our own): they
// take the place of the stored program settings and of the motif's frame rate for as long as
// the program runs, and are never stored.

#include <optional>

#include "settings/motif/ParameterRange.h"

namespace tidepane {

class clsSettingsProg;

// The seconds per motif a slide show switched on for the run uses when none are stored
// (the settings window's default).
inline constexpr int kDefaultSecondsPerMotif = 120;
// The seconds per motif the settings window accepts.
inline constexpr ParameterRange kSecondsPerMotifRange{1, 999};

struct RunOverrides {
    std::optional<bool> slideShow;
    std::optional<int> secondsPerMotif;  // within kSecondsPerMotifRange
    std::optional<bool> music;           // the stored music (true) or none (false)
    std::optional<int> frameRate;        // within kFrameRateRange
    bool movableWindow = false;          // the screen saver as the movable window, whatever mode is stored

    // Puts the overridden values into freshly loaded program settings.
    void ApplyTo(clsSettingsProg& prog) const;
};

}  // namespace tidepane

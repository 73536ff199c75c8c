#pragma once
// How the display window runs: full-screen screen saver, movable application window, or the
// live preview of the settings window.

namespace tidepane {

// specified as g_eViewMode of the display window, 0, 1 and 2
enum class ViewMode { FullScreen = 0, Window = 1, Preview = 2 };

// The number the trace log and stored texts use for the mode.
constexpr int ViewModeNumber(ViewMode mode) { return static_cast<int>(mode); }

}  // namespace tidepane

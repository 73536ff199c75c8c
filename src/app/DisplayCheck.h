#pragma once
// The check before anything else runs: the program needs a display to show its windows.

#include <string>

namespace tidepane {

// True when the windowing system the program will use can be reached: the X server of
// $DISPLAY for the default (xcb) platform; other platforms are left to Qt.
bool CanOpenDisplay();

// The message for a missing display.
std::string NoDisplayMessage();

}  // namespace tidepane

/*
 * Decides, before Qt starts, whether the program can reach a display, and builds the message for
 * when it cannot.
 */
#include "app/DisplayCheck.h"

#include "app/ForeignWindow.h"

#include <cstdlib>
#include <string_view>

namespace tidepane {

namespace {

std::string_view Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

}  // namespace

bool CanOpenDisplay() {
    const std::string_view platform = Environment("QT_QPA_PLATFORM");
    // With no platform named, xcb is assumed unless a Wayland session has no DISPLAY:
    // WAYLAND_DISPLAY set and DISPLAY unset skips the X check and gives true.
    const bool xcb = platform.empty() ? Environment("WAYLAND_DISPLAY").empty() || !Environment("DISPLAY").empty()
                                      : platform.substr(0, 3) == "xcb";
    if (!xcb) return true;
    return XConnection().IsOpen();
}

std::string NoDisplayMessage() {
    const std::string_view display = Environment("DISPLAY");
    std::string message = "TidepaneSaver cannot open a display (DISPLAY is ";
    if (display.empty()) {
        message += "not set";
    } else {
        message += '"';
        message += display;
        message += '"';
    }
    message += "). The program ends.";
    return message;
}

}  // namespace tidepane

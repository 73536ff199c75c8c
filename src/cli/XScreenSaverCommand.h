#pragma once
// "tidepane xscreensaver": makes the installed screen saver one of XScreenSaver's display
// modes in the user's ~/.xscreensaver, or takes it out again.

#include <span>
#include <string_view>

namespace tidepane {

inline constexpr std::string_view kXScreenSaverUsage =
    "  tidepane xscreensaver enable    (adds Tidepane to XScreenSaver's modes in ~/.xscreensaver)\n"
    "  tidepane xscreensaver disable   (takes it out again)\n";

int RunXScreenSaverCommand(std::span<const std::string_view> arguments);

}  // namespace tidepane

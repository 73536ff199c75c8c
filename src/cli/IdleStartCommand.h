#pragma once
// "tidepane idle-start": a small user daemon that starts the screen saver when the session has
// been idle for some minutes, on Wayland desktops as on X11.

#include <span>
#include <string_view>

namespace tidepane {

inline constexpr std::string_view kIdleStartUsage =
    "  tidepane idle-start [--after MINUTES]   (starts the screen saver when the session is idle;\n"
    "                                          MINUTES may have decimals, 5 when not given)\n"
    "  tidepane idle-start --install [--after MINUTES]   (runs it with every session)\n"
    "  tidepane idle-start --uninstall                   (no longer)\n";

int RunIdleStartCommand(std::span<const std::string_view> arguments);

}  // namespace tidepane

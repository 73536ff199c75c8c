#pragma once
// "tidepane reg": reading, writing, deleting, exporting and importing settings-store keys.

#include <span>
#include <string_view>

namespace tidepane {

inline constexpr std::string_view kRegUsage =
    "  tidepane reg get KEYPATH NAME\n"
    "  tidepane reg set KEYPATH NAME TEXT\n"
    "  tidepane reg delete-key KEYPATH\n"
    "  tidepane reg export [KEYPATH]   (default HKEY_CURRENT_USER\\Software\\korvani\\tidepane)\n"
    "  tidepane reg import FILE\n";

int RunRegCommand(std::span<const std::string_view> arguments);

}  // namespace tidepane

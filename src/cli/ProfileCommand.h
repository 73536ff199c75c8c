#pragma once
// "tidepane profile": exchanging the current motif with profile files.

#include <span>
#include <string_view>

namespace tidepane {

inline constexpr std::string_view kProfileUsage =
    "  tidepane profile export FILE   (writes the current motif as a profile)\n"
    "  tidepane profile import FILE   (makes the profile the current motif)\n";

int RunProfileCommand(std::span<const std::string_view> arguments);

}  // namespace tidepane

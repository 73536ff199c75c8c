#pragma once
// "tidepane package": a motif as one file to pass on, and such a file into the motif folder.

#include <span>
#include <string_view>

namespace tidepane {

inline constexpr std::string_view kPackageUsage =
    "  tidepane package export [--profile FILE.mtp [--picture PICTURE]] [--music FILE] [--author TEXT]\n"
    "                          [--licence TEXT] --out FILE.tidepane\n"
    "                                 (the current motif, or the profile with its picture, as one file)\n"
    "  tidepane package import [--activate] FILE.tidepane\n"
    "                                 (into the motif folder; --activate makes it the current motif)\n";

int RunPackageCommand(std::span<const std::string_view> arguments);

}  // namespace tidepane

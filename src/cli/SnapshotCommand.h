#pragma once
// "tidepane snapshot": renders frames of a motif without a display and writes them as PNG.

#include <span>
#include <string_view>

namespace tidepane {

inline constexpr std::string_view kSnapshotUsage =
    "  tidepane snapshot [--profile FILE.mtp --picture PICTURE] [--size WxH] [--frames N]\n"
    "                    [--seed S] [--every K] --out OUT.png\n"
    "                                 (renders the current motif, or the profile with its picture;\n"
    "                                  says which picture it drew)\n";

int RunSnapshotCommand(std::span<const std::string_view> arguments);

}  // namespace tidepane

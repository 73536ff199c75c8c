#pragma once
// "tidepane export-video": a motif as a video file, rendered without a display.

#include <span>
#include <string_view>

namespace tidepane {

inline constexpr std::string_view kExportVideoUsage =
    "  tidepane export-video [--profile FILE.mtp --picture PICTURE] [--seconds S] [--size WxH] [--fps N]\n"
    "                        [--seed S] [--loop] [--music | --no-music | --music-file FILE]\n"
    "                        --out FILE.webm|.mp4|.webp|.gif\n"
    "                                 (the current motif, or the profile with its picture, as a video)\n";

int RunExportVideoCommand(std::span<const std::string_view> arguments);

}  // namespace tidepane

/*
 * Maps a file's extension, after AsciiLower, to one of four output formats. Each format has a flag
 * for sound and a routine that opens its writer. The two formats with sound both use
 * GStreamerVideoWriter and differ only in the GStreamerChain they pass. That chain names the video
 * encoder, audio encoder and muxer elements, together with the Debian packages that provide them.
 * OpenVideoWriter, VideoHasSound and VideoExtensions all read the same kFormats table.
 */
#include "cli/VideoWriter.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <string_view>
#include <utility>

#include "base/FileFunctions.h"
#include "cli/AnimatedWebpWriter.h"
#include "cli/GStreamerVideoWriter.h"
#include "cli/GifWriter.h"

namespace tidepane {

namespace {

using Package = std::pair<std::string_view, std::string_view>;  // GStreamer element, Debian package

// Pairs each element used in the chain below with the package that provides it, so a missing
// element can be named in messages.
constexpr std::array<Package, 3> kWebmPackages = {{{"vp9enc", "gstreamer1.0-plugins-good"},
                                                   {"opusenc", "gstreamer1.0-plugins-base"},
                                                   {"webmmux", "gstreamer1.0-plugins-good"}}};
// VP9 encodes in real-time mode without looking ahead: frames it held back for that would
// cost hundreds of megabytes at 1920 x 1080.
constexpr GStreamerChain kWebm{"vp9enc deadline=1 cpu-used=8 row-mt=true threads=2 lag-in-frames=0 ! video/x-vp9", "opusenc",
                               "webmmux", kWebmPackages};

constexpr std::array<Package, 3> kMp4Packages = {{{"x264enc", "gstreamer1.0-plugins-ugly"},
                                                  {"avenc_aac", "gstreamer1.0-libav"},
                                                  {"mp4mux", "gstreamer1.0-plugins-good"}}};
constexpr GStreamerChain kMp4{"x264enc speed-preset=veryfast threads=2 ! video/x-h264,profile=high", "avenc_aac",
                              "mp4mux faststart=true", kMp4Packages};

// One output format: its extension, whether it carries sound, and how its writer opens.
struct Format {
    std::string_view extension;
    bool sound;
    Result<std::shared_ptr<VideoWriter>> (*open)(const VideoTarget&);
};

// The table's order is the order VideoExtensions lists; the lambdas bind each GStreamer format to
// its own chain.
constexpr std::array kFormats = {
    Format{".webm", true, [](const VideoTarget& target) { return GStreamerVideoWriter::Open(target, kWebm); }},
    Format{".mp4", true, [](const VideoTarget& target) { return GStreamerVideoWriter::Open(target, kMp4); }},
    Format{".webp", false, AnimatedWebpWriter::Open},
    Format{".gif", false, GifWriter::Open},
};

const Format* FormatOf(const std::string& file) {
    const std::string extension = AsciiLower(std::filesystem::path(file).extension().string());
    // An empty or unknown extension matches nothing and gives nullptr.
    const auto found = std::ranges::find_if(kFormats, [&](const Format& f) { return f.extension == extension; });
    return found == kFormats.end() ? nullptr : &*found;
}

}  // namespace

Result<std::shared_ptr<VideoWriter>> OpenVideoWriter(const VideoTarget& target) {
    const Format* format = FormatOf(target.file);
    if (format == nullptr) return Failure{"cannot write \"" + target.file + "\": the name must end in " + VideoExtensions()};
    return format->open(target);
}

bool VideoHasSound(const std::string& file) {
    const Format* format = FormatOf(file);
    // An unknown format counts as silent.
    return format != nullptr && format->sound;
}

std::string VideoExtensions() {
    std::string list;
    // Joins the extensions with ", "; the first one gets no separator.
    for (const Format& format : kFormats) list += (list.empty() ? "" : ", ") + std::string(format.extension);
    return list;
}

}  // namespace tidepane

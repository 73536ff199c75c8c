#include "cli/ExportVideoCommand.h"

#include <QImageReader>
#include <QString>

#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <filesystem>
#include <iostream>
#include <optional>
#include <random>
#include <string>

#include "cli/MotifRenderer.h"
#include "cli/RenderArguments.h"
#include "cli/Subcommand.h"
#include "cli/VideoWriter.h"
#include "settings/program/FirstRunSetup.h"
#include "settings/program/SettingsProg.h"
#include "settings/store/RegistryFunctions.h"

namespace tidepane {

namespace {

namespace fs = std::filesystem;

// The largest default size; larger pictures are scaled down to it.
constexpr int kDefaultMaxWidth = 1920;
constexpr int kDefaultMaxHeight = 1080;
constexpr int kMaxSide = 7680;
// A looped video's last second blends into its first.
constexpr double kLoopBlendSeconds = 1.0;

// Allocations from this size on are mapped on their own (a frame of 256 x 256 pixels and up).
constexpr int kFramesThroughMmap = 256 * 1024;

std::atomic<bool> cancelled{false};

struct ExportOptions {
    MotifSource source;
    bool sized = false;
    int seconds = 10;
    bool loop = false;
    std::optional<bool> music;  // --music or --no-music; the motif's music when it has one otherwise
    std::string musicFile;      // instead of the motif's music
    std::string out;
};

std::optional<ExportOptions> ParseOptions(std::span<const std::string_view> arguments) {
    ExportOptions options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view name = arguments[i];
        if (name == "--loop" || name == "--music" || name == "--no-music") {
            if (name == "--loop") options.loop = true;
            else options.music = name == "--music";
            continue;
        }
        if (i + 1 >= arguments.size() || arguments[i + 1].empty()) return std::nullopt;
        const std::string_view value = arguments[++i];
        bool ok = true;
        if (name == "--profile") options.source.profile = value;
        else if (name == "--picture") options.source.picture = value;
        else if (name == "--seconds") ok = ParseNumber(value, options.seconds, 1, 3600);
        else if (name == "--fps") ok = ParseNumber(value, options.source.framesPerSecond.emplace(), 1, 100);
        else if (name == "--seed") ok = ParseNumber(value, options.source.seed.emplace(), std::uint64_t{0}, UINT64_MAX);
        else if (name == "--out") options.out = value;
        else if (name == "--music-file") options.musicFile = value;
        else if (name == "--size") {
            ok = options.sized = ParseSize(value, options.source.width, options.source.height, 2, kMaxSide);
        } else {
            ok = false;
        }
        if (!ok) return std::nullopt;
    }
    if (options.out.empty() || options.source.profile.empty() != options.source.picture.empty()) return std::nullopt;
    return options;
}

// The picture's own size held to 1920 x 1080 with its shape kept; 1920 x 1080 when it cannot be read.
void DefaultSize(ExportOptions& options) {
    std::string picture = options.source.picture;
    if (picture.empty()) {
        FirstRunSetup();
        picture = ReadRegistryValue(kSettingsKeyPath, "BackgroundImage");
    }
    const QSize size = QImageReader(QString::fromStdString(picture)).size();
    QSize held(kDefaultMaxWidth, kDefaultMaxHeight);
    if (size.isValid() && !size.isEmpty()) {
        held = size.width() <= kDefaultMaxWidth && size.height() <= kDefaultMaxHeight
                   ? size
                   : size.scaled(kDefaultMaxWidth, kDefaultMaxHeight, Qt::KeepAspectRatio);
    }
    options.source.width = std::max(2, held.width());
    options.source.height = std::max(2, held.height());
}

// The frame of the blend from `from` to `to`: `to` weighs step out of steps.
void CrossFade(const PixelArray& from, const PixelArray& to, int step, int steps, PixelArray& out) {
    const std::uint8_t* a = from.Data();
    const std::uint8_t* b = to.Data();
    std::uint8_t* o = out.Data();
    const int fromWeight = steps - step;
    for (std::size_t i = 0; i < out.SizeInBytes(); ++i) {
        o[i] = static_cast<std::uint8_t>((a[i] * fromWeight + b[i] * step + steps / 2) / steps);
    }
}

// The share of the text lines' opacity in frame `frame` of a loop: none in the blend, where two
// moments of the animation overlap and their lines would show twice, rising over the second after
// it and falling over the last second, so the lines fade out towards the seam from both sides.
double LoopTextOpacity(long long frame, long long frames, int blendFrames) {
    if (frame < blendFrames) return 0.0;
    const double sinceBlend = static_cast<double>(frame - blendFrames + 1);
    const double untilEnd = static_cast<double>(frames - 1 - frame);
    return std::clamp(std::min(sinceBlend, untilEnd) / blendFrames, 0.0, 1.0);
}

// Progress on standard error: a bar rewritten in place on a terminal, a line every tenth else.
class Progress {
public:
    explicit Progress(long long total) : total_(total), terminal_(::isatty(STDERR_FILENO) == 1) {}
    void Show(long long done) {
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started_).count();
        const double rate = seconds > 0 ? static_cast<double>(done) / seconds : 0.0;
        const long long left = rate > 0 ? static_cast<long long>(static_cast<double>(total_ - done) / rate) : 0;
        if (terminal_) {
            const int filled = static_cast<int>(30 * done / total_);
            std::cerr << "\r[" << std::string(static_cast<std::size_t>(filled), '#')
                      << std::string(static_cast<std::size_t>(30 - filled), ' ') << "] " << done << "/" << total_
                      << " frames, " << static_cast<int>(rate) << " per second, " << left << " s left   "
                      << (done == total_ ? "\n" : "") << std::flush;
        } else if (done * 10 / total_ != lastTenth_ || done == total_) {
            lastTenth_ = done * 10 / total_;
            std::cerr << done << " of " << total_ << " frames, " << static_cast<int>(rate) << " per second, " << left
                      << " s left\n";
        }
    }

private:
    long long total_;
    bool terminal_;
    long long lastTenth_ = 0;
    std::chrono::steady_clock::time_point started_ = std::chrono::steady_clock::now();
};

int Fail(const std::string& message) {
    std::cerr << "tidepane export-video: " << message << "\n";
    return 1;
}

// The music for the sound track, "" for a silent video: none is asked for, the format has no
// sound, or the music cannot be decoded, which is said as a warning.
std::string SoundtrackMusic(const ExportOptions& options, const MotifRenderer& renderer) {
    const std::string music = options.musicFile.empty() ? renderer.Music() : options.musicFile;
    if (options.music == false || music.empty()) return {};
    if (!VideoHasSound(options.out)) {
        if (options.music == true) std::cerr << "tidepane export-video: " << fs::path(options.out).extension().string()
                                             << " files carry no sound; the video is silent\n";
        return {};
    }
    if (const std::string problem = MusicProblem(music); !problem.empty()) {
        std::cerr << "tidepane export-video: cannot decode the music \"" << music << "\" (" << problem
                  << "); the video is silent\n";
        return {};
    }
    return music;
}

int Export(ExportOptions options) {
    // Frames are large and are freed on the encoder's threads: allocated through mmap always,
    // they go back to the system at once instead of piling up in the threads' heaps, so the
    // memory used stays the same however long the video is.
    mallopt(M_MMAP_THRESHOLD, kFramesThroughMmap);
    if (!options.sized) DefaultSize(options);
    // The encoders' colour planes need even sizes.
    options.source.width &= ~1;
    options.source.height &= ~1;
    options.source.startLogo = false;
    // Both renderings of a loop must be the same animation.
    if (options.loop && !options.source.seed) options.source.seed = std::random_device{}();

    MotifRenderer renderer(options.source);
    if (const std::string problem = renderer.PictureProblem(); !problem.empty()) {
        std::cerr << "tidepane export-video: cannot load the picture \"" << renderer.Picture() << "\" (" << problem
                  << "); rendering the background colour only\n";
    }
    const int fps = renderer.FramesPerSecond();
    const long long frames = static_cast<long long>(options.seconds) * fps;
    const int blendFrames = options.loop ? std::min<int>(static_cast<int>(kLoopBlendSeconds * fps), static_cast<int>(frames)) : 0;

    // The file is written under a hidden name beside the final one and renamed when whole.
    const fs::path out(options.out);
    const fs::path partial = out.parent_path() / ("." + out.stem().string() + ".partial" + out.extension().string());
    std::shared_ptr<VideoWriter> encoder;
    {
        const auto opened = OpenVideoWriter({partial.string(), options.source.width, options.source.height, fps, frames,
                                             SoundtrackMusic(options, renderer)});
        if (!opened) return Fail(opened.reason());
        encoder = opened.value();
    }
    const auto discard = [&partial] {
        std::error_code ignored;
        fs::remove(partial, ignored);
    };

    std::signal(SIGINT, [](int) { cancelled = true; });
    std::signal(SIGTERM, [](int) { cancelled = true; });
    // A loop's end continues into its start: a second rendering, ahead by the video's length,
    // supplies the frames the start fades in from.
    std::optional<MotifRenderer> ahead;
    if (blendFrames > 0) {
        ahead.emplace(options.source);
        ahead->SetTextOpacity(0.0);
        for (long long i = 0; i < frames && !cancelled; ++i) ahead->NextFrame();
    }
    PixelArray blended(options.source.width, options.source.height);
    Progress progress(frames);
    for (long long frame = 0; frame < frames; ++frame) {
        if (cancelled) {
            encoder.reset();
            discard();
            std::cerr << "\ntidepane export-video: cancelled; the unfinished file was removed\n";
            return 130;
        }
        if (blendFrames > 0) renderer.SetTextOpacity(LoopTextOpacity(frame, frames, blendFrames));
        const PixelArray& drawn = renderer.NextFrame();
        const PixelArray* shown = &drawn;
        if (frame < blendFrames) {
            CrossFade(ahead->NextFrame(), drawn, static_cast<int>(frame), blendFrames, blended);
            shown = &blended;
        }
        if (const Status added = encoder->Add(*shown); !added) {
            encoder.reset();
            discard();
            return Fail(added.reason());
        }
        progress.Show(frame + 1);
    }
    if (const Status finished = encoder->Finish(); !finished) {
        discard();
        return Fail(finished.reason());
    }
    std::error_code error;
    fs::rename(partial, out, error);
    if (error) {
        discard();
        return Fail("cannot write \"" + options.out + "\": " + error.message());
    }
    std::cout << "Wrote " << options.seconds << " s of \"" << renderer.Picture() << "\" at " << options.source.width
              << " x " << options.source.height << ", " << fps << " frames per second, to \"" << options.out << "\".\n";
    return 0;
}

}  // namespace

int RunExportVideoCommand(std::span<const std::string_view> arguments) {
    const std::optional<ExportOptions> options = ParseOptions(arguments);
    if (!options) return kExitUsage;
    return RunWithGuiApplication([&options] { return Export(*options); });
}

}  // namespace tidepane

/*
 * Runs the snapshot subcommand. Options are parsed as name/value pairs into SnapshotOptions.
 * Render then builds a MotifRenderer inside an offscreen GUI application and draws the requested
 * number of frames. With --every, every K-th frame is also saved under a numbered name beside the
 * output. The last frame is always written to the output path itself. Each PNG is encoded in
 * memory and then written with WriteFileContents. An allocation failure anywhere in rendering
 * becomes a message suggesting a smaller size.
 */
#include "cli/SnapshotCommand.h"

#include <QBuffer>
#include <QImage>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <new>
#include <optional>
#include <string>

#include "base/AtomicFileWrite.h"
#include "cli/MotifRenderer.h"
#include "cli/RenderArguments.h"
#include "cli/Subcommand.h"

namespace tidepane {

namespace {

// Large enough for any screen; beyond it the canvas buffers alone would take gigabytes.
constexpr int MaxCanvasSide = 16384;

struct SnapshotOptions {
    std::string profile;
    std::string picture;
    int width = 1280;
    int height = 720;
    long long frames = 1;
    std::optional<std::uint64_t> seed;
    long long every = 0;  // 0: only the last frame
    std::string out;
};

std::optional<SnapshotOptions> ParseOptions(std::span<const std::string_view> arguments) {
    SnapshotOptions options;
    // Arguments come strictly in pairs; a trailing name without a value, or an empty value,
    // rejects the whole command line.
    for (std::size_t i = 0; i < arguments.size(); i += 2) {
        if (i + 1 >= arguments.size() || arguments[i + 1].empty()) return std::nullopt;
        const std::string_view name = arguments[i];
        const std::string_view value = arguments[i + 1];
        bool ok = true;
        if (name == "--profile") options.profile = value;
        else if (name == "--picture") options.picture = value;
        else if (name == "--size") ok = ParseSize(value, options.width, options.height, 1, MaxCanvasSide);
        else if (name == "--frames") ok = ParseNumber(value, options.frames, 1LL, 1'000'000LL);
        else if (name == "--every") ok = ParseNumber(value, options.every, 1LL, 1'000'000LL);
        else if (name == "--seed") ok = ParseNumber(value, options.seed.emplace(), std::uint64_t{0}, UINT64_MAX);
        else if (name == "--out") options.out = value;
        else ok = false;
        if (!ok) return std::nullopt;
    }
    // --out is required, and --profile and --picture must be given together or not at all.
    if (options.out.empty() || options.profile.empty() != options.picture.empty()) return std::nullopt;
    return options;
}

// OUT.png -> OUT-0001.png for the first frame written on the way.
std::string NumberedPath(const std::string& out, int number) {
    const std::filesystem::path path(out);
    std::string digits = std::to_string(number);
    // Pads the number to at least four digits: 7 gives OUT-0007.png, while 12345 keeps all five
    // digits.
    if (digits.size() < 4) digits.insert(0, 4 - digits.size(), '0');
    return (path.parent_path() / (path.stem().string() + "-" + digits + path.extension().string())).string();
}

// The file is written under the very bytes of its name, which need not be UTF-8.
Status WritePng(const PixelArray& frame, const std::string& file) {
    // The QImage wraps the frame's pixels and its stride without copying them, so frame must stay
    // alive until encoding is done.
    const QImage image(frame.Data(), frame.Width(), frame.Height(), static_cast<qsizetype>(frame.Stride()),
                       QImage::Format_RGB32);
    QBuffer png;
    png.open(QIODevice::WriteOnly);
    if (!image.save(&png, "PNG")) return Failure{"cannot write \"" + file + "\": the picture cannot be encoded"};
    const Status written = WriteFileContents(file, std::string_view(png.data().constData(), png.data().size()));
    if (!written) return Failure{"cannot write \"" + file + "\": " + written.reason()};
    return {};
}

int Fail(const std::string& message) {
    std::cerr << "tidepane snapshot: " << message << "\n";
    return 1;
}

int Render(const SnapshotOptions& options) {
    MotifSource source;
    source.profile = options.profile;
    source.picture = options.picture;
    source.width = options.width;
    source.height = options.height;
    source.seed = options.seed;
    MotifRenderer renderer(source);
    if (const std::string problem = renderer.PictureProblem(); !problem.empty()) {
        std::cerr << "tidepane snapshot: cannot load the picture \"" << renderer.Picture() << "\" (" << problem
                  << "); rendering the background colour only\n";
    }
    std::cout << "motif: " << renderer.Picture() << "\n";
    int written = 0;
    for (long long frame = 1; frame <= options.frames; ++frame) {
        const PixelArray& drawn = renderer.NextFrame();
        // With --frames 10 --every 3, frames 3, 6 and 9 are saved as OUT-0001, OUT-0002 and
        // OUT-0003: numbering counts files written, not frame numbers.
        if (options.every > 0 && frame % options.every == 0) {
            if (const Status png = WritePng(drawn, NumberedPath(options.out, ++written)); !png) return Fail(png.reason());
        }
    }
    if (const Status png = WritePng(renderer.LastFrame(), options.out); !png) return Fail(png.reason());
    // This is the average composing time per frame; frames is at least 1 after parsing, so the
    // division is defined.
    const double ms = std::chrono::duration<double, std::milli>(renderer.ComposingTime()).count() /
                      static_cast<double>(options.frames);
    std::cout << "frames: " << options.frames << " at " << renderer.FramesPerSecond() << " per second, ms/frame: " << ms
              << "\n";
    return 0;
}

}  // namespace

int RunSnapshotCommand(std::span<const std::string_view> arguments) {
    const std::optional<SnapshotOptions> options = ParseOptions(arguments);
    if (!options) return kExitUsage;
    // options is captured by reference; this is sound because the body runs before
    // RunWithGuiApplication returns.
    return RunWithGuiApplication([&options] {
        try {
            return Render(*options);
        } catch (const std::bad_alloc&) {
            return Fail("not enough memory for a canvas of " + std::to_string(options->width) + "x" +
                        std::to_string(options->height) + " pixels; try a smaller --size");
        }
    });
}

}  // namespace tidepane

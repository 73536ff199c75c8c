#include "cli/SnapshotCommand.h"

#include <QGuiApplication>
#include <QBuffer>
#include <QImage>

#include <charconv>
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
#include "cli/Subcommand.h"
#include "effects/Random.h"
#include "engine/Clock.h"
#include "engine/Engine.h"
#include "engine/PictureLoading.h"
#include "platform/QtGraphics.h"
#include "settings/program/FirstRunSetup.h"
#include "settings/motif/MotifLoading.h"
#include "base/NumberConventions.h"
#include "settings/motif/SettingsMotive.h"
#include "settings/motif/SettingsMotiveText.h"
#include "settings/program/SettingsProg.h"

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

template <typename Number>
bool ParseNumber(std::string_view text, Number& value, Number min, Number max) {
    Number parsed{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    if (error != std::errc() || end != text.data() + text.size() || parsed < min || parsed > max) return false;
    value = parsed;
    return true;
}

bool ParseSize(std::string_view text, int& width, int& height) {
    const std::size_t x = text.find('x');
    return x != std::string_view::npos && ParseNumber(text.substr(0, x), width, 1, MaxCanvasSide) &&
           ParseNumber(text.substr(x + 1), height, 1, MaxCanvasSide);
}

std::optional<SnapshotOptions> ParseOptions(std::span<const std::string_view> arguments) {
    SnapshotOptions options;
    for (std::size_t i = 0; i < arguments.size(); i += 2) {
        if (i + 1 >= arguments.size() || arguments[i + 1].empty()) return std::nullopt;
        const std::string_view name = arguments[i];
        const std::string_view value = arguments[i + 1];
        bool ok = true;
        if (name == "--profile") options.profile = value;
        else if (name == "--picture") options.picture = value;
        else if (name == "--size") ok = ParseSize(value, options.width, options.height);
        else if (name == "--frames") ok = ParseNumber(value, options.frames, 1LL, 1'000'000LL);
        else if (name == "--every") ok = ParseNumber(value, options.every, 1LL, 1'000'000LL);
        else if (name == "--seed") ok = ParseNumber(value, options.seed.emplace(), std::uint64_t{0}, UINT64_MAX);
        else if (name == "--out") options.out = value;
        else ok = false;
        if (!ok) return std::nullopt;
    }
    if (options.out.empty() || options.profile.empty() != options.picture.empty()) return std::nullopt;
    return options;
}

// OUT.png -> OUT-0001.png for the first frame written on the way.
std::string NumberedPath(const std::string& out, int number) {
    const std::filesystem::path path(out);
    std::string digits = std::to_string(number);
    if (digits.size() < 4) digits.insert(0, 4 - digits.size(), '0');
    return (path.parent_path() / (path.stem().string() + "-" + digits + path.extension().string())).string();
}

// The file is written under the very bytes of its name, which need not be UTF-8.
Status WritePng(const PixelArray& frame, const std::string& file) {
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
    // The current motif of a home where the screen saver never ran is the installation's
    // default motif, as the screen saver's first start would make it.
    if (options.profile.empty()) FirstRunSetup();
    clsSettingsProg prog;
    prog.LoadSettings();
    prog.m_ChangeBackground = false;  // one motif, never the slide show's
    clsSettingsMotive motive;
    clssettingsMotiveText texts;
    LoadMotif(options.profile, motive, texts);
    if (!options.profile.empty()) prog.m_BackgroundImage = options.picture;

    QtGraphics graphics;
    SteppedClock clock;
    std::unique_ptr<Random> random = options.seed ? std::make_unique<DefaultRandom>(*options.seed)
                                                  : std::make_unique<DefaultRandom>();
    Engine engine(graphics, clock, *random);
    engine.SizeCanvas(options.width, options.height);
    engine.SetGlobalSettings(ViewMode::Window, &prog, &motive, &texts);
    if (engine.PictureStatus() != GdiplusStatus::Ok) {
        std::cerr << "tidepane snapshot: cannot load the picture \"" << engine.values().BackgroundImage << "\" ("
                  << GdiplusStatusText(engine.PictureStatus()) << "); rendering the background colour only\n";
    }
    engine.ComposeBackground();
    engine.StartMotifIfNew();
    std::cout << "motif: " << engine.values().BackgroundImage << "\n";

    // The frame timer's period, so the animation does not depend on this machine's speed.
    const double period = nearest(1000.0 / engine.scene().FrameRate) / 1000.0;
    std::chrono::steady_clock::duration composing{};
    int written = 0;
    for (long long frame = 1; frame <= options.frames; ++frame) {
        const auto started = std::chrono::steady_clock::now();
        engine.FrameTick(ViewMode::Window, false, true);
        composing += std::chrono::steady_clock::now() - started;
        clock.Advance(period);
        if (options.every > 0 && frame % options.every == 0) {
            if (const Status png = WritePng(engine.CombinePixels(), NumberedPath(options.out, ++written)); !png) {
                return Fail(png.reason());
            }
        }
    }
    if (const Status png = WritePng(engine.CombinePixels(), options.out); !png) return Fail(png.reason());
    const double ms = std::chrono::duration<double, std::milli>(composing).count() / static_cast<double>(options.frames);
    std::cout << "frames: " << options.frames << " at " << engine.scene().FrameRate << " per second, ms/frame: " << ms
              << "\n";
    return 0;
}

}  // namespace

int RunSnapshotCommand(std::span<const std::string_view> arguments) {
    const std::optional<SnapshotOptions> options = ParseOptions(arguments);
    if (!options) return kExitUsage;
    // Fonts and pictures need a GUI application, but never a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    int argc = 1;
    char name[] = "tidepane";
    char* argv[] = {name, nullptr};
    const QGuiApplication application(argc, argv);
    try {
        return Render(*options);
    } catch (const std::bad_alloc&) {
        return Fail("not enough memory for a canvas of " + std::to_string(options->width) + "x" +
                    std::to_string(options->height) + " pixels; try a smaller --size");
    }
}

}  // namespace tidepane

// Feeds arbitrary bytes as a profile file through everything a profile reaches in the screen
// saver: the reader fills the motif model, the scene setup clamps its parameters and places
// its areas on a small canvas, and a few frames build and render the scene. No input may
// crash, hang, or make a frame cost more than a few canvases of memory (libFuzzer's memory
// limit catches that), and the placed scene keeps the bounds below.

#include "effects/Random.h"
#include "engine/Clock.h"
#include "engine/Engine.h"
#include "engine/Graphics.h"
#include "fuzz/ScratchFile.h"
#include "settings/motif/MotifLoading.h"
#include "settings/motif/SettingsMotive.h"
#include "settings/motif/SettingsMotiveText.h"
#include "settings/program/SettingsProg.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

using namespace tidepane;

constexpr int kCanvasWidth = 64;
constexpr int kCanvasHeight = 48;

void Check(bool condition) {
    if (!condition) std::abort();
}

// No picture (the motif shows its background colour) and text boxes of 6 x 10 pixels per
// character, so nothing depends on fonts.
class NoPictures final : public Graphics {
public:
    PictureProblem LoadPicture(const std::filesystem::path&, PixelArray& picture) override {
        picture.Resize(0, 0);
        return PictureProblem::Missing;
    }
    void DrawScaled(const PixelArray&, PixelArray&, int, int, int, int) override {}
    TextSize MeasureText(const TextFont&, std::string_view text) override {
        return {6.0F * static_cast<float>(text.size()), 10.0F};
    }
    void DrawText(PixelArray&, int, int, const TextFont&, std::string_view, std::uint32_t, int, bool) override {}
};

// The profile file of this fuzzer process.
const std::string& ProfilePath() {
    static const tidepane::fuzzing::ScratchFile profile("tidepane-scene-fuzz-");
    return profile.path();
}

void CheckPlacement(const Scene& scene) {
    Check(scene.AreasLeft >= 0 && scene.AreasLeft <= scene.AreasRight && scene.AreasRight <= kCanvasWidth);
    Check(scene.AreasTop >= 0 && scene.AreasTop <= scene.AreasBottom && scene.AreasBottom <= kCanvasHeight);
    // Points are held within a frame beyond the editor's picture, which fills the canvas here.
    for (const PathPoints& points : scene.AreaPoints) {
        for (const cPathPoint& point : points) {
            Check(point.X >= -kCanvasWidth && point.X <= 3 * kCanvasWidth);
            Check(point.Y >= -kCanvasHeight && point.Y <= 3 * kCanvasHeight);
        }
    }
    Check(scene.FrameRate >= 1 && scene.FrameRate <= 255);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::ofstream(ProfilePath(), std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

    clsSettingsProg prog;
    prog.m_MaximizeBackground = true;
    prog.m_SizeBackground = 100;
    clsSettingsMotive motive;
    clssettingsMotiveText texts;
    LoadMotif(ProfilePath(), motive, texts);

    NoPictures graphics;
    SteppedClock clock;
    DefaultRandom random(1);
    Engine engine(graphics, clock, random);
    engine.SizeCanvas(kCanvasWidth, kCanvasHeight);
    engine.SetGlobalSettings(ViewMode::Window, &prog, &motive, &texts);
    engine.ComposeBackground();
    for (int frame = 0; frame < 3; ++frame) {
        engine.FrameTick(ViewMode::Window, false, true);
        clock.Advance(0.05);
    }
    CheckPlacement(engine.scene());
    return 0;
}

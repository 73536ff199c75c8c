// The changed region of a frame: the wave box, the logo and the text lines while only they
// move, the whole canvas otherwise, and frames composed on it equal to frames composed from a whole copy.

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/EngineFixture.h"
#include "settings/motif/MotifLoading.h"

namespace tidepane::testing {
namespace {

// Copies the region's rectangles in their stored order, so whole lists can be compared with
// EXPECT_EQ.
std::vector<PixelRect> RectsOf(const DirtyRegion& region) { return {region.Rects().begin(), region.Rects().end()}; }

// On a 100 by 50 canvas the first rectangle is clipped to {0, 40, 10, 50} and the off-canvas and
// empty ones are dropped. The fifth kept rectangle, {50, 5, 60, 8}, is joined with the fourth,
// {60, 20, 70, 30}, into their bounding box {50, 5, 70, 30}.
TEST(DirtyRegion, KeepsRectanglesOnTheCanvasAndJoinsTheOverflow) {
    DirtyRegion region;
    region.SetEmpty(100, 50);
    region.Add({-5, 40, 10, 60});
    region.Add({200, 0, 300, 10});  // off the canvas
    region.Add({20, 0, 30, 10});
    region.Add({40, 0, 45, 10});
    region.Add({});
    region.Add({60, 20, 70, 30});
    region.Add({50, 5, 60, 8});
    EXPECT_FALSE(region.IsWhole());
    EXPECT_EQ(RectsOf(region),
              (std::vector<PixelRect>{{0, 40, 10, 50}, {20, 0, 30, 10}, {40, 0, 45, 10}, {50, 5, 70, 30}}));

    // Once the region is whole, further adds change nothing, and it reports the single canvas
    // rectangle, whose right and bottom edges are exclusive.
    region.SetWhole(100, 50);
    region.Add({1, 1, 2, 2});
    EXPECT_TRUE(region.IsWhole());
    EXPECT_EQ(RectsOf(region), (std::vector<PixelRect>{{0, 0, 100, 50}}));
}

class FrameChanges : public EngineFixture {
protected:
    // The wave area is (10, 150) ... (300, 230) in canvas pixels, give or take the rounding of
    // the area points.
    FrameChanges() { Area(1, "Ripple", 10, 150, 300, 230); }

    // Two pixels of slack cover the truncation in the fixture's conversion from canvas pixels to
    // area points and back.
    static bool IsWaveBox(const PixelRect& r) {
        return std::abs(r.Left - 10) <= 2 && std::abs(r.Top - 150) <= 2 && std::abs(r.Right - 300) <= 2 &&
               std::abs(r.Bottom - 230) <= 2;
    }
    // A logo box starts on row 1 near the left edge and ends above row 150, the top of the wave
    // area, so it cannot be taken for the wave box.
    static bool IsLogo(const PixelRect& r) { return r.Top == 1 && r.Left <= 128 && r.Width() > 0 && r.Bottom < 150; }
};

TEST_F(FrameChanges, WavesOnlyChangeTheWaveBoxAndTheLogo) {
    Start();
    Tick();
    EXPECT_TRUE(engine->ChangedRegion().IsWhole()) << "first frame of the motif";
    Tick();
    std::vector<PixelRect> rects = RectsOf(engine->ChangedRegion());
    // While the logo stands, the region holds exactly two rectangles: the wave box first and the
    // logo box second.
    ASSERT_EQ(rects.size(), 2U);
    EXPECT_TRUE(IsWaveBox(rects[0])) << rects[0].Left << "," << rects[0].Top << " " << rects[0].Right << ","
                                     << rects[0].Bottom;
    EXPECT_TRUE(IsLogo(rects[1]));

    // The logo stands 5 seconds on the first motif, then fades over 128 frames.
    while (engine->state().LogoLevel > 0.0) Tick();
    // The region is read two ticks after the level reaches 0, when the logo no longer adds a
    // rectangle.
    Tick();
    Tick();
    rects = RectsOf(engine->ChangedRegion());
    ASSERT_EQ(rects.size(), 1U);
    EXPECT_TRUE(IsWaveBox(rects[0]));
}

TEST_F(FrameChanges, ATextLineChangesOnlyWhereItGoes) {
    texts.m_Textline1.Text = "Evening";
    clsTextSetting& setting = texts.m_TextSettings["0"];
    setting.StartX = 30;
    setting.endX = 40;
    setting.StartY = setting.EndY = 30;
    setting.Duration = 5;  // 20 frames at 20 frames per second
    Start();
    Tick();
    for (int i = 0; i < 30; ++i) {
        const TextLineState& line = engine->texts().Line(0);
        // before is a copy, so it keeps the place from before the tick, while after follows the
        // engine's current text.
        const clsText before = engine->texts().Text(0);
        Tick();
        const clsText& after = engine->texts().Text(0);
        const std::vector<PixelRect> rects = RectsOf(engine->ChangedRegion());
        // The run lasts 31 ticks of 0.05 s, well within the logo's five seconds, so the region
        // holds three rectangles, with the text's box last.
        ASSERT_EQ(rects.size(), 3U);
        // The text's box before and after the step lies inside the region.
        const PixelRect& text = rects[2];
        for (const clsText& place : {before, after}) {
            EXPECT_LE(text.Left, static_cast<int>(place.X));
            EXPECT_LE(text.Top, static_cast<int>(place.Y));
            // Right and Bottom are exclusive, so the box must reach one past the text's far edge.
            EXPECT_GE(text.Right, static_cast<int>(place.X + line.TextWidth) + 1);
            EXPECT_GE(text.Bottom, static_cast<int>(place.Y + line.TextHeight) + 1);
        }
        // Staying under a quarter of the canvas shows that a moving text does not fall back to a
        // whole-canvas frame.
        EXPECT_LT(text.Width() * text.Height(), Width * Height / 4);
    }
}

TEST_F(FrameChanges, ParticlesAndMarksChangeTheWholeCanvas) {
    struct Case {
        const char* name;
        std::function<void()> arrange;
    };
    const std::vector<Case> cases = {
        {"snow", [this] { Area(2, "Snow", 0, 0, 319, 100); motive.m_Snow.Count = 10; }},
        {"bubbles", [this] { Area(2, "Bubble", 20, 20, 100, 100); }},
        {"smoke", [this] { Area(2, "Smoke", 20, 20, 100, 100); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a new engine and fresh settings, so an earlier case's area 2
        // cannot carry over.
        engine.reset();
        motive = clsSettingsMotive();
        motive.m_Framerate = 20;
        texts = clssettingsMotiveText();
        Area(1, "Ripple", 10, 150, 300, 230);
        c.arrange();
        Start();
        for (int i = 0; i < 5; ++i) {
            Tick();
            EXPECT_TRUE(engine->ChangedRegion().IsWhole()) << "frame " << i;
        }
    }
}

// After three ticks the wave-only frames are partial. Marking area 1 makes the next frame whole,
// and the first frame after unmarking is also whole, because it paints over the blue.
TEST_F(FrameChanges, AMarkedAreaChangesTheWholeCanvasUntilAFrameAfterItEnds) {
    Start();
    for (int i = 0; i < 3; ++i) Tick();
    ASSERT_FALSE(engine->ChangedRegion().IsWhole());
    engine->scene().AreaEffects[0] = "MarkRipple";
    Tick();
    EXPECT_TRUE(engine->ChangedRegion().IsWhole());
    engine->scene().AreaEffects[0] = "Ripple";
    Tick();
    EXPECT_TRUE(engine->ChangedRegion().IsWhole()) << "the mark has to go";
    Tick();
    EXPECT_FALSE(engine->ChangedRegion().IsWhole());
}

TEST_F(FrameChanges, AnAreaThatStopsWavingShowsTheStillPictureAgain) {
    Start();
    for (int i = 0; i < 5; ++i) Tick();
    // Compares rows 140 to 239, ten rows beyond each side of the wave area, byte for byte with the
    // still background.
    const auto waveRowsAreStill = [this] {
        const PixelArray& frame = engine->CombinePixels();
        const PixelArray& still = engine->BackgroundPixels();
        for (int y = 140; y < 240; ++y) {
            if (!std::equal(frame.PixelAt(0, y), frame.PixelAt(0, y) + Width * PixelBytes, still.PixelAt(0, y))) return false;
        }
        return true;
    };
    ASSERT_FALSE(waveRowsAreStill()) << "the waves should have moved the picture by now";
    // With the effect cleared, the next frame is partial yet still has to bring back the still
    // rows.
    engine->scene().AreaEffects[0] = "";
    Tick();
    ASSERT_FALSE(engine->ChangedRegion().IsWhole());
    EXPECT_TRUE(waveRowsAreStill());
    engine->scene().AreaEffects[0] = "Ripple";
    Tick();
    Tick();
    EXPECT_FALSE(waveRowsAreStill());
}

// An engine with its own clock and seed on one sample motif.
struct SampleRun {
    // Keeps one motif for the whole run and uses the picture stored next to the profile with a
    // .jpg extension. wholeFrames chooses whether every frame is composed on the whole canvas.
    SampleRun(const std::filesystem::path& profile, bool wholeFrames) {
        prog.m_ChangeBackground = false;
        prog.m_BackgroundImage = std::filesystem::path(profile).replace_extension(".jpg").string();
        LoadMotif(profile.string(), motive, texts);
        engine.ComposeWholeFrames(wholeFrames);
        engine.SizeCanvas(480, 270);
        engine.SetGlobalSettings(ViewMode::Window, &prog, &motive, &texts);
        engine.ComposeBackground();
    }
    // Copies the frame bytes so they can be compared after the engine has moved on.
    std::vector<std::uint8_t> Tick() {
        engine.FrameTick(ViewMode::Window, false, true);
        clock.Advance(0.1);  // long steps, so the logo fades out within the run
        const PixelArray& frame = engine.CombinePixels();
        return {frame.Data(), frame.Data() + frame.SizeInBytes()};
    }

    QtGraphics graphics;
    SteppedClock clock{100.0};
    DefaultRandom random{5};
    clsSettingsProg prog;
    clsSettingsMotive motive;
    clssettingsMotiveText texts;
    Engine engine{graphics, clock, random};
};

// For each sample motif, two engines with equal clocks and seeds, one composing only the changed
// region and one the whole canvas, must give byte-identical frames for 450 ticks.
TEST(ChangedRegionFrames, EqualWholeFramesForEverySampleMotif) {
    TestHome home;
    int motifs = 0;
    int partialFrames = 0;
    const std::filesystem::path themes = std::filesystem::path(TIDEPANE_SOURCE_DIR) / "resources" / "themes";
    for (const auto& entry : std::filesystem::directory_iterator(themes)) {
        if (entry.path().extension() != ".mtp") continue;
        ++motifs;
        SCOPED_TRACE(entry.path().filename().string());
        const auto partial = std::make_unique<SampleRun>(entry.path(), false);
        const auto whole = std::make_unique<SampleRun>(entry.path(), true);
        ASSERT_EQ(partial->engine.PictureLoadProblem(), PictureProblem::None);
        for (int frame = 0; frame < 450; ++frame) {
            const std::vector<std::uint8_t> expected = whole->Tick();
            ASSERT_EQ(partial->Tick(), expected) << "frame " << frame;
            // Counts the frames composed on part of the canvas, so the check below shows the
            // partial path actually ran.
            partialFrames += partial->engine.ChangedRegion().IsWhole() ? 0 : 1;
        }
    }
    // At least six sample motifs must be found, so an emptied themes folder cannot pass.
    EXPECT_GE(motifs, 6);
    EXPECT_GT(partialFrames, 100) << "the waves-only motifs compose on a part of the canvas";
}

}  // namespace
}  // namespace tidepane::testing

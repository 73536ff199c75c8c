// Composed frames: every effect of a motif draws where its area is, frames repeat exactly with
// a fixed seed and clock, and the live preview's marks paint areas blue.

#include <algorithm>
#include <cstring>

#include "engine/EngineFixture.h"

namespace tidepane::testing {
namespace {

// Five areas: waves at the lower left and in the middle, bubbles at the lower right, smoke at the
// upper left and snow on the bottom eight rows.
class FrameRender : public EngineFixture {
protected:
    FrameRender() {
        Area(1, "Ripple", 0, 170, 150, 230);
        Area(2, "Bubble", 250, 200, 310, 230);
        Area(3, "Smoke", 40, 40, 120, 80);
        Area(4, "Snow", 0, 232, 319, 239);
        Area(5, "Ripple", 160, 100, 240, 160);
        motive.m_Snow.Count = 10;
    }

    // Share of the pixels of a rectangle painted blue (grey particles may have been added on top).
    double MarkedShare(int left, int top, int right, int bottom) const {
        int marked = 0;
        for (int y = top; y < bottom; ++y) {
            for (int x = left; x < right; ++x) {
                const std::uint8_t* p = engine->CombinePixels().PixelAt(x, y);
                marked += p[ChannelBlue] == 255 && p[ChannelRed] == p[ChannelGreen] && p[ChannelRed] < 128 ? 1 : 0;
            }
        }
        // Right and bottom are exclusive, so the share is taken over (right - left) by (bottom -
        // top) pixels.
        return static_cast<double>(marked) / ((right - left) * (bottom - top));
    }

    // Share of the pixels of a rectangle that show the still background.
    double StillShare(int left, int top, int right, int bottom) const {
        int still = 0;
        for (int y = top; y < bottom; ++y) {
            for (int x = left; x < right; ++x) {
                // Pixels are compared as 0x00RRGGBB values, so a change in any channel counts.
                still += Rgb(engine->CombinePixels(), x, y) == Rgb(engine->BackgroundPixels(), x, y) ? 1 : 0;
            }
        }
        return static_cast<double>(still) / ((right - left) * (bottom - top));
    }

    bool DiffersFromBackground(int left, int top, int right, int bottom) const {
        for (int y = top; y < bottom; ++y) {
            for (int x = left; x < right; ++x) {
                if (Rgb(engine->CombinePixels(), x, y) != Rgb(engine->BackgroundPixels(), x, y)) return true;
            }
        }
        return false;
    }
};

TEST_F(FrameRender, EffectsDrawInTheirAreas) {
    Start();
    for (int i = 0; i < 40; ++i) Tick();
    // Fewer than 80 percent still pixels inside the first wave area shows that it moves after 40
    // ticks of 0.05 s.
    EXPECT_LT(StillShare(0, 175, 150, 225), 0.8) << "waves";
    // The bubble probe reaches from row 120, above the area's top at 200, down to its bottom.
    EXPECT_TRUE(DiffersFromBackground(245, 120, 315, 230)) << "bubbles";
    EXPECT_TRUE(DiffersFromBackground(20, 0, 140, 80)) << "smoke";
    // Snow only has to change some pixel of the canvas.
    EXPECT_TRUE(DiffersFromBackground(0, 0, 320, 240)) << "snow";
}

TEST_F(FrameRender, AreasReachingFarBeyondTheCanvasAnimateWithinIt) {
    // The box around these points would be 16 GB of pixels; the canvas is what is drawn.
    for (int n = 1; n <= 5; ++n) motive.m_PathPoints[static_cast<std::size_t>(n - 1)].SetPathPointString("");
    motive.m_PathPoints[0].Effect = "Ripple";
    // A triangle with corners at the top left, top right and bottom right, each 15 million units
    // out, so on the canvas it covers the points whose area y is below their area x.
    motive.m_PathPoints[0].SetPathPointString("-15000000,-15000000;15000000,-15000000;15000000,15000000");
    motive.m_PathPoints[1].Effect = "Bubble";
    // The bubble triangle also reaches 8 million units to the right, far beyond the canvas.
    motive.m_PathPoints[1].SetPathPointString("8000000,3600;8000000,-3600;100,100");
    Start();
    // The scene's area box is clipped to the canvas rather than sized to the points.
    EXPECT_LE(engine->scene().AreasWidth(), Width);
    EXPECT_LE(engine->scene().AreasHeight(), Height);
    for (int i = 0; i < 20; ++i) Tick();
    // The probe lies inside the triangle: canvas x 200 becomes 3024 area units and canvas y 20
    // becomes 213, which is below 3024.
    EXPECT_LT(StillShare(200, 20, 310, 100), 0.8) << "waves in the part of the area on the canvas";
}

TEST_F(FrameRender, FramesRepeatWithTheSameSeedAndClock) {
    // Each render rebuilds the engine, seed and clock, so two renders with the same seed start
    // from the same state.
    const auto render = [this](std::uint64_t seed) {
        engine.reset();
        random = DefaultRandom(seed);
        clock = SteppedClock(100.0);
        Start();
        for (int i = 0; i < 30; ++i) Tick();
        const PixelArray& frame = engine->CombinePixels();
        return std::vector<std::uint8_t>(frame.Data(), frame.Data() + frame.SizeInBytes());
    };
    const auto first = render(11);
    EXPECT_EQ(render(11), first);
    // Another seed must change at least one byte of the thirtieth frame.
    EXPECT_NE(render(12), first);
}

TEST_F(FrameRender, MarkedAreasArePaintedBlue) {
    Start();
    Tick();
    engine->scene().AreaEffects[1] = "MarkBubble";
    engine->scene().AreaEffects[2] = "MarkSmoke";
    // The marks are drawn by RenderFrame alone, without another tick.
    engine->RenderFrame();
    // The probes are inset two pixels from the area edges to stay clear of their rounding.
    EXPECT_GT(MarkedShare(252, 202, 308, 228), 0.95);
    EXPECT_GT(MarkedShare(42, 42, 118, 78), 0.95);
    // This probe covers the middle wave area but neither of the marked areas.
    EXPECT_LT(MarkedShare(130, 40, 240, 160), 0.05) << "outside the marked areas";
}

TEST_F(FrameRender, MarkedSnowPaintsTheSnowAreasAndLeavesLaterWavesUndrawn) {
    Start();
    for (int i = 0; i < 10; ++i) Tick();
    ASSERT_LT(StillShare(165, 105, 235, 155), 0.8) << "area 5 moves in a plain frame";
    engine->scene().AreaEffects[3] = "MarkSnow";
    engine->RenderFrame();
    // Marked snow paints the bottom strip, here probed two pixels in from each side.
    EXPECT_GT(MarkedShare(2, 234, 318, 238), 0.9);
    // Area 5, a wave after the marked snow, shows the still picture (but for a falling flake);
    // area 1 still moves.
    EXPECT_GT(StillShare(165, 105, 235, 155), 0.95);
    EXPECT_LT(StillShare(0, 175, 150, 225), 0.8);
}

TEST(LargeCanvas, WavesWorkBeyondOldCoordinateAndRowLimits) {
    // A canvas wider than 8191 pixels and a wave taller than 4000 rows.
    struct Case {
        int width, height;
        int left, top, right, bottom;  // the wave area
        int probeLeft, probeTop;        // a part of it beyond the old limits
    };
    // Each probe lies past the named limit: column 8200 on the wide canvas, and rows from 4050 on
    // the tall one.
    for (const Case c : {Case{8400, 120, 8000, 20, 8390, 110, 8200, 30}, Case{200, 4300, 10, 10, 190, 4290, 20, 4050}}) {
        TestHome home;
        QtGraphics graphics;
        SteppedClock clock;
        DefaultRandom random(1);
        clsSettingsProg prog;
        prog.m_MaximizeBackground = true;
        // A striped picture, so moved rows show.
        QImage stripes(c.width, c.height, QImage::Format_RGB32);
        for (int y = 0; y < c.height; ++y) {
            const QRgb grey = qRgb(y * 37 % 256, y * 37 % 256, y * 37 % 256);
            std::fill_n(reinterpret_cast<QRgb*>(stripes.scanLine(y)), c.width, grey);
        }
        prog.m_BackgroundImage = (home.root() / "stripes.png").string();
        stripes.save(QString::fromStdString(prog.m_BackgroundImage));
        clsSettingsMotive motive;
        motive.m_Framerate = 25;
        motive.m_StdSettingRipple.WaveAmp = 10;
        // The same pixel-to-area conversion as the fixture's Area, for this case's canvas size.
        const auto twipsX = [&](int x) { return std::to_string(static_cast<int>(x * 4995.0 / c.width - 97.5)); };
        const auto twipsY = [&](int y) { return std::to_string(static_cast<int>(y * 3735.0 / c.height - 97.5)); };
        motive.m_PathPoints[0].Effect = "Ripple";
        motive.m_PathPoints[0].SetPathPointString(twipsX(c.left) + "," + twipsY(c.top) + ";" + twipsX(c.right) + "," +
                                                  twipsY(c.top) + ";" + twipsX(c.right) + "," + twipsY(c.bottom) +
                                                  ";" + twipsX(c.left) + "," + twipsY(c.bottom));
        clssettingsMotiveText texts;
        Engine engine(graphics, clock, random);
        engine.SizeCanvas(c.width, c.height);
        engine.SetGlobalSettings(ViewMode::Window, &prog, &motive, &texts);
        engine.ComposeBackground();
        bool moved = false;
        // Ticking stops at the first probe pixel that differs from the background, after at most
        // 20 frames.
        for (int frame = 0; frame < 20 && !moved; ++frame) {
            engine.FrameTick(ViewMode::Window, false, true);
            clock.Advance(0.04);
            for (int y = c.probeTop; y < c.probeTop + 40 && !moved; ++y) {
                moved = Rgb(engine.CombinePixels(), c.probeLeft, y) != Rgb(engine.BackgroundPixels(), c.probeLeft, y);
            }
        }
        EXPECT_TRUE(moved) << c.width << "x" << c.height;
    }
}

}  // namespace
}  // namespace tidepane::testing

/*
 * Tests the wave effect with a coded background, where each pixel's blue channel is its row, green
 * its column and red 7. From this, any output pixel shows where it was copied from. setup takes
 * the scene, the background and the wave slices, and each frame call writes the wave rows into the
 * given canvas. The tests check the following points. Pixels outside the slices stay as they were.
 * Wave pixels come from the same column, from a nearby row inside the areas' box. A still wave
 * shifts only per-area pictures. Every wave row is written, and the wave counters repeat after
 * their period.
 */
#include "effects/WaveEffect.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "support/EffectScene.h"

namespace tidepane {
namespace {

using testing::EffectScene;

constexpr int Width = 60;
constexpr int Height = 40;

// Every pixel tells where it came from: blue is its row, green its column.
PixelArray CodedBackground() {
    // 60 x 40 fits a byte, so row and column are stored exactly.
    PixelArray background(Width, Height);
    for (int y = 0; y < Height; ++y) {
        for (int x = 0; x < Width; ++x) {
            std::uint8_t* p = background.PixelAt(x, y);
            p[ChannelBlue] = static_cast<std::uint8_t>(y);
            p[ChannelGreen] = static_cast<std::uint8_t>(x);
            // Background pixels all have red 7, so red 0 marks a black pixel that did not come
            // from the background.
            p[ChannelRed] = 7;
        }
    }
    return background;
}

// The canvas pixels covered by the wave slices.
std::vector<bool> WaveCells(const EffectScene& es) {
    std::vector<bool> inside(static_cast<std::size_t>(Width * Height), false);
    for (const auto& [area, slices] : es.slices.WaveSlices) {
        for (const clsSlice& s : slices.GetSlices()) {
            // Slice coordinates are 1-based and relative to the areas' box; for example, Y = 1 and
            // StartX = 1, with AreasTop 5 and AreasLeft 10, are canvas row 5 and column 10, and
            // endX is exclusive.
            const int y = s.Y - 1 + es.scene.AreasTop;
            for (int x = s.StartX - 1 + es.scene.AreasLeft; x < s.endX - 1 + es.scene.AreasLeft; ++x) {
                // The box can reach past the canvas, so cells outside it are dropped.
                if (x >= 0 && x < Width && y >= 0 && y < Height) inside[static_cast<std::size_t>(y * Width + x)] = true;
            }
        }
    }
    return inside;
}

struct WaveCase {
    const char* name;
    bool shared;
    int direction;
    std::vector<PathPoints> areas;
};

class WaveMovesOnlyInsideItsAreas : public ::testing::TestWithParam<WaveCase> {};

TEST_P(WaveMovesOnlyInsideItsAreas, KeepsTheRestAndShowsRowsOfTheSameColumn) {
    const WaveCase& c = GetParam();
    EffectScene es(Width, Height);
    int area = 1;
    // Ripple areas are numbered from 1; the bubble area gets the next number and is not a ripple
    // area.
    for (const PathPoints& points : c.areas) es.AddArea(area++, AreaEffect::Ripple, points);
    es.AddArea(area, AreaEffect::Bubble, EffectScene::Rectangle(0, 0, 3, 3));
    es.scene.StdWaveForAll = c.shared;
    FillField(es.scene.Waves, &clsRippleSetting::WaveAmp, 10);
    FillField(es.scene.Waves, &clsRippleSetting::WaveCount, 32);
    FillField(es.scene.Waves, &clsRippleSetting::WaveDirection, c.direction);
    // Only the second setting gets frequency 7, so areas with different settings move differently
    // in per-area mode.
    es.scene.Waves[1].WaveFreq = 7;
    es.Build();

    const PixelArray background = CodedBackground();
    WaveEffect wave;
    wave.setup(es.scene, background, es.slices.WaveSlices);
    const std::vector<bool> inside = WaveCells(es);
    const bool boxLeavesCanvas = es.scene.AreasTop < 0 || es.scene.AreasBottom > Height;

    int moved = 0;
    for (int frame = 0; frame < 40; ++frame) {
        // combine starts each frame as a fresh copy of the background, so anything changed comes
        // from the current frame call.
        PixelArray combine = background;
        wave.frame(combine);
        for (int y = 0; y < Height; ++y) {
            for (int x = 0; x < Width; ++x) {
                const std::uint8_t* got = combine.PixelAt(x, y);
                const std::uint8_t* still = background.PixelAt(x, y);
                if (!inside[static_cast<std::size_t>(y * Width + x)]) {
                    ASSERT_EQ(std::vector<std::uint8_t>(got, got + 4), std::vector<std::uint8_t>(still, still + 4))
                        << "outside pixel " << x << "," << y << " frame " << frame;
                    continue;
                }
                // Rows of the areas' box that lie above or below the canvas are black.
                const bool offCanvasRow = got[ChannelGreen] == 0 && got[ChannelRed] == 0 && boxLeavesCanvas;
                if (offCanvasRow) continue;
                ASSERT_EQ(got[ChannelGreen], x) << x << "," << y;
                ASSERT_EQ(got[ChannelRed], 7);
                ASSERT_GE(got[ChannelBlue], es.scene.AreasTop);
                ASSERT_LT(got[ChannelBlue], es.scene.AreasBottom);
                // A source row at most 11 away from the pixel's own row, for a wave amplitude of
                // 10.
                ASSERT_LE(std::abs(got[ChannelBlue] - y), 11);
                if (got[ChannelBlue] != y) ++moved;
            }
        }
    }
    // More than 100 moved pixels over 40 frames, so a wave that never moves fails.
    EXPECT_GT(moved, 100);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, WaveMovesOnlyInsideItsAreas,
    ::testing::Values(
        WaveCase{"SharedFromTheBottom", true, 0, {EffectScene::Rectangle(10, 5, 50, 35)}},
        WaveCase{"SharedFromTheTop", true, 1, {EffectScene::Rectangle(10, 5, 50, 35)}},
        WaveCase{"SharedTwoAreas", true, 0,
                 {EffectScene::Rectangle(5, 5, 25, 15), {{30, 20}, {55, 25}, {40, 38}}}},
        WaveCase{"PerAreaTwoAreas", false, 1,
                 {EffectScene::Rectangle(5, 5, 25, 15), {{30, 20}, {55, 25}, {40, 38}}}},
        WaveCase{"PerAreaBeyondTheCanvas", false, 0, {EffectScene::Rectangle(40, 20, 90, 70)}},
        WaveCase{"SharedBeyondTheCanvas", true, 1, {EffectScene::Rectangle(-20, -10, 30, 25)}}),
    [](const ::testing::TestParamInfo<WaveCase>& param) { return std::string(param.param.name); });

TEST(WaveEffect, StillWaveMovesAPerAreaPictureDownOneRowAndLeavesASharedOneAlone) {
    for (const bool shared : {false, true}) {
        EffectScene es(Width, Height);
        es.AddArea(1, AreaEffect::Ripple, EffectScene::Rectangle(10, 5, 50, 35));
        es.scene.StdWaveForAll = shared;
        FillField(es.scene.Waves, &clsRippleSetting::WaveDirection, 2);
        es.Build();
        const PixelArray background = CodedBackground();
        WaveEffect wave;
        wave.setup(es.scene, background, es.slices.WaveSlices);
        PixelArray combine = background;
        wave.frame(combine);
        for (int y = 5; y < 35; ++y) {
            // Direction 2 gives a still wave. A per-area picture shows each row from one row up,
            // for example row 10 shows 9, while top row 5 keeps its own; a shared picture is
            // unchanged.
            const int expected = shared || y == 5 ? y : y - 1;
            EXPECT_EQ(combine.PixelAt(30, y)[ChannelBlue], expected) << "shared " << shared << " row " << y;
        }
    }
}

// Composition copies no background under the wave rows, so every wave row has to be written,
// a row whose source lies outside the picture with its own still row.
TEST(WaveEffect, WritesEveryWaveRowOverWhateverCombineHeld) {
    for (const bool shared : {false, true}) {
        SCOPED_TRACE(shared ? "shared" : "per area");
        EffectScene es(Width, Height);
        es.AddArea(1, AreaEffect::Ripple, EffectScene::Rectangle(5, 2, 25, 12));
        es.AddArea(2, AreaEffect::Ripple, {{30, 20}, {55, 25}, {40, 38}});
        es.scene.StdWaveForAll = shared;
        FillField(es.scene.Waves, &clsRippleSetting::WaveAmp, 10);
        FillField(es.scene.Waves, &clsRippleSetting::WaveCount, 32);
        es.Build();
        const PixelArray background = CodedBackground();
        WaveEffect wave;
        wave.setup(es.scene, background, es.slices.WaveSlices);
        const std::vector<bool> inside = WaveCells(es);

        int ownRows = 0;
        for (int frame = 0; frame < 40; ++frame) {
            PixelArray combine(Width, Height);
            // Every byte is set to 0xEE, so its red is not 7, and any wave pixel the frame call
            // does not write fails the checks.
            std::fill(combine.Data(), combine.Data() + combine.SizeInBytes(), std::uint8_t{0xEE});
            wave.frame(combine);
            for (int y = 0; y < Height; ++y) {
                for (int x = 0; x < Width; ++x) {
                    if (!inside[static_cast<std::size_t>(y * Width + x)]) continue;
                    const std::uint8_t* got = combine.PixelAt(x, y);
                    ASSERT_EQ(got[ChannelGreen], x) << x << "," << y << " frame " << frame;
                    ASSERT_EQ(got[ChannelRed], 7) << x << "," << y << " frame " << frame;
                    // Pixels showing their own row prove that rows whose source lies outside the
                    // picture were written with their still row.
                    if (got[ChannelBlue] == y) ++ownRows;
                }
            }
        }
        EXPECT_GT(ownRows, 0);
    }
}

TEST(WaveEffect, CountersStartAtThePhaseAndTheTableRepeatsAfterAPeriod) {
    EffectScene es(Width, Height);
    es.AddArea(1, AreaEffect::Ripple, EffectScene::Rectangle(5, 5, 25, 30));
    es.AddArea(3, AreaEffect::Ripple, EffectScene::Rectangle(30, 2, 55, 38));
    es.scene.StdWaveForAll = false;
    es.scene.Waves[0].WavePhase = 5;
    es.scene.Waves[2].WaveFreq = 25;
    es.scene.Waves[2].WavePhase = 1;
    FillField(es.scene.Waves, &clsRippleSetting::WaveAmp, 6);
    es.Build();
    const PixelArray background = CodedBackground();
    WaveEffect wave;
    wave.setup(es.scene, background, es.slices.WaveSlices);
    // setup writes each area's starting counter into es.scene.WaveFrame: 15 for the first setting
    // with phase 5, and 2 for the third with phase 1.
    EXPECT_EQ(es.scene.WaveFrame[0], 15);
    EXPECT_EQ(es.scene.WaveFrame[2], 2);

    const auto snapshot = [&] {
        std::vector<std::int32_t> cells;
        for (const int column : {0, 2}) {
            // Columns 0 and 2 of the table are the ones for settings 0 and 2, which the two areas
            // use.
            for (int row = 0; row < wave.Table().Rows(); ++row) cells.push_back(wave.Table().At(column, row));
        }
        return cells;
    };
    // After one call the table is taken as the reference; the next call has to change it.
    wave.ComputeWaves();
    const std::vector<std::int32_t> first = snapshot();
    wave.ComputeWaves();
    EXPECT_NE(snapshot(), first);
    // 30 and 25 frames: after 150 frames both columns are back where they started.
    for (int frame = 1; frame < 150; ++frame) wave.ComputeWaves();
    EXPECT_EQ(snapshot(), first);
}

}  // namespace
}  // namespace tidepane

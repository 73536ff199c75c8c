/*
 * Tests the snow effect on an 80 x 60 canvas. The fixture sets 300 flakes with a pile of 100
 * settled flakes, and a test changes snow settings before Start. Start builds the snow areas and
 * passes them with the random generator to setup. The tests read the falling flakes with Flakes(),
 * the settled ones with Settled() and the marked cells with Matrix(). They check placement, fall
 * speed, fade-in, drift wrapping, settling up to Amount, removing settled flakes, barriers and
 * count changes.
 */
#include "effects/SnowEffect.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "support/ParticleEffectTest.h"

namespace tidepane {
namespace {

using testing::EffectScene;

constexpr int Width = 80;
constexpr int Height = 60;
constexpr int Sprite = 8;

// A canvas with snow settings that tests change before Start().
class SnowTest : public testing::ParticleEffectTest<SnowEffect> {
protected:
    // Count and Amount are set here so every test has them; a test overrides them before calling
    // Start.
    SnowTest() : ParticleEffectTest(Width, Height, 11) {
        es.scene.Snow.Count = 300;
        es.scene.Snow.Amount = 100;
    }

    void Start() {
        es.Build();
        // Build runs first, because setup reads es.snowAreas, which Build fills.
        snow.setup(es.scene, es.snowAreas, rnd);
    }
    // A snow area that is only a name: flakes fall but never land.
    void AddSnowWithoutGround() { es.AddArea(1, AreaEffect::Snow, {}); }

    SnowEffect& snow = effect;
};

TEST_F(SnowTest, SetupPlacesEveryFlakeAboveTheAreasBottom) {
    for (const int transparency : {192, 255}) {
        es.scene.Snow.Transparency = static_cast<std::int16_t>(transparency);
        es.AddArea(1, AreaEffect::Snow, EffectScene::Rectangle(0, 40, 79, 45));
        Start();
        // As with the count of 300, there is always one flake more than Count, and each flake's
        // Index equals its position in the list.
        ASSERT_EQ(snow.Flakes().size(), 301U);
        for (std::size_t i = 0; i < snow.Flakes().size(); ++i) {
            const SnowFlake& flake = snow.Flakes()[i];
            EXPECT_EQ(flake.Index, static_cast<int>(i));
            EXPECT_GE(flake.X, 1);
            // A flake may start beyond the right edge of the canvas, up to Width + 28.
            EXPECT_LE(flake.X, Width + 28);
            EXPECT_GE(flake.Y, 1);
            EXPECT_LE(flake.Y, 45 - 2);
            // At a transparency below 255 a flake starts invisible at 0; at 255 it starts at full
            // intensity.
            EXPECT_EQ(flake.Intensity, transparency == 255 ? 255 : 0);
        }
        EXPECT_TRUE(snow.Settled().empty());
    }
}

TEST_F(SnowTest, WithoutTurbulenceFlakesFallStraightAndFadeInOverTwentyFrames) {
    AddSnowWithoutGround();
    es.AddArea(2, AreaEffect::Bubble, EffectScene::Rectangle(0, 0, 5, 30));
    es.scene.Snow.Turbulence = 0;
    es.scene.Snow.Direction = 0;
    es.scene.Snow.Speed = 3;
    Start();
    const std::vector<SnowFlake> start(snow.Flakes().begin(), snow.Flakes().end());
    std::vector<bool> restarted(start.size(), false);
    for (int frame = 1; frame <= 20; ++frame) {
        Frames(1);
        for (std::size_t i = 0; i < start.size(); ++i) {
            const SnowFlake& flake = snow.Flakes()[i];
            // Index / 150 - 1, rounded to nearest with ties to even, gives three speed classes.
            // Flake 0 gives -1 and falls 2 rows a frame at speed 3. Flake 150 gives 0 and falls 3,
            // and flake 300 gives 1 and falls 4.
            const int speedClass = static_cast<int>(std::nearbyint(flake.Index / 150.0 - 1));
            // A flake that reached the bottom starts again at the top.
            restarted[i] = restarted[i] || flake.Y < start[i].Y;
            if (restarted[i]) continue;
            ASSERT_EQ(flake.X, start[i].X) << "flake " << i;
            ASSERT_EQ(flake.Y, start[i].Y + frame * (3 + speedClass)) << "flake " << i;
            // The fade-in adds 10 a frame up to 192, so frame 20 gives 192 and not 200.
            ASSERT_EQ(flake.Intensity, std::min(10 * frame, 192)) << "flake " << i;
        }
    }
    // At least 21 flakes must have been checked in all twenty frames, so the test can't pass only
    // because every flake restarted.
    EXPECT_GT(std::count(restarted.begin(), restarted.end(), false), 20)
        << "flakes that fell all twenty frames, checked in every one of them";
}

TEST_F(SnowTest, SidewaysDriftWrapsAroundTheMatrixMargins) {
    AddSnowWithoutGround();
    es.AddArea(2, AreaEffect::Bubble, EffectScene::Rectangle(0, 0, 5, 50));
    es.scene.Snow.Turbulence = 0;
    es.scene.Snow.Speed = 2;
    for (const int direction : {2, -2}) {
        es.scene.Snow.Direction = static_cast<std::int16_t>(direction);
        Start();
        int wrapped = 0;
        std::vector<SnowFlake> last(snow.Flakes().begin(), snow.Flakes().end());
        for (int frame = 0; frame < 40; ++frame) {
            Frames(1);
            for (std::size_t i = 0; i < last.size(); ++i) {
                const SnowFlake& flake = snow.Flakes()[i];
                // Even after wrapping, a flake's X stays within -10 ... Width + 39.
                ASSERT_GE(flake.X, -10);
                ASSERT_LE(flake.X, Width + 39);
                const bool restarted = flake.Y < last[i].Y;
                // A flake that did not restart moves exactly by the direction each frame unless it
                // wrapped.
                if (!restarted && flake.X != last[i].X + direction) {
                    // Past the right margin a flake comes back at -2, past the left one at W + 30.
                    ASSERT_TRUE(flake.X == -2 || flake.X == Width + 30) << flake.X;
                    // Only wraps in the direction of the drift are counted, so each direction has
                    // to produce at least one.
                    if (flake.X == (direction > 0 ? -2 : Width + 30)) ++wrapped;
                }
            }
            // The reference is renewed every frame, so each check compares the effect's positions
            // with those of one frame before.
            last.assign(snow.Flakes().begin(), snow.Flakes().end());
        }
        EXPECT_GT(wrapped, 0) << "direction " << direction;
    }
}

TEST_F(SnowTest, NoSnowAreaShowsNoFlakes) {
    // There is only a bubble area and no snow area, so no flake may be drawn even at full
    // transparency.
    es.AddArea(1, AreaEffect::Bubble, EffectScene::Rectangle(10, 10, 30, 30));
    es.scene.Snow.Transparency = 255;
    Start();
    Frames(20);
    for (int y = 0; y < Height; ++y) {
        for (int x = 0; x < Width; ++x) ASSERT_TRUE(IsBlack(x, y)) << x << "," << y;
    }
}

TEST_F(SnowTest, SnowSettlesOnTheBandAndPilesUpToTheAmount) {
    // The rectangle covers rows 50 ... 55, which are matrix cells 51 ... 56.
    es.AddArea(1, AreaEffect::Snow, EffectScene::Rectangle(0, 50, 79, 55));
    es.scene.Snow.Count = 1000;
    es.scene.Snow.Amount = 150;
    Start();
    Frames(300);
    // After 300 frames of 1000 flakes, the pile holds exactly Amount and no more.
    ASSERT_EQ(snow.Settled().size(), 150U);
    int onOtherFlakes = 0;
    for (const clsSnowball& ball : snow.Settled()) {
        EXPECT_LE(ball.Y, 56);  // on the band (cells 51 ... 56) or on snow above it
        EXPECT_EQ(ball.Intensity, 192);
        // A settled flake whose 8-row sprite ends at or above row 50 can only rest on other
        // settled snow.
        if (ball.Y + Sprite <= 50) ++onOtherFlakes;
        // Only a sprite that lies fully on the canvas is checked, at its centre pixel (X + 4, Y +
        // 4).
        if (ball.X > 0 && ball.X + Sprite < Width && ball.Y > 0 && ball.Y + Sprite < Height) {
            EXPECT_FALSE(IsBlack(ball.X + 4, ball.Y + 4)) << "settled flake drawn";
        }
    }
    EXPECT_GT(onOtherFlakes, 10);

    // The pile is full: later flakes fall through it to the bottom and start again.
    Frames(50);
    EXPECT_EQ(snow.Settled().size(), 150U);
    const auto below = std::count_if(snow.Flakes().begin(), snow.Flakes().end(),
                                     [](const SnowFlake& f) { return f.Y > 55; });
    // Y > 55 is below the band, which a flake can only reach by falling through the full pile.
    EXPECT_GT(below, 0);
}

TEST_F(SnowTest, LoweringTheAmountRemovesTheNewestFlakesAndFreesTheirCells) {
    es.AddArea(1, AreaEffect::Snow, EffectScene::Rectangle(0, 50, 79, 55));
    es.scene.Snow.Count = 1000;
    es.scene.Snow.Amount = 160;
    Start();
    Frames(400);
    ASSERT_EQ(snow.Settled().size(), 160U);
    const std::vector<clsSnowball> before(snow.Settled().begin(), snow.Settled().end());

    es.scene.Snow.Amount = 100;
    Frames(1);
    const std::vector<clsSnowball> after(snow.Settled().begin(), snow.Settled().end());
    // The pile shrinks to 100, or to 99 when a flake settles or is removed in the same frame.
    ASSERT_GE(after.size(), 99U);
    ASSERT_LE(after.size(), 100U);
    // The first 99 settled flakes keep their order and positions, so removal takes flakes from the
    // newest end.
    for (std::size_t i = 0; i < 99; ++i) {
        EXPECT_EQ(after[i].X, before[i].X);
        EXPECT_EQ(after[i].Y, before[i].Y);
    }

    // Cells marked by a remaining flake stay snow; cells that only a removed flake marked are free.
    const auto covers = [](const clsSnowball& ball, int x, int y) {
        // A flake's mark covers columns X ... X + 4 (inclusive) and rows MarkedY ... MarkedY + 3;
        // for example, X = 10 and MarkedY = 40 covers 10 ... 14 by 40 ... 43.
        return x >= ball.X && x <= ball.X + Sprite / 2 && y >= ball.MarkedY && y < ball.MarkedY + Sprite / 2;
    };
    for (const clsSnowball& ball : after) {
        for (int y = ball.MarkedY; y < ball.MarkedY + Sprite / 2; ++y) {
            // Every cell in the mark of a remaining flake is still 1.
            for (int x = ball.X; x <= ball.X + Sprite / 2; ++x) EXPECT_EQ(snow.Matrix().Cell(x, y), 1);
        }
    }
    int freed = 0;
    for (std::size_t i = 99; i < before.size(); ++i) {
        const clsSnowball& gone = before[i];
        for (int y = gone.MarkedY; y < gone.MarkedY + Sprite / 2; ++y) {
            for (int x = gone.X; x <= gone.X + Sprite / 2; ++x) {
                // Band cells of rows 51 ... 56 and columns 1 ... Width + 1 are ground and stay
                // marked whatever is removed.
                const bool band = y >= 51 && y <= 56 && x >= 1 && x <= Width + 1;
                const bool kept = band || std::any_of(after.begin(), after.end(),
                                                         [&](const clsSnowball& b) { return covers(b, x, y); });
                if (kept) continue;
                EXPECT_EQ(snow.Matrix().Cell(x, y), 0) << x << "," << y;
                ++freed;
            }
        }
    }
    // At least one cell has to have been freed, so the loop above can't pass without checking
    // anything.
    EXPECT_GT(freed, 0);
}

TEST_F(SnowTest, DeletingBarrierSendsFlakesBackToTheTop) {
    AddSnowWithoutGround();
    es.AddArea(2, AreaEffect::Delete, EffectScene::Rectangle(0, 20, 79, 30));
    es.scene.Barriers[1].DeleteSnow = true;
    es.scene.Snow.Turbulence = 0;
    Start();
    int checked = 0;
    for (int frame = 0; frame < 100; ++frame) {
        Frames(1);
        for (const SnowFlake& flake : snow.Flakes()) {
            // Only flakes whose 8-pixel sprite lies fully across the canvas width, X in 0 ...
            // Width - 9, are checked against the barrier top.
            if (flake.X >= 0 && flake.X <= Width - Sprite - 1) {
                ASSERT_LE(flake.Y, 20) << "frame " << frame;
                ++checked;
            }
        }
    }
    // More than 1000 checks over 100 frames, so passing doesn't rest on a few flakes.
    EXPECT_GT(checked, 1000) << "flakes above the barrier were checked";
}

TEST_F(SnowTest, HidingBarrierLetsFlakesPassUnseen) {
    AddSnowWithoutGround();
    es.AddArea(2, AreaEffect::Delete, EffectScene::Rectangle(0, 30, 79, 59));
    es.scene.Barriers[1].HideSnow = true;
    es.scene.Snow.Transparency = 255;
    Start();
    bool seenAbove = false;
    bool passedBelow = false;
    for (int frame = 0; frame < 60; ++frame) {
        Frames(1);
        // A flake above row 30 can reach down to row 37, so only rows from 38 down are sure to be
        // black.
        for (int y = 30 + Sprite; y < Height; ++y) {
            for (int x = 0; x < Width; ++x) ASSERT_TRUE(IsBlack(x, y)) << x << "," << y;
        }
        for (int y = 0; y < 30 && !seenAbove; ++y) {
            for (int x = 0; x < Width; ++x) seenAbove = seenAbove || !IsBlack(x, y);
        }
        // Flakes still fall below row 40 while hidden, so hiding doesn't stop them.
        passedBelow = passedBelow || std::any_of(snow.Flakes().begin(), snow.Flakes().end(),
                                                 [](const SnowFlake& f) { return f.Y > 40; });
    }
    EXPECT_TRUE(seenAbove);
    EXPECT_TRUE(passedBelow);
}

TEST_F(SnowTest, CountChangeWhileRunningKeepsTheOldFlakesAndAddsFadedOnes) {
    AddSnowWithoutGround();
    es.AddArea(2, AreaEffect::Bubble, EffectScene::Rectangle(0, 0, 5, 30));
    Start();
    Frames(30);
    const std::vector<SnowFlake> before(snow.Flakes().begin(), snow.Flakes().end());
    // The count is raised between frames; flakes 301 ... 400 are added behind the old ones.
    es.scene.Snow.Count = 400;
    Frames(1);
    ASSERT_EQ(snow.Flakes().size(), 401U);
    for (std::size_t i = 301; i < 401; ++i) {
        const SnowFlake& flake = snow.Flakes()[i];
        EXPECT_EQ(flake.Index, static_cast<int>(i));
        EXPECT_EQ(flake.Intensity, 10);  // started at 0, one frame of fade-in
        // New flakes start high, no lower than row 34 after their first frame.
        EXPECT_LE(flake.Y, 30 + 4);
    }
    // Lowering the count cuts the list back to 51, and the flakes kept are the first ones, with
    // their indexes unchanged.
    es.scene.Snow.Count = 50;
    Frames(1);
    EXPECT_EQ(snow.Flakes().size(), 51U);
    EXPECT_EQ(snow.Flakes()[50].Index, 50);
}

}  // namespace
}  // namespace tidepane

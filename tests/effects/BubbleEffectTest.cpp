/*
 * Checks BubbleEffect against a fixture with one bubble area near the bottom of an 80 x 100
 * canvas, with turbulence off so the motion can be traced exactly. Each test edits the scene,
 * calls Start to build the slices and set up the effect, and runs Frames. It then inspects the
 * bubble lists or the drawn rows. Each list holds the count plus one bubble, and new bubbles start
 * faded out.
 */
#include "effects/BubbleEffect.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "support/ParticleEffectTest.h"

namespace tidepane {
namespace {

using testing::EffectScene;

constexpr int Width = 80;
constexpr int Height = 100;
// Sprite side length, used by ExpectInArea to turn a bubble's X and Y into its centre.
constexpr int Sprite = 8;

// One bubble area at columns 30 ... 50, rows 80 ... 90 of an 80 x 100 canvas.
class BubbleTest : public testing::ParticleEffectTest<BubbleEffect> {
protected:
    BubbleTest() : ParticleEffectTest(Width, Height, 5) {
        es.AddArea(1, AreaEffect::Bubble, EffectScene::Rectangle(30, 80, 50, 90));
        // Zero turbulence keeps X fixed unless a direction is set, which the straight-rise test
        // relies on.
        FillField(es.scene.Bubbles, &clsBubbleSetting::BubbleTurbulence, 0);
        FillField(es.scene.Bubbles, &clsBubbleSetting::BubbleLifetime, 150);
    }
    void Start() {
        // Build comes first, so setup receives the slices of the areas and settings the test has
        // just changed.
        es.Build();
        bubbles.setup(es.scene, es.slices.BubbleSlices, rnd);
    }
    std::vector<clsBubble> Snapshot(int area = 1) const {
        // Copies the list, so later frames cannot change the snapshot.
        const auto list = bubbles.Bubbles(area);
        return {list.begin(), list.end()};
    }
    // The centre of a bubble lies on the area (one pixel of slack for the sprite's even size).
    static void ExpectInArea(const clsBubble& b) {
        EXPECT_GE(b.Y + Sprite / 2 - 1, 80);
        EXPECT_LE(b.Y + Sprite / 2 - 1, 89);
        EXPECT_GE(b.X + Sprite / 2, 30);
        EXPECT_LE(b.X + Sprite / 2, 51);
    }

    BubbleEffect& bubbles = effect;
};

TEST_F(BubbleTest, BubblesAreBornInsideTheirAreaFadedOut) {
    es.AddArea(2, AreaEffect::Bubble, EffectScene::Rectangle(5, 5, 20, 20));
    es.scene.StdBubbleForAll = false;
    // With per-area settings, area 1 reads entry 0 and area 2 reads entry 1. Entry 1's count of 10
    // gives area 2 its 11 bubbles. Entry 0's speed 3 bounds YMov to 3..9, and its lifetime 40
    // gives whole LifeTimes of 2..41.
    es.scene.Bubbles[1].BubbleCount = 10;
    es.scene.Bubbles[0].BubbleSpeed = 3;
    es.scene.Bubbles[0].BubbleLifetime = 40;
    Start();
    ASSERT_EQ(bubbles.Bubbles(1).size(), 51U);
    EXPECT_EQ(bubbles.Bubbles(2).size(), 11U);
    for (const clsBubble& b : bubbles.Bubbles(1)) {
        ExpectInArea(b);
        EXPECT_EQ(b.Intensity, 0);
        EXPECT_GE(b.YMov, 3.0);
        EXPECT_LE(b.YMov, 9.0);
        EXPECT_NEAR(b.YMov * 100, std::nearbyint(b.YMov * 100), 1e-9);  // two decimals
        EXPECT_GE(b.LifeTime, 2.0);
        EXPECT_LE(b.LifeTime, 41.0);
        EXPECT_EQ(b.LifeTime, std::floor(b.LifeTime));
    }
}

TEST_F(BubbleTest, WithoutTurbulenceBubblesRiseStraightUpFasterAfterTheirFirstFrame) {
    Start();
    const std::vector<clsBubble> start = Snapshot();
    Frames(2);
    const std::vector<clsBubble> now = Snapshot();
    for (std::size_t i = 0; i < start.size(); ++i) {
        EXPECT_EQ(now[i].X, start[i].X);
        // For a YMov of 4, the bubble rises 4 in frame 1 and 6 in frame 2, so 10 in all.
        EXPECT_DOUBLE_EQ(now[i].Y, start[i].Y - 2 * start[i].YMov - 2);  // speed 2 from frame 2 on
    }
}

TEST_F(BubbleTest, SidewaysDriftGrowsOnlyWithGravity) {
    struct Case {
        bool gravity;
        double afterThreeFrames;
    };
    // With gravity the drift grows by 0.5 a frame (0, 0.5, 1.0); without it is 5 from frame 2.
    for (const Case c : {Case{true, 1.5}, Case{false, 10.0}}) {
        FillField(es.scene.Bubbles, &clsBubbleSetting::BubbleDirection, 5);
        FillField(es.scene.Bubbles, &clsBubbleSetting::BubbleGravity, c.gravity);
        // Start runs again for each case, so the second case begins from newly set up bubbles.
        Start();
        const std::vector<clsBubble> start = Snapshot();
        Frames(3);
        const std::vector<clsBubble> now = Snapshot();
        for (std::size_t i = 0; i < start.size(); ++i) {
            EXPECT_DOUBLE_EQ(now[i].X - start[i].X, c.afterThreeFrames) << "gravity " << c.gravity;
        }
    }
}

TEST_F(BubbleTest, ShortestLifeEndsInTheFifthFrameWithABirthInTheArea) {
    FillField(es.scene.Bubbles, &clsBubbleSetting::BubbleLifetime, 1);
    Start();
    // Lifetime 1 gives LifeTime 2 at birth. Four frames bring it to 0 while Intensity climbs 10 a
    // frame to 40. The fifth frame puts a faded-out newborn with LifeTime 2 back in the area.
    for (const clsBubble& b : bubbles.Bubbles(1)) EXPECT_EQ(b.LifeTime, 2.0);
    Frames(4);
    for (const clsBubble& b : bubbles.Bubbles(1)) {
        EXPECT_EQ(b.Intensity, 40);
        EXPECT_EQ(b.LifeTime, 0.0);
    }
    Frames(1);
    for (const clsBubble& b : bubbles.Bubbles(1)) {
        EXPECT_EQ(b.Intensity, 0);
        EXPECT_EQ(b.LifeTime, 2.0);
        ExpectInArea(b);
    }
}

TEST_F(BubbleTest, LowTransparencyIsReachedInThreeFrames) {
    FillField(es.scene.Bubbles, &clsBubbleSetting::BubbleTransparency, 25);
    Start();
    // Intensity rises 10 a frame but stops at the transparency, so 25 is reached in the third
    // frame and then held.
    for (const int expected : {10, 20, 25, 25}) {
        Frames(1);
        for (const clsBubble& b : bubbles.Bubbles(1)) ASSERT_EQ(b.Intensity, expected);
    }
}

TEST_F(BubbleTest, CountChangeWhileRunningBringsANewFadedOutSetNextFrame) {
    Start();
    Frames(3);
    // When the count is raised mid-run, it takes effect on the next frame with a whole new set of
    // 21 bubbles at intensity 0, which then fade in from 10.
    FillField(es.scene.Bubbles, &clsBubbleSetting::BubbleCount, 20);
    Frames(1);
    ASSERT_EQ(bubbles.Bubbles(1).size(), 21U);
    for (const clsBubble& b : bubbles.Bubbles(1)) {
        EXPECT_EQ(b.Intensity, 0);
        ExpectInArea(b);
    }
    Frames(1);
    EXPECT_EQ(bubbles.Bubbles(1).size(), 21U);
    for (const clsBubble& b : bubbles.Bubbles(1)) EXPECT_EQ(b.Intensity, 10);
}

TEST_F(BubbleTest, BarrierDeletesOrHidesBubbles) {
    struct Case {
        const char* name;
        bool deletes;
        bool hides;
    };
    for (const Case c : {Case{"none", false, false}, Case{"delete", true, false}, Case{"hide", false, true}}) {
        EffectScene fresh(Width, Height);
        // Each case starts from a fresh scene, so the areas and barrier switches of earlier cases
        // do not carry over.
        es = fresh;
        es.AddArea(1, AreaEffect::Bubble, EffectScene::Rectangle(30, 80, 50, 90));
        es.AddArea(2, AreaEffect::Delete, EffectScene::Rectangle(0, 40, 79, 50));
        // Barriers[1] holds the switches of area 2, the band over rows 40..50 that bubbles must
        // cross to get above row 40.
        es.scene.Barriers[1].DeleteBubble = c.deletes;
        es.scene.Barriers[1].HideBubble = c.hides;
        FillField(es.scene.Bubbles, &clsBubbleSetting::BubbleTurbulence, 0);
        FillField(es.scene.Bubbles, &clsBubbleSetting::BubbleLifetime, 150);
        // Full transparency makes drawn bubbles visible, so black rows show that none were drawn
        // there.
        FillField(es.scene.Bubbles, &clsBubbleSetting::BubbleTransparency, 255);
        Start();
        bool above = false;
        for (int frame = 0; frame < 100; ++frame) {
            Frames(1);
            for (const clsBubble& b : bubbles.Bubbles(1)) above = above || b.Y < 40;
            if (c.deletes || c.hides) {
                // Rows 48 ... 51 lie below the top of every drawn bubble whose top is outside
                // the barrier's cells (rows 41 ... 51).
                for (int y = 48; y <= 51; ++y) ASSERT_TRUE(RowIsBlack(y)) << c.name << " row " << y;
            }
        }
        // Hidden bubbles still travel through the band; only deleting keeps every bubble below row
        // 40.
        EXPECT_EQ(above, !c.deletes) << c.name;
    }
}

TEST_F(BubbleTest, AreaWithoutSlicesEmitsNothing) {
    EffectScene fresh(Width, Height);
    es = fresh;
    // A single point gives the area no slices, so no bubbles are born and, at full transparency,
    // every row stays black.
    es.AddArea(3, AreaEffect::Bubble, {{10, 10}});
    FillField(es.scene.Bubbles, &clsBubbleSetting::BubbleTransparency, 255);
    Start();
    EXPECT_TRUE(bubbles.Bubbles(3).empty());
    Frames(10);
    for (int y = 0; y < Height; ++y) ASSERT_TRUE(RowIsBlack(y));
}

}  // namespace
}  // namespace tidepane

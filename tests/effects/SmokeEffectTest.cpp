/*
 * Tests the smoke effect on a 200 x 200 canvas with one smoke area. Reset fills every puff setting
 * of the scene, and a test then changes settings before Start. Start builds the smoke slices and
 * hands them with the random generator to setup. Frames advances the effect, and Puffs(area) shows
 * each area's puffs. The tests check where puffs are born and how fast they rise, the picture mix,
 * drift, the fade cycle, a count change while running, barriers, and an area with no slices.
 */
#include "effects/SmokeEffect.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "support/ParticleEffectTest.h"

namespace tidepane {
namespace {

using testing::EffectScene;

constexpr int Width = 200;
constexpr int Height = 200;
constexpr int WideWidth = 100;
constexpr int WideHeight = 48;

// One smoke area at columns 80 ... 120, rows 170 ... 180 of a 200 x 200 canvas.
class SmokeTest : public testing::ParticleEffectTest<SmokeEffect> {
protected:
    // The constructor calls Reset so every test starts from the same scene; a test that needs
    // other areas calls Reset again or replaces es.
    SmokeTest() : ParticleEffectTest(Width, Height, 9) { Reset(); }

    void Reset() {
        es = EffectScene(Width, Height);
        es.AddArea(1, AreaEffect::Smoke, EffectScene::Rectangle(80, 170, 120, 180));
        // FillField writes the field into every entry of es.scene.Puffs, so a lifetime of 150 is
        // the default for all settings.
        FillField(es.scene.Puffs, &clsSmokeSetting::PuffLifetime, 150);
    }
    void Start() {
        es.Build();
        // Build has to run first, because setup reads the smoke slices that Build derives from the
        // areas.
        smoke.setup(es.scene, es.slices.SmokeSlices, rnd);
    }
    std::vector<clsPuff> Snapshot() const {
        // The puffs are copied into a vector, so the snapshot keeps its values while later frames
        // move the effect's puffs.
        const auto list = smoke.Puffs(1);
        return {list.begin(), list.end()};
    }
    // A puff born in the area has its centre on the area (a pixel of slack for rounding).
    static void ExpectInArea(const clsPuff& p) {
        // X and Y are the top-left corner of the 100 x 48 wide puff picture, so its centre row is
        // Y + 23 and its centre column is X + 50.
        EXPECT_GE(p.Y + WideHeight / 2 - 1, 170);
        EXPECT_LE(p.Y + WideHeight / 2 - 1, 179);
        EXPECT_GE(p.X + WideWidth / 2, 80);
        EXPECT_LE(p.X + WideWidth / 2, 121);
    }

    SmokeEffect& smoke = effect;
};

TEST_F(SmokeTest, PuffsAreBornInsideTheirAreaWithHalfToOneAndAHalfTimesTheSpeed) {
    FillField(es.scene.Puffs, &clsSmokeSetting::PuffSpeed, 6);
    Start();
    // The list holds one puff more than PuffCount; the count-change test shows this, where a count
    // of 30 gives 31 puffs.
    ASSERT_EQ(smoke.Puffs(1).size(), 11U);
    for (const clsPuff& p : smoke.Puffs(1)) {
        ExpectInArea(p);
        EXPECT_EQ(p.Intensity, 0);
        EXPECT_EQ(p.PuffType, 0);
        // With PuffSpeed 6, half to one and a half times the speed is 3 ... 9.
        EXPECT_GE(p.YMov, 3.0);
        EXPECT_LE(p.YMov, 9.0);
        // With a lifetime setting of 150, the test accepts lives of 2 ... 151.
        EXPECT_GE(p.LifeTime, 2.0);
        EXPECT_LE(p.LifeTime, 151.0);
    }
}

TEST_F(SmokeTest, MixedTypePicksBothPicturesAboutEvenly) {
    FillField(es.scene.Puffs, &clsSmokeSetting::PuffCount, 200);
    FillField(es.scene.Puffs, &clsSmokeSetting::PuffType, 2);
    Start();
    const auto tall = std::count_if(smoke.Puffs(1).begin(), smoke.Puffs(1).end(),
                                    [](const clsPuff& p) { return p.PuffType == 1; });
    // Type 2 mixes the two pictures, so about half of the 201 puffs should be type 1; the test
    // allows 71 ... 130 of them.
    EXPECT_GT(tall, 70);
    EXPECT_LT(tall, 131);
}

TEST_F(SmokeTest, ConstantDriftLeftFromTheSecondFrame) {
    // With gravity off, only the direction moves X. Over two frames X drops by 3 just once,
    // because drift starts on the second frame, while Y drops by YMov in each frame.
    FillField(es.scene.Puffs, &clsSmokeSetting::PuffGravity, false);
    FillField(es.scene.Puffs, &clsSmokeSetting::PuffDirection, -3);
    Start();
    const std::vector<clsPuff> start = Snapshot();
    Frames(2);
    const std::vector<clsPuff> now = Snapshot();
    for (std::size_t i = 0; i < start.size(); ++i) {
        EXPECT_DOUBLE_EQ(now[i].X, start[i].X - 3);
        EXPECT_DOUBLE_EQ(now[i].Y, start[i].Y - 2 * start[i].YMov);
    }
}

TEST_F(SmokeTest, PuffFadesInLivesFadesOutAndIsBornAgain) {
    FillField(es.scene.Puffs, &clsSmokeSetting::PuffLifetime, 1);
    Start();
    // Life 2 lasts four frames of fade-in; then it fades out by 10 a frame and is born again.
    for (const int expected : {10, 20, 30, 40, 30, 20, 10}) {
        Frames(1);
        for (const clsPuff& p : smoke.Puffs(1)) ASSERT_EQ(p.Intensity, expected);
    }
    Frames(1);
    for (const clsPuff& p : smoke.Puffs(1)) {
        EXPECT_EQ(p.Intensity, 0);
        // A reborn puff starts over with intensity 0, a life of 2 and no sideways gravity.
        EXPECT_EQ(p.LifeTime, 2.0);
        EXPECT_EQ(p.XGrav, 0.0);
        ExpectInArea(p);
    }
}

TEST_F(SmokeTest, CountChangeWhileRunningBringsANewSetNextFrame) {
    Start();
    Frames(2);
    // The count is changed between frames, after setup has already run.
    FillField(es.scene.Puffs, &clsSmokeSetting::PuffCount, 30);
    Frames(1);
    ASSERT_EQ(smoke.Puffs(1).size(), 31U);
    // The whole new set is born at once, so every puff starts at intensity 0.
    for (const clsPuff& p : smoke.Puffs(1)) EXPECT_EQ(p.Intensity, 0);
}

TEST_F(SmokeTest, BarrierDeletesOrHidesSmoke) {
    struct Case {
        const char* name;
        bool deletes;
        bool hides;
    };
    // Each case rebuilds the scene, so that the barrier flags of one case don't carry into the
    // next.
    for (const Case c : {Case{"none", false, false}, Case{"delete", true, false}, Case{"hide", false, true}}) {
        Reset();
        // Cells of rows 61 ... 120: a puff whose top row is there fades out or is not drawn.
        es.AddArea(2, AreaEffect::Delete, EffectScene::Rectangle(0, 60, 199, 119));
        es.scene.Barriers[1].DeleteSmoke = c.deletes;
        es.scene.Barriers[1].HideSmoke = c.hides;
        FillField(es.scene.Puffs, &clsSmokeSetting::PuffSpeed, 2);
        FillField(es.scene.Puffs, &clsSmokeSetting::PuffTransparency, 255);
        Start();
        bool reachedTop = false;
        for (int frame = 0; frame < 300; ++frame) {
            Frames(1);
            for (const clsPuff& p : smoke.Puffs(1)) reachedTop = reachedTop || p.Y < 20;
            if (c.hides) {
                // A puff whose top row is above row 60 can reach down to row 107, 60 + 48 - 1.
                // Only rows 108 ... 120 can be checked as fully black.
                for (int y = 60 + WideHeight; y <= 120; ++y) ASSERT_TRUE(RowIsBlack(y)) << "row " << y;
            }
        }
        // Only a deleting barrier keeps puffs from climbing past it to rows above 20.
        EXPECT_EQ(reachedTop, !c.deletes) << c.name;
    }
}

TEST_F(SmokeTest, AreaWithoutSlicesEmitsNothing) {
    es = EffectScene(Width, Height);
    // A one-point area gives no slices, so even at full transparency nothing is emitted or drawn.
    es.AddArea(4, AreaEffect::Smoke, {{50, 50}});
    FillField(es.scene.Puffs, &clsSmokeSetting::PuffTransparency, 255);
    Start();
    EXPECT_TRUE(smoke.Puffs(4).empty());
    Frames(10);
    for (int y = 0; y < Height; ++y) ASSERT_TRUE(RowIsBlack(y));
}

}  // namespace
}  // namespace tidepane

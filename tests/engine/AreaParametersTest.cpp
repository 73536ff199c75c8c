// The per-area parameter tables: own settings against standard ones, the shared flags and the
// clamping of values that a hand-edited profile may hold.

#include <gtest/gtest.h>

#include "engine/AreaParameters.h"
#include "effects/WaveFunction.h"

namespace tidepane {
namespace {

TEST(AreaParameters, OwnSettingsOrTheStandardOnes) {
    clsSettingsMotive motive;
    motive.m_PathPoints[0].Effect = "Bubble";
    motive.m_PathPoints[1].Effect = "Bubble";
    motive.m_PathPoints[2].Effect = "Ripple";
    motive.m_PathPoints[3].Effect = "Delete";
    clsBubbleSetting own = motive.m_StdSettingBubble;
    own.BubbleCount = 123;
    own.BubbleGravity = false;
    motive.m_PathesSettings[AreaKey(2)] = own;
    motive.m_StdSettingBubble.BubbleCount = 77;
    motive.m_StdSettingRipple.WaveFreq = 40;
    motive.m_StdSettingRipple.WavePhase = 5;
    motive.m_StdSettingDelete = {.DeleteSnow = true, .DeleteSmoke = true, .HideBubble = true};

    Scene scene;
    FillAreaParameters(scene, motive);

    EXPECT_EQ(scene.AreaEffects[0], "Bubble");
    EXPECT_EQ(scene.BubbleCount[0], 77);
    EXPECT_EQ(scene.BubbleCount[1], 123);
    EXPECT_EQ(scene.BubbleGravity[0], -1);
    EXPECT_EQ(scene.BubbleGravity[1], 0);
    EXPECT_FALSE(scene.StdBubbleForAll) << "area 2 has its own bubble settings";
    EXPECT_TRUE(scene.StdWaveForAll);
    EXPECT_EQ(scene.WaveFreq[2], 40);
    EXPECT_EQ(scene.WaveFrameStart[2], WaveCounterStart(40, 5));
    EXPECT_EQ(scene.WaveFrameStart[0], WaveCounterStart(40, 5)) << "shared waves use entry 0";
    EXPECT_TRUE(scene.DeleteSnow[3]);
    EXPECT_FALSE(scene.DeleteBubble[3]);
    EXPECT_TRUE(scene.HideBubble[3]);
    EXPECT_FALSE(scene.HideSnow[3]);
}

TEST(AreaParameters, OutOfRangeValuesAreClampedBeforeTheSceneIsBuilt) {
    struct Case {
        std::int16_t framerate;
        int expected;
    };
    for (const Case c : {Case{300, 255}, Case{0, 1}, Case{-5, 1}, Case{25, 25}}) {
        clsSettingsMotive motive;
        motive.m_Framerate = c.framerate;
        motive.m_PathPoints[0].Effect = "Ripple";
        motive.m_StdSettingRipple.WaveFreq = 0;  // would divide by zero
        motive.m_SnowCount = 32000;
        Scene scene;
        FillAreaParameters(scene, motive);
        EXPECT_EQ(scene.FrameRate, c.expected) << "stored rate " << c.framerate;
        EXPECT_GT(scene.WaveFreq[0], 0);
        EXPECT_EQ(scene.SnowCount, 5000);
    }
}

}  // namespace
}  // namespace tidepane

// The per-area parameter tables: own settings against standard ones, the shared flags and the
// clamping of values that a hand-edited profile may hold.

#include <gtest/gtest.h>

#include "engine/AreaParameters.h"
#include "effects/WaveFunction.h"

namespace tidepane {
namespace {

// Area 2's own settings are copied from the standard bubble settings before the standard count is
// set to 77. So a count of 123 against 77 tells which table an area reads, and area 1 keeping the
// standard gravity, which is true, shows it got the standard table.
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
    // Only three of the delete and hide flags are set, and the checks below also show that the
    // flags left out stay false in the scene.
    motive.m_StdSettingDelete = {.DeleteSnow = true, .DeleteSmoke = true, .HideBubble = true};

    Scene scene;
    FillAreaParameters(scene, motive);

    EXPECT_EQ(scene.AreaEffects[0], "Bubble");
    EXPECT_EQ(scene.Bubbles[0].BubbleCount, 77);
    EXPECT_EQ(scene.Bubbles[1].BubbleCount, 123);
    EXPECT_TRUE(scene.Bubbles[0].BubbleGravity);
    EXPECT_FALSE(scene.Bubbles[1].BubbleGravity);
    EXPECT_FALSE(scene.StdBubbleForAll) << "area 2 has its own bubble settings";
    EXPECT_TRUE(scene.StdWaveForAll);
    EXPECT_EQ(scene.Waves[2].WaveFreq, 40);
    EXPECT_EQ(scene.WaveFrameStart[2], WaveCounterStart(40, 5));
    EXPECT_EQ(scene.WaveFrameStart[0], WaveCounterStart(40, 5)) << "shared waves use entry 0";
    EXPECT_TRUE(scene.Barriers[3].DeleteSnow);
    EXPECT_FALSE(scene.Barriers[3].DeleteBubble);
    EXPECT_TRUE(scene.Barriers[3].HideBubble);
    EXPECT_FALSE(scene.Barriers[3].HideSnow);
}

// A motif without a valid stored frame rate runs at the editor's default value.
TEST(AreaParameters, OutOfRangeValuesAreClampedBeforeTheSceneIsBuilt) {
    struct Case {
        std::int16_t framerate;
        int expected;
    };
    // Stored rates above 100 come down to 100, zero and negative ones take the default 20, and 25
    // and 1 pass unchanged, so a rate of 1 is still accepted.
    for (const Case c : {Case{300, 100}, Case{0, 20}, Case{-5, 20}, Case{25, 25}, Case{1, 1}}) {
        clsSettingsMotive motive;
        motive.m_Framerate = c.framerate;
        motive.m_PathPoints[0].Effect = "Ripple";
        motive.m_StdSettingRipple.WaveFreq = 0;  // would divide by zero
        // The oversized snow count is cut to the 5000 checked below, and the zero wave frequency
        // only has to end up positive.
        motive.m_Snow.Count = 32000;
        Scene scene;
        FillAreaParameters(scene, motive);
        EXPECT_EQ(scene.FrameRate, c.expected) << "stored rate " << c.framerate;
        EXPECT_GT(scene.Waves[0].WaveFreq, 0);
        EXPECT_EQ(scene.Snow.Count, 5000);
    }
}

}  // namespace
}  // namespace tidepane

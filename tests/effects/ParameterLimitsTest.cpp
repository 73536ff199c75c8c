/*
 * Checks LimitSceneParameters and the limits the effects apply on their own. FillAll writes one
 * value into the frame rate and into every numeric parameter of every entry. After clamping,
 * ExpectClamped compares each field with its table's SceneRange. Further tests pin the actual
 * bounds and show that in-range values stay untouched. The last test runs all effects on an
 * unclamped scene of extreme values and checks that the list sizes and the wave counter follow the
 * same ranges.
 */
#include "effects/ParameterLimits.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "support/AllEffects.h"
#include "support/EffectScene.h"

namespace tidepane {
namespace {

using testing::AllEffects;
using testing::EffectScene;

// Every numeric parameter of every entry set to value; switches are left alone.
template <typename Record, std::size_t N>
void FillRecord(const std::array<SettingField<Record>, N>& parameters, int value, Record& record) {
    for (const auto& p : parameters) {
        // Switch fields are skipped, so they keep whatever the Scene default gave them.
        if (!p.IsSwitch()) SetFieldValue(p, value, record);
    }
}

void FillAll(Scene& scene, int value) {
    scene.FrameRate = value;
    FillRecord(kSnowParameters, value, scene.Snow);
    for (auto& entry : scene.Waves) FillRecord(kRippleParameters, value, entry);
    for (auto& entry : scene.Bubbles) FillRecord(kBubbleParameters, value, entry);
    for (auto& entry : scene.Puffs) FillRecord(kSmokeParameters, value, entry);
}

// Each clamped parameter of the record lies in the range either editor offers; the others kept
// value.
template <typename Record, std::size_t N>
void ExpectClamped(const std::array<SettingField<Record>, N>& parameters, const Record& record, int value) {
    for (const auto& p : parameters) {
        if (p.IsSwitch()) continue;
        // Parameters that are not clamped in the scene must come back unchanged.
        const int expected = p.IsClampedInScene() ? p.SceneRange().Clamp(value) : value;
        EXPECT_EQ(FieldValue(p, record), expected) << p.key << " from " << value;
    }
}

TEST(ParameterLimits, EveryParameterIsClampedIntoTheOfferedRange) {
    // Both ends of the 16-bit range, plus -1 and 0.
    for (const int value : {INT16_MIN, -1, 0, INT16_MAX}) {
        Scene scene;
        FillAll(scene, value);
        LimitSceneParameters(scene);
        ExpectClamped(kSnowParameters, scene.Snow, value);
        for (std::size_t i = 0; i < scene.Waves.size(); ++i) {
            ExpectClamped(kRippleParameters, scene.Waves[i], value);
            ExpectClamped(kBubbleParameters, scene.Bubbles[i], value);
            ExpectClamped(kSmokeParameters, scene.Puffs[i], value);
        }
    }
}

TEST(ParameterLimits, RangesAreTheEditorsOnesAndTheToolboxReachesTheScene) {
    Scene scene;
    FillAll(scene, INT16_MAX);
    // Entry 1's speeds are set below their cap of 18 after filling, so the clamp must leave them
    // alone while entry 0's INT16_MAX comes down to 18.
    scene.Bubbles[1].BubbleSpeed = 15;  // set in the toolbox, beyond the page's 9
    scene.Puffs[1].PuffSpeed = 18;      // set on the page, beyond the toolbox's 9
    LimitSceneParameters(scene);
    EXPECT_EQ(scene.FrameRate, 100);
    EXPECT_EQ(scene.Snow.Count, 5000);
    EXPECT_EQ(scene.Snow.Amount, 2000);
    EXPECT_EQ(scene.Waves[0].WaveCount, 32);
    EXPECT_EQ(scene.Waves[0].WaveFreq, 100);
    EXPECT_EQ(scene.Waves[0].WaveDirection, INT16_MAX) << "any direction is harmless";
    EXPECT_EQ(scene.Bubbles[0].BubbleCount, 500);
    EXPECT_EQ(scene.Bubbles[0].BubbleSpeed, 18);
    EXPECT_EQ(scene.Bubbles[1].BubbleSpeed, 15);
    EXPECT_EQ(scene.Puffs[0].PuffCount, 200);
    EXPECT_EQ(scene.Puffs[1].PuffSpeed, 18);
    // PuffType filled with INT16_MAX lands on 2.
    EXPECT_EQ(scene.Puffs[0].PuffType, 2);
}

TEST(ParameterLimits, ValuesInsideTheRangesStay) {
    Scene scene;
    // Everything is zeroed first, then single values are chosen inside their ranges, including a
    // negative direction.
    FillAll(scene, 0);
    scene.Snow.Count = 2500;
    scene.Waves[3].WaveFreq = 77;
    scene.Bubbles[4].BubbleDirection = -8;
    scene.Puffs[5].PuffType = 2;
    LimitSceneParameters(scene);
    EXPECT_EQ(scene.Snow.Count, 2500);
    EXPECT_EQ(scene.Waves[3].WaveFreq, 77);
    EXPECT_EQ(scene.Bubbles[4].BubbleDirection, -8);
    EXPECT_EQ(scene.Puffs[5].PuffType, 2);
}

// The effects read the scene through the same limits, so even a scene that was never clamped
// runs: no division by zero, no unbounded particle lists, no endless frame.
TEST(ParameterLimits, EffectsRunOnAnUnclampedSceneOfExtremeValues) {
    for (const int value : {INT16_MIN, -1, 0, INT16_MAX}) {
        for (const bool shared : {true, false}) {
            EffectScene es(64, 48);
            es.AddArea(1, AreaEffect::Ripple, EffectScene::Rectangle(2, 20, 60, 40));
            es.AddArea(2, AreaEffect::Snow, EffectScene::Rectangle(0, 42, 63, 46));
            es.AddArea(3, AreaEffect::Bubble, EffectScene::Rectangle(10, 30, 20, 35));
            es.AddArea(4, AreaEffect::Smoke, EffectScene::Rectangle(30, 30, 40, 35));
            es.AddArea(5, AreaEffect::Delete, EffectScene::Rectangle(0, 0, 63, 10));
            es.scene.Barriers[4] = {.DeleteSnow = true, .DeleteSmoke = true, .HideBubble = true};
            // Each value is run with the three ForAll flags both set and cleared.
            es.scene.StdWaveForAll = es.scene.StdBubbleForAll = es.scene.StdSmokeForAll = shared;
            FillAll(es.scene, value);
            // Build comes after FillAll and LimitSceneParameters is never called, so only the
            // effects' own limits stand between these values and the frames.
            es.Build();

            const PixelArray background(64, 48);
            PixelArray combine(64, 48);
            DefaultRandom rnd(3);
            AllEffects effects;
            effects.setup(es, background, rnd);
            for (int frame = 0; frame < 20; ++frame) effects.frame(combine, background, es.barriers, rnd);
            const std::string context = "value " + std::to_string(value) + (shared ? " shared" : " per area");
            // Gives what the scene range makes of value: an INT16_MAX bubble count gives 500, so
            // 501 bubbles are expected.
            const auto limited = [value](const auto& table, auto member) {
                return static_cast<std::size_t>(FieldOf(table, member).SceneRange().Clamp(value));
            };
            EXPECT_EQ(effects.snow.Flakes().size(), limited(kSnowParameters, &SnowSetting::Count) + 1) << context;
            // Settled flakes are capped by the clamped Amount, which is 2000 for INT16_MAX.
            EXPECT_LE(effects.snow.Settled().size(), limited(kSnowParameters, &SnowSetting::Amount)) << context;
            EXPECT_EQ(effects.bubbles.Bubbles(3).size(),
                      limited(kBubbleParameters, &clsBubbleSetting::BubbleCount) + 1) << context;
            EXPECT_EQ(effects.smoke.Puffs(4).size(), limited(kSmokeParameters, &clsSmokeSetting::PuffCount) + 1)
                << context;
            // The wave counter wraps within the clamped period.
            EXPECT_GE(es.scene.WaveFrame[0], 1) << context;
            EXPECT_LE(static_cast<std::size_t>(es.scene.WaveFrame[0]),
                      limited(kRippleParameters, &clsRippleSetting::WaveFreq)) << context;
        }
    }
}

}  // namespace
}  // namespace tidepane

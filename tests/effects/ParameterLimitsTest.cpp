#include "effects/ParameterLimits.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "support/AllEffects.h"
#include "support/EffectScene.h"

namespace tidepane {
namespace {

using testing::AllEffects;
using testing::EffectScene;

// Every parameter of the scene set to value.
void FillAll(Scene& scene, int value) {
    scene.FrameRate = value;
    for (int* field : {&scene.SnowCount, &scene.SnowSpeed, &scene.SnowTurbulence, &scene.SnowDirection,
                       &scene.SnowAmount, &scene.SnowTransparency}) {
        *field = value;
    }
    for (AreaTable<int>* table :
         {&scene.WaveCount, &scene.WaveAmp, &scene.WaveDirection, &scene.WaveFreq, &scene.WavePhase,
          &scene.WaveAsc, &scene.BubbleCount, &scene.BubbleSpeed, &scene.BubbleTurbulence,
          &scene.BubbleDirection, &scene.BubbleLifetime, &scene.BubbleTransparency, &scene.BubbleGravity,
          &scene.PuffCount, &scene.PuffSpeed, &scene.PuffDirection, &scene.PuffLifetime,
          &scene.PuffTransparency, &scene.PuffType, &scene.PuffGravity}) {
        table->fill(value);
    }
}

struct Field {
    const char* name;
    std::function<int(const Scene&)> read;
    ParameterRange range;
};

std::vector<Field> ClampedFields() {
    const auto at = [](const AreaTable<int> Scene::*table) {
        return [table](const Scene& s) { return (s.*table)[15]; };
    };
    return {
        {"FrameRate", [](const Scene& s) { return s.FrameRate; }, Limits::FrameRate},
        {"SnowCount", [](const Scene& s) { return s.SnowCount; }, Limits::SnowCount},
        {"SnowSpeed", [](const Scene& s) { return s.SnowSpeed; }, Limits::SnowSpeed},
        {"SnowTurbulence", [](const Scene& s) { return s.SnowTurbulence; }, Limits::SnowTurbulence},
        {"SnowDirection", [](const Scene& s) { return s.SnowDirection; }, Limits::SnowDirection},
        {"SnowAmount", [](const Scene& s) { return s.SnowAmount; }, Limits::SnowAmount},
        {"SnowTransparency", [](const Scene& s) { return s.SnowTransparency; }, Limits::SnowTransparency},
        {"WaveCount", at(&Scene::WaveCount), Limits::WaveCount},
        {"WaveFreq", at(&Scene::WaveFreq), Limits::WaveFreq},
        {"WaveAmp", at(&Scene::WaveAmp), Limits::WaveAmp},
        {"WavePhase", at(&Scene::WavePhase), Limits::WavePhase},
        {"WaveAsc", at(&Scene::WaveAsc), Limits::WaveAsc},
        {"BubbleCount", at(&Scene::BubbleCount), Limits::BubbleCount},
        {"BubbleSpeed", at(&Scene::BubbleSpeed), Limits::BubbleSpeed},
        {"BubbleTurbulence", at(&Scene::BubbleTurbulence), Limits::BubbleTurbulence},
        {"BubbleDirection", at(&Scene::BubbleDirection), Limits::BubbleDirection},
        {"BubbleLifetime", at(&Scene::BubbleLifetime), Limits::BubbleLifetime},
        {"BubbleTransparency", at(&Scene::BubbleTransparency), Limits::BubbleTransparency},
        {"PuffCount", at(&Scene::PuffCount), Limits::PuffCount},
        {"PuffSpeed", at(&Scene::PuffSpeed), Limits::PuffSpeed},
        {"PuffDirection", at(&Scene::PuffDirection), Limits::PuffDirection},
        {"PuffLifetime", at(&Scene::PuffLifetime), Limits::PuffLifetime},
        {"PuffTransparency", at(&Scene::PuffTransparency), Limits::PuffTransparency},
        {"PuffType", at(&Scene::PuffType), Limits::PuffType},
    };
}

TEST(ParameterLimits, EveryParameterIsClampedIntoTheOfferedRange) {
    for (const int value : {INT_MIN, -1, 0, INT_MAX}) {
        Scene scene;
        FillAll(scene, value);
        LimitSceneParameters(scene);
        for (const Field& field : ClampedFields()) {
            EXPECT_EQ(field.read(scene), field.range.Clamp(value)) << field.name << " from " << value;
        }
        // Direction and the switches have no harmful values and keep what was stored.
        EXPECT_EQ(scene.WaveDirection[15], value);
        EXPECT_EQ(scene.BubbleGravity[15], value);
    }
}

TEST(ParameterLimits, ValuesInsideTheRangesStay) {
    Scene scene;
    FillAll(scene, 0);
    scene.SnowCount = 2500;
    scene.WaveFreq[3] = 77;
    scene.BubbleDirection[4] = -8;
    scene.PuffType[5] = 2;
    LimitSceneParameters(scene);
    EXPECT_EQ(scene.SnowCount, 2500);
    EXPECT_EQ(scene.WaveFreq[3], 77);
    EXPECT_EQ(scene.BubbleDirection[4], -8);
    EXPECT_EQ(scene.PuffType[5], 2);
}

// The effects read the scene through the same limits, so even a scene that was never clamped
// runs: no division by zero, no unbounded particle lists, no endless frame.
TEST(ParameterLimits, EffectsRunOnAnUnclampedSceneOfExtremeValues) {
    for (const int value : {INT_MIN, -1, 0, INT_MAX}) {
        for (const bool shared : {true, false}) {
            EffectScene es(64, 48);
            es.AddArea(1, AreaEffect::Ripple, EffectScene::Rectangle(2, 20, 60, 40));
            es.AddArea(2, AreaEffect::Snow, EffectScene::Rectangle(0, 42, 63, 46));
            es.AddArea(3, AreaEffect::Bubble, EffectScene::Rectangle(10, 30, 20, 35));
            es.AddArea(4, AreaEffect::Smoke, EffectScene::Rectangle(30, 30, 40, 35));
            es.AddArea(5, AreaEffect::Delete, EffectScene::Rectangle(0, 0, 63, 10));
            es.scene.DeleteSnow[4] = es.scene.HideBubble[4] = es.scene.DeleteSmoke[4] = true;
            es.scene.StdWaveForAll = es.scene.StdBubbleForAll = es.scene.StdSmokeForAll = shared;
            FillAll(es.scene, value);
            es.Build();

            const PixelArray background(64, 48);
            PixelArray combine(64, 48);
            DefaultRandom rnd(3);
            AllEffects effects;
            effects.setup(es, background, rnd);
            for (int frame = 0; frame < 20; ++frame) effects.frame(combine, background, es.barriers, rnd);
            const std::string context = "value " + std::to_string(value) + (shared ? " shared" : " per area");
            EXPECT_EQ(effects.snow.Flakes().size(),
                      static_cast<std::size_t>(Limits::SnowCount.Clamp(value)) + 1) << context;
            EXPECT_LE(effects.snow.Settled().size(), static_cast<std::size_t>(Limits::SnowAmount.Clamp(value)))
                << context;
            EXPECT_EQ(effects.bubbles.Bubbles(3).size(),
                      static_cast<std::size_t>(Limits::BubbleCount.Clamp(value)) + 1) << context;
            EXPECT_EQ(effects.smoke.Puffs(4).size(),
                      static_cast<std::size_t>(Limits::PuffCount.Clamp(value)) + 1) << context;
            // The wave counter wraps within the clamped period.
            EXPECT_GE(es.scene.WaveFrame[0], 1) << context;
            EXPECT_LE(es.scene.WaveFrame[0], Limits::WaveFreq.Clamp(value)) << context;
        }
    }
}

}  // namespace
}  // namespace tidepane

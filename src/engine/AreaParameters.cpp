/*
 * Fills the scene's per-area parameter tables from a motif. Each area gets its effect name and
 * only the setting of that effect. An effect kind with no per-area settings in the motif puts its
 * standard setting in entry 0 and sets that kind's shared flag. The wave counters are started only
 * after LimitSceneParameters, so they read the values it leaves.
 */
#include "engine/AreaParameters.h"

#include <cstddef>

#include "effects/ParameterLimits.h"
#include "effects/WaveFunction.h"

namespace tidepane {

namespace {

void ClearEntry(Scene& s, std::size_t i) {
    s.Waves[i] = {};
    s.Bubbles[i] = {};
    s.Puffs[i] = {};
    s.Barriers[i] = {};
    s.WaveFrame[i] = s.WaveFrameStart[i] = 0;
    s.AreaEffects[i].clear();
}

}  // namespace

void FillAreaParameters(Scene& scene, const clsSettingsMotive& motive) {
    // Every entry is cleared first, so nothing from a previously loaded motif survives in an entry
    // this motif does not set.
    for (std::size_t i = 0; i < static_cast<std::size_t>(AreaTableSize); ++i) ClearEntry(scene, i);

    for (int path = 1; path <= kAreaCount; ++path) {
        const auto i = static_cast<std::size_t>(path - 1);
        const std::string& effect = motive.m_PathPoints[i].Effect;
        scene.AreaEffects[i] = effect;
        if (effect == AreaEffect::Ripple) scene.Waves[i] = motive.RippleSettingOf(path);
        if (effect == AreaEffect::Bubble) scene.Bubbles[i] = motive.BubbleSettingOf(path);
        if (effect == AreaEffect::Smoke) scene.Puffs[i] = motive.SmokeSettingOf(path);
        if (effect == AreaEffect::Delete) scene.Barriers[i] = motive.DeleteSettingOf(path);
    }

    scene.StdWaveForAll = motive.GetRippleSettingsCount() == 0;
    if (scene.StdWaveForAll) scene.Waves[0] = motive.m_StdSettingRipple;
    scene.StdBubbleForAll = motive.GetBubbleSettingsCount() == 0;
    if (scene.StdBubbleForAll) scene.Bubbles[0] = motive.m_StdSettingBubble;
    scene.StdSmokeForAll = motive.GetSmokeSettingsCount() == 0;
    if (scene.StdSmokeForAll) scene.Puffs[0] = motive.m_StdSettingSmoke;
    scene.StdDeleteForAll = motive.GetDeleteSettingsCount() == 0;
    if (scene.StdDeleteForAll) scene.Barriers[0] = motive.m_StdSettingDelete;

    scene.FrameRate = motive.m_Framerate;
    scene.Snow = motive.m_Snow;

    LimitSceneParameters(scene);

    // Wave counters start at the phase of the wave the area uses.
    for (std::size_t i = 0; i < static_cast<std::size_t>(AreaTableSize); ++i) {
        // Entry 0 also starts its counter whenever the shared wave is used, even when area 1 is
        // not a ripple, since shared mode reads its parameters and counter from index 0.
        const bool usesWave = scene.AreaEffects[i] == AreaEffect::Ripple || (i == 0 && scene.StdWaveForAll);
        if (!usesWave) continue;
        scene.WaveFrameStart[i] = WaveCounterStart(scene.Waves[i].WaveFreq, scene.Waves[i].WavePhase);
        scene.WaveFrame[i] = scene.WaveFrameStart[i];
    }
}

}  // namespace tidepane

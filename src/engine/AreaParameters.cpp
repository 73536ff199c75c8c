#include "engine/AreaParameters.h"

#include <cstddef>

#include "effects/ParameterLimits.h"
#include "effects/WaveFunction.h"

namespace tidepane {

namespace {

// Stored switches become the scene's integers as the effects read them: -1 on, 0 off.
int GravityOf(bool on) { return on ? -1 : 0; }

void CopyRipple(Scene& s, std::size_t i, const clsRippleSetting& r) {
    s.WaveCount[i] = r.WaveCount;
    s.WaveAmp[i] = r.WaveAmp;
    s.WaveDirection[i] = r.WaveDirection;
    s.WaveFreq[i] = r.WaveFreq;
    s.WavePhase[i] = r.WavePhase;
    s.WaveAsc[i] = r.WaveAsc;
}

void CopyBubble(Scene& s, std::size_t i, const clsBubbleSetting& b) {
    s.BubbleCount[i] = b.BubbleCount;
    s.BubbleSpeed[i] = b.BubbleSpeed;
    s.BubbleTurbulence[i] = b.BubbleTurbulence;
    s.BubbleDirection[i] = b.BubbleDirection;
    s.BubbleLifetime[i] = b.BubbleLifetime;
    s.BubbleTransparency[i] = b.BubbleTransparency;
    s.BubbleGravity[i] = GravityOf(b.BubbleGravity);
}

void CopySmoke(Scene& s, std::size_t i, const clsSmokeSetting& p) {
    s.PuffCount[i] = p.PuffCount;
    s.PuffSpeed[i] = p.PuffSpeed;
    s.PuffDirection[i] = p.PuffDirection;
    s.PuffLifetime[i] = p.PuffLifetime;
    s.PuffTransparency[i] = p.PuffTransparency;
    s.PuffType[i] = p.PuffType;
    s.PuffGravity[i] = GravityOf(p.PuffGravity);
}

void CopyDelete(Scene& s, std::size_t i, const clsDeleteSetting& d) {
    s.DeleteBubble[i] = d.DeleteBubble;
    s.DeleteSnow[i] = d.DeleteSnow;
    s.DeleteSmoke[i] = d.DeleteSmoke;
    s.HideBubble[i] = d.HideBubble;
    s.HideSnow[i] = d.HideSnow;
    s.HideSmoke[i] = d.HideSmoke;
}

void ClearEntry(Scene& s, std::size_t i) {
    CopyRipple(s, i, {});
    CopyBubble(s, i, {});
    CopySmoke(s, i, {});
    CopyDelete(s, i, {});
    s.WaveFrame[i] = s.WaveFrameStart[i] = 0;
    s.AreaEffects[i].clear();
}

}  // namespace

void FillAreaParameters(Scene& scene, const clsSettingsMotive& motive) {
    for (std::size_t i = 0; i < static_cast<std::size_t>(AreaTableSize); ++i) ClearEntry(scene, i);

    for (int path = 1; path <= kPathCount; ++path) {
        const auto i = static_cast<std::size_t>(path - 1);
        const std::string& effect = motive.m_PathPoints[i].Effect;
        scene.AreaEffects[i] = effect;
        if (effect == AreaEffect::Ripple) CopyRipple(scene, i, motive.RippleSettingOf(path));
        if (effect == AreaEffect::Bubble) CopyBubble(scene, i, motive.BubbleSettingOf(path));
        if (effect == AreaEffect::Smoke) CopySmoke(scene, i, motive.SmokeSettingOf(path));
        if (effect == AreaEffect::Delete) CopyDelete(scene, i, motive.DeleteSettingOf(path));
    }

    scene.StdWaveForAll = motive.GetRippleSettingsCount() == 0;
    if (scene.StdWaveForAll) CopyRipple(scene, 0, motive.m_StdSettingRipple);
    scene.StdBubbleForAll = motive.GetBubbleSettingsCount() == 0;
    if (scene.StdBubbleForAll) CopyBubble(scene, 0, motive.m_StdSettingBubble);
    scene.StdSmokeForAll = motive.GetSmokeSettingsCount() == 0;
    if (scene.StdSmokeForAll) CopySmoke(scene, 0, motive.m_StdSettingSmoke);
    scene.StdDeleteForAll = motive.GetDeleteSettingsCount() == 0;
    if (scene.StdDeleteForAll) CopyDelete(scene, 0, motive.m_StdSettingDelete);

    // Kept as a plain integer first: a stored rate beyond 255 is clamped, not wrapped.
    scene.FrameRate = motive.m_Framerate;
    scene.SnowCount = motive.m_SnowCount;
    scene.SnowTurbulence = motive.m_SnowTurbulence;
    scene.SnowDirection = motive.m_SnowDirection;
    scene.SnowSpeed = motive.m_SnowSpeed;
    scene.SnowTransparency = motive.m_SnowTransparency;
    scene.SnowAmount = motive.m_SnowAmount;

    LimitSceneParameters(scene);

    // Wave counters start at the phase of the wave the area uses.
    for (std::size_t i = 0; i < static_cast<std::size_t>(AreaTableSize); ++i) {
        const bool usesWave = scene.AreaEffects[i] == AreaEffect::Ripple || (i == 0 && scene.StdWaveForAll);
        if (!usesWave) continue;
        scene.WaveFrameStart[i] = WaveCounterStart(scene.WaveFreq[i], scene.WavePhase[i]);
        scene.WaveFrame[i] = scene.WaveFrameStart[i];
    }
}

}  // namespace tidepane

#include "effects/ParameterLimits.h"

#include <cstddef>

namespace tidepane {

namespace {
std::size_t At(int index) { return static_cast<std::size_t>(std::clamp(index, 0, AreaTableSize - 1)); }
}  // namespace

WaveParameters LimitedWave(const Scene& scene, int index) {
    const std::size_t i = At(index);
    return {Limits::WaveCount.Clamp(scene.WaveCount[i]), Limits::WaveFreq.Clamp(scene.WaveFreq[i]),
            Limits::WaveAmp.Clamp(scene.WaveAmp[i]),     Limits::WavePhase.Clamp(scene.WavePhase[i]),
            Limits::WaveAsc.Clamp(scene.WaveAsc[i]),     scene.WaveDirection[i]};
}

SnowParameters LimitedSnow(const Scene& scene) {
    return {Limits::SnowCount.Clamp(scene.SnowCount),
            Limits::SnowSpeed.Clamp(scene.SnowSpeed),
            Limits::SnowTurbulence.Clamp(scene.SnowTurbulence),
            Limits::SnowDirection.Clamp(scene.SnowDirection),
            Limits::SnowAmount.Clamp(scene.SnowAmount),
            Limits::SnowTransparency.Clamp(scene.SnowTransparency)};
}

BubbleParameters LimitedBubble(const Scene& scene, int index) {
    const std::size_t i = At(index);
    return {Limits::BubbleCount.Clamp(scene.BubbleCount[i]),
            Limits::BubbleSpeed.Clamp(scene.BubbleSpeed[i]),
            Limits::BubbleTurbulence.Clamp(scene.BubbleTurbulence[i]),
            Limits::BubbleDirection.Clamp(scene.BubbleDirection[i]),
            Limits::BubbleLifetime.Clamp(scene.BubbleLifetime[i]),
            Limits::BubbleTransparency.Clamp(scene.BubbleTransparency[i]),
            scene.BubbleGravity[i]};
}

PuffParameters LimitedPuff(const Scene& scene, int index) {
    const std::size_t i = At(index);
    return {Limits::PuffCount.Clamp(scene.PuffCount[i]),
            Limits::PuffSpeed.Clamp(scene.PuffSpeed[i]),
            Limits::PuffDirection.Clamp(scene.PuffDirection[i]),
            Limits::PuffLifetime.Clamp(scene.PuffLifetime[i]),
            Limits::PuffTransparency.Clamp(scene.PuffTransparency[i]),
            Limits::PuffType.Clamp(scene.PuffType[i]),
            scene.PuffGravity[i]};
}

void LimitSceneParameters(Scene& scene) {
    scene.FrameRate = Limits::FrameRate.Clamp(scene.FrameRate);

    const SnowParameters snow = LimitedSnow(scene);
    scene.SnowCount = snow.Count;
    scene.SnowSpeed = snow.Speed;
    scene.SnowTurbulence = snow.Turbulence;
    scene.SnowDirection = snow.Direction;
    scene.SnowAmount = snow.Amount;
    scene.SnowTransparency = snow.Transparency;

    for (int index = 0; index < AreaTableSize; ++index) {
        const std::size_t i = At(index);

        const WaveParameters wave = LimitedWave(scene, index);
        scene.WaveCount[i] = wave.Count;
        scene.WaveFreq[i] = wave.Freq;
        scene.WaveAmp[i] = wave.Amp;
        scene.WavePhase[i] = wave.Phase;
        scene.WaveAsc[i] = wave.Asc;

        const BubbleParameters bubble = LimitedBubble(scene, index);
        scene.BubbleCount[i] = bubble.Count;
        scene.BubbleSpeed[i] = bubble.Speed;
        scene.BubbleTurbulence[i] = bubble.Turbulence;
        scene.BubbleDirection[i] = bubble.Direction;
        scene.BubbleLifetime[i] = bubble.Lifetime;
        scene.BubbleTransparency[i] = bubble.Transparency;

        const PuffParameters puff = LimitedPuff(scene, index);
        scene.PuffCount[i] = puff.Count;
        scene.PuffSpeed[i] = puff.Speed;
        scene.PuffDirection[i] = puff.Direction;
        scene.PuffLifetime[i] = puff.Lifetime;
        scene.PuffTransparency[i] = puff.Transparency;
        scene.PuffType[i] = puff.Type;
    }
}

}  // namespace tidepane

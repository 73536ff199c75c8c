#pragma once
// Before a scene is built every effect parameter is clamped into the range the editors offer,
// and the effects read their parameters through the same clamps each frame, so no value from a
// hand-edited profile or a live change can divide by zero, allocate without bound or hang a
// frame. The ranges are the parameter tables' (settings/motif/EffectParameters.h).

#include "effects/Scene.h"
#include "settings/motif/EffectParameters.h"

namespace tidepane {

// The most particles an area or the motif can ask for: the top of the clamped counts, plus the
// one extra particle every count stands for (Count is the number of particles minus one).
constexpr int MaxParticles(const ParameterRange& countRange) { return countRange.Max + 1; }
inline constexpr int kMaxFlakes = MaxParticles(FieldOf(kSnowParameters, &SnowSetting::Count).SceneRange());
inline constexpr int kMaxSettledFlakes = FieldOf(kSnowParameters, &SnowSetting::Amount).SceneRange().Max + 1;
inline constexpr int kMaxBubbles =
    MaxParticles(FieldOf(kBubbleParameters, &clsBubbleSetting::BubbleCount).SceneRange());
inline constexpr int kMaxPuffs = MaxParticles(FieldOf(kSmokeParameters, &clsSmokeSetting::PuffCount).SceneRange());

// The scene's entries at index (0 ... 15), clamped into the offered ranges.
clsRippleSetting LimitedWave(const Scene& scene, int index);
SnowSetting LimitedSnow(const Scene& scene);
clsBubbleSetting LimitedBubble(const Scene& scene, int index);
clsSmokeSetting LimitedPuff(const Scene& scene, int index);

// Clamps every effect parameter of the scene (all sixteen entries of every table, the snow
// values and the frame rate) into its range, in place.
void LimitSceneParameters(Scene& scene);

}  // namespace tidepane

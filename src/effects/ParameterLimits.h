#pragma once
// The ranges the effect pages offer for every effect parameter. Before a scene is built every
// parameter is clamped into them, and the effects read their parameters through the same
// clamps each frame, so no value from a hand-edited profile or a live change can divide by
// zero, allocate without bound or hang a frame.

#include <algorithm>

#include "effects/Scene.h"

namespace tidepane {

struct ParameterRange {
    int Min;
    int Max;

    constexpr int Clamp(int value) const { return std::clamp(value, Min, Max); }
};

namespace Limits {
inline constexpr ParameterRange FrameRate{1, 255};

inline constexpr ParameterRange WaveCount{0, 32};
inline constexpr ParameterRange WaveFreq{2, 100};
inline constexpr ParameterRange WaveAmp{1, 10};
inline constexpr ParameterRange WavePhase{0, 10};
inline constexpr ParameterRange WaveAsc{1, 100};

inline constexpr ParameterRange SnowCount{10, 5000};
inline constexpr ParameterRange SnowSpeed{2, 6};
inline constexpr ParameterRange SnowTurbulence{0, 9};
inline constexpr ParameterRange SnowDirection{-2, 2};
inline constexpr ParameterRange SnowAmount{100, 2000};
inline constexpr ParameterRange SnowTransparency{25, 255};

inline constexpr ParameterRange BubbleCount{5, 500};
inline constexpr ParameterRange BubbleSpeed{1, 9};
inline constexpr ParameterRange BubbleTurbulence{0, 9};
inline constexpr ParameterRange BubbleDirection{-8, 8};
inline constexpr ParameterRange BubbleLifetime{1, 150};
inline constexpr ParameterRange BubbleTransparency{25, 255};

inline constexpr ParameterRange PuffCount{5, 200};
inline constexpr ParameterRange PuffSpeed{1, 18};
inline constexpr ParameterRange PuffDirection{-8, 8};
inline constexpr ParameterRange PuffLifetime{1, 150};
inline constexpr ParameterRange PuffTransparency{25, 255};
inline constexpr ParameterRange PuffType{0, 2};
}  // namespace Limits

// The parameters of one wave. Direction is not clamped: 1 starts the wave at the top, 0 at
// the bottom, and any other value is a still wave, none of which can do harm.
struct WaveParameters {
    int Count = 6;
    int Freq = 30;
    int Amp = 2;
    int Phase = 0;
    int Asc = 1;
    int Direction = 0;
};

// The motif-wide snow values; Count is the number of falling flakes minus one.
struct SnowParameters {
    int Count = 1000;
    int Speed = 2;
    int Turbulence = 4;
    int Direction = 0;
    int Amount = 500;
    int Transparency = 192;
};

// The parameters of one bubble area; Count is the number of bubbles minus one.
struct BubbleParameters {
    int Count = 50;
    int Speed = 2;
    int Turbulence = 0;
    int Direction = 0;
    int Lifetime = 20;
    int Transparency = 192;
    int Gravity = -1;
};

// The parameters of one smoke area; Count is the number of puffs minus one.
struct PuffParameters {
    int Count = 10;
    int Speed = 4;
    int Direction = 0;
    int Lifetime = 20;
    int Transparency = 192;
    int Type = 0;
    int Gravity = -1;
};

// The scene's entries at index (0 ... 15), clamped into the offered ranges.
WaveParameters LimitedWave(const Scene& scene, int index);
SnowParameters LimitedSnow(const Scene& scene);
BubbleParameters LimitedBubble(const Scene& scene, int index);
PuffParameters LimitedPuff(const Scene& scene, int index);

// Clamps every effect parameter of the scene (all sixteen entries of every table, the snow
// values and the frame rate) into its range, in place.
void LimitSceneParameters(Scene& scene);

}  // namespace tidepane

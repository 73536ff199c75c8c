#include "effects/ParameterLimits.h"

#include <array>
#include <climits>
#include <cstddef>

namespace tidepane {

namespace {

// One parameter: where the scene keeps it (a motif-wide value or a per-area table), where the
// parameter struct of its effect holds it, and the range it is clamped into.
template <typename Stored, typename Parameters>
struct ClampedParameter {
    Stored Scene::*stored;
    int Parameters::*parameter;
    ParameterRange range;
};

template <typename Parameters>
using AreaParameter = ClampedParameter<AreaTable<int>, Parameters>;

// Directions and the gravity switches have no harmful values and keep what was stored.
constexpr ParameterRange AnyValue{INT_MIN, INT_MAX};

constexpr std::array<ClampedParameter<int, SnowParameters>, 6> kSnowParameters{{
    {&Scene::SnowCount, &SnowParameters::Count, Limits::SnowCount},
    {&Scene::SnowSpeed, &SnowParameters::Speed, Limits::SnowSpeed},
    {&Scene::SnowTurbulence, &SnowParameters::Turbulence, Limits::SnowTurbulence},
    {&Scene::SnowDirection, &SnowParameters::Direction, Limits::SnowDirection},
    {&Scene::SnowAmount, &SnowParameters::Amount, Limits::SnowAmount},
    {&Scene::SnowTransparency, &SnowParameters::Transparency, Limits::SnowTransparency},
}};

constexpr std::array<AreaParameter<WaveParameters>, 6> kWaveParameters{{
    {&Scene::WaveCount, &WaveParameters::Count, Limits::WaveCount},
    {&Scene::WaveFreq, &WaveParameters::Freq, Limits::WaveFreq},
    {&Scene::WaveAmp, &WaveParameters::Amp, Limits::WaveAmp},
    {&Scene::WavePhase, &WaveParameters::Phase, Limits::WavePhase},
    {&Scene::WaveAsc, &WaveParameters::Asc, Limits::WaveAsc},
    {&Scene::WaveDirection, &WaveParameters::Direction, AnyValue},
}};

constexpr std::array<AreaParameter<BubbleParameters>, 7> kBubbleParameters{{
    {&Scene::BubbleCount, &BubbleParameters::Count, Limits::BubbleCount},
    {&Scene::BubbleSpeed, &BubbleParameters::Speed, Limits::BubbleSpeed},
    {&Scene::BubbleTurbulence, &BubbleParameters::Turbulence, Limits::BubbleTurbulence},
    {&Scene::BubbleDirection, &BubbleParameters::Direction, Limits::BubbleDirection},
    {&Scene::BubbleLifetime, &BubbleParameters::Lifetime, Limits::BubbleLifetime},
    {&Scene::BubbleTransparency, &BubbleParameters::Transparency, Limits::BubbleTransparency},
    {&Scene::BubbleGravity, &BubbleParameters::Gravity, AnyValue},
}};

constexpr std::array<AreaParameter<PuffParameters>, 7> kPuffParameters{{
    {&Scene::PuffCount, &PuffParameters::Count, Limits::PuffCount},
    {&Scene::PuffSpeed, &PuffParameters::Speed, Limits::PuffSpeed},
    {&Scene::PuffDirection, &PuffParameters::Direction, Limits::PuffDirection},
    {&Scene::PuffLifetime, &PuffParameters::Lifetime, Limits::PuffLifetime},
    {&Scene::PuffTransparency, &PuffParameters::Transparency, Limits::PuffTransparency},
    {&Scene::PuffType, &PuffParameters::Type, Limits::PuffType},
    {&Scene::PuffGravity, &PuffParameters::Gravity, AnyValue},
}};

std::size_t At(int index) { return static_cast<std::size_t>(std::clamp(index, 0, AreaTableSize - 1)); }

// The entries at index i of the parameters' tables, clamped.
template <typename Parameters, std::size_t N>
Parameters LimitedAt(const Scene& scene, std::size_t i, const std::array<AreaParameter<Parameters>, N>& list) {
    Parameters limited;
    for (const auto& p : list) limited.*p.parameter = p.range.Clamp((scene.*p.stored)[i]);
    return limited;
}

// Clamps every entry of the parameters' tables in place.
template <typename Parameters, std::size_t N>
void LimitTables(Scene& scene, const std::array<AreaParameter<Parameters>, N>& list) {
    for (const auto& p : list) {
        for (int& value : scene.*p.stored) value = p.range.Clamp(value);
    }
}

}  // namespace

WaveParameters LimitedWave(const Scene& scene, int index) { return LimitedAt(scene, At(index), kWaveParameters); }

SnowParameters LimitedSnow(const Scene& scene) {
    SnowParameters limited;
    for (const auto& p : kSnowParameters) limited.*p.parameter = p.range.Clamp(scene.*p.stored);
    return limited;
}

BubbleParameters LimitedBubble(const Scene& scene, int index) {
    return LimitedAt(scene, At(index), kBubbleParameters);
}

PuffParameters LimitedPuff(const Scene& scene, int index) { return LimitedAt(scene, At(index), kPuffParameters); }

void LimitSceneParameters(Scene& scene) {
    scene.FrameRate = Limits::FrameRate.Clamp(scene.FrameRate);
    for (const auto& p : kSnowParameters) scene.*p.stored = p.range.Clamp(scene.*p.stored);
    LimitTables(scene, kWaveParameters);
    LimitTables(scene, kBubbleParameters);
    LimitTables(scene, kPuffParameters);
}

}  // namespace tidepane

#pragma once
// What the bubble and the smoke effect share: each emitting area keeps its slices and its
// particles, a particle is born at a random point of a random slice, and positions kept in
// floating point are rounded to a pixel for the barrier test and the sprite.

#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "effects/Random.h"
#include "effects/Scene.h"
#include "effects/Slices.h"

namespace tidepane {

// The particles of one emitting area. Rebuilt is a spare list with the same capacity: when the
// particle count changes while running, the new particles are made there and take over after
// the frame, so nothing is allocated on the frame path.
template <typename Particle>
struct ParticleEmitter {
    int Area = 0;  // area number, 1 ... 15
    std::vector<clsSlice> Slices;
    std::vector<Particle> Particles;
    std::vector<Particle> Rebuilt;
};

// One emitter for every area of slices that has at least one slice, in area order, each with
// room for capacity particles in both lists. An area without slices emits nothing.
template <typename Particle>
std::vector<ParticleEmitter<Particle>> MakeEmitters(const AreaSlices& slices, std::size_t capacity) {
    std::vector<ParticleEmitter<Particle>> emitters;
    for (const auto& [area, list] : slices) {
        if (area < 1 || area > kAreaCount || list.GetSlices().empty()) continue;
        ParticleEmitter<Particle>& emitter = emitters.emplace_back();
        emitter.Area = area;
        emitter.Slices = list.GetSlices();
        emitter.Particles.reserve(capacity);
        emitter.Rebuilt.reserve(capacity);
    }
    return emitters;
}

// The particles of the emitter of area number area (1 ... 15); empty for an area that emits none.
template <typename Particle>
std::span<const Particle> ParticlesOf(const std::vector<ParticleEmitter<Particle>>& emitters, int area) {
    for (const ParticleEmitter<Particle>& emitter : emitters) {
        if (emitter.Area == area) return emitter.Particles;
    }
    return {};
}

// One frame of an emitter: move(particle) for each particle. When the emitter does not hold
// count particles (changed while running), create(list) fills the spare list first, and that
// set takes over from the next frame on.
template <typename Particle, typename Create, typename Move>
void AdvanceEmitter(ParticleEmitter<Particle>& emitter, std::size_t count, Create&& create, Move&& move) {
    const bool recount = emitter.Particles.size() != count;
    if (recount) create(emitter.Rebuilt);
    for (Particle& particle : emitter.Particles) move(particle);
    if (recount) std::swap(emitter.Particles, emitter.Rebuilt);
}

struct BirthPoint {
    double X = 0.0;
    double Y = 0.0;
};

// The sprite's top-left position for a particle born in one of slices (which must not be
// empty): a random slice, a random column of it, the sprite centred on that point.
BirthPoint RandomBirthPoint(std::span<const clsSlice> slices, int areasLeft, int areasTop,
                            double halfWidth, double halfHeight, Random& rnd);

}  // namespace tidepane

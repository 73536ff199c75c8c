#pragma once
// What the bubble and the smoke effect share: each emitting area keeps its slices and its
// particles, a particle is born at a random point of a random slice, and positions kept in
// floating point are rounded to a pixel for the barrier test and the sprite.

#include <cstdint>
#include <span>
#include <vector>

#include "effects/Random.h"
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

struct BirthPoint {
    double X = 0.0;
    double Y = 0.0;
};

// The sprite's top-left position for a particle born in one of slices (which must not be
// empty): a random slice, a random column of it, the sprite centred on that point.
BirthPoint RandomBirthPoint(std::span<const clsSlice> slices, int areasLeft, int areasTop,
                            double halfWidth, double halfHeight, Random& rnd);

// Rounds to the nearest whole pixel (a half to the even neighbour), kept within a range that
// every pixel computation can take.
int RoundedPixel(double value);

}  // namespace tidepane

#include "effects/Random.h"

#include <chrono>

namespace tidepane {

namespace {
std::uint64_t ClockSeed() {
    return static_cast<std::uint64_t>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count());
}
}  // namespace

DefaultRandom::DefaultRandom() : engine_(ClockSeed()), fromClock_(true) {}

DefaultRandom::DefaultRandom(std::uint64_t seed) : engine_(seed), fromClock_(false) {}

double DefaultRandom::Rnd() {
    // The top 53 bits scaled by 2^-53: every double in [0, 1) on that grid, never 1.
    return static_cast<double>(engine_() >> 11U) * 0x1.0p-53;
}

void DefaultRandom::Randomize() {
    if (fromClock_) engine_.seed(ClockSeed());
}

}  // namespace tidepane

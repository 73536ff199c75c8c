#pragma once
// The effects draw every random number from this port, so a test or a snapshot can fix the
// sequence. Production uses a clock-seeded DefaultRandom.

#include <cstdint>
#include <random>

namespace tidepane {

class Random {
public:
    virtual ~Random() = default;
    // A uniform number in [0, 1).
    virtual double Rnd() = 0;
    // Reseeds from the clock where the effects ask for a fresh seed; a generator made with a
    // fixed seed keeps its sequence, so runs repeat.
    virtual void Randomize() = 0;
};

class DefaultRandom final : public Random {
public:
    // Seeded from the clock; Randomize() reseeds from the clock.
    DefaultRandom();
    // Seeded with seed; Randomize() changes nothing.
    explicit DefaultRandom(std::uint64_t seed);

    double Rnd() override;
    void Randomize() override;

private:
    std::mt19937_64 engine_;
    bool fromClock_;
};

}  // namespace tidepane

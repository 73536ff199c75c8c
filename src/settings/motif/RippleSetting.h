#pragma once
// Wave settings of one area, or the motif's standard wave settings.

#include <cstdint>

namespace tidepane {

struct clsRippleSetting {
    std::int16_t WaveFreq = 0;
    std::int16_t WavePhase = 0;
    std::int16_t WaveDirection = 0;
    std::int16_t WaveCount = 0;
    std::int16_t WaveAmp = 0;
    std::int16_t WaveAsc = 0;

    bool IsEmpty() const {
        return WaveFreq == 0 && WavePhase == 0 && WaveDirection == 0 && WaveCount == 0 &&
               WaveAmp == 0 && WaveAsc == 0;
    }
    void Reset() {}
    bool operator==(const clsRippleSetting&) const = default;
};

}  // namespace tidepane

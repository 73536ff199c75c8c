#pragma once
// The six snow values of a motif; every snow area of the motif shares them.

#include <cstdint>

namespace tidepane {

struct SnowSetting {
    std::int16_t Direction = 0;
    std::int16_t Count = 1000;
    std::int16_t Speed = 2;
    std::int16_t Turbulence = 4;
    std::int16_t Transparency = 192;
    std::int16_t Amount = 500;
    bool operator==(const SnowSetting&) const = default;
};

}  // namespace tidepane

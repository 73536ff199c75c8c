#pragma once
// The six snow values of a motif; every snow area of the motif shares them. A new motif
// starts with DefaultValues(kSnowParameters).

#include <cstdint>

namespace tidepane {

struct SnowSetting {
    std::int16_t Direction = 0;
    std::int16_t Count = 0;
    std::int16_t Speed = 0;
    std::int16_t Turbulence = 0;
    std::int16_t Transparency = 0;
    std::int16_t Amount = 0;
    bool operator==(const SnowSetting&) const = default;
};

}  // namespace tidepane

#pragma once
// Bounding box of one area in display pixels.

#include <cstdint>

namespace tidepane {

struct cPathSize {
    std::int16_t X = 0;
    std::int16_t Y = 0;
    std::int16_t W = 0;
    std::int16_t H = 0;
    bool operator==(const cPathSize&) const = default;
};

}  // namespace tidepane

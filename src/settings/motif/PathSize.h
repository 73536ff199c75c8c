#pragma once
// Bounding box of one area in display pixels. 32-bit, so an area reaching beyond a wide
// canvas keeps its true size.

#include <cstdint>

namespace tidepane {

struct cPathSize {
    std::int32_t X = 0;
    std::int32_t Y = 0;
    std::int32_t W = 0;
    std::int32_t H = 0;
    bool operator==(const cPathSize&) const = default;
};

}  // namespace tidepane

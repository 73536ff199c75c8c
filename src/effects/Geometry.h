#pragma once
// Area geometry in display pixels as scene setup builds it from the motif's point strings.

#include <cstdint>
#include <vector>

namespace tidepane {

// One area point.
struct cPathPoint {
    std::int32_t X = 0;
    std::int32_t Y = 0;
};

// The bounding box of one area: smallest x and y of its points, largest minus smallest.
struct cPathSize {
    std::int32_t X = 0;
    std::int32_t Y = 0;
    std::int32_t W = 0;
    std::int32_t H = 0;
};

using PathPoints = std::vector<cPathPoint>;

}  // namespace tidepane

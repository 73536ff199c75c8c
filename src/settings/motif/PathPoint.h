#pragma once
// One point of an area in display pixels, as the scene setup maps it from a point string.

#include <cstdint>

namespace tidepane {

struct cPathPoint {
    std::int32_t X = 0;
    std::int32_t Y = 0;
    bool operator==(const cPathPoint&) const = default;
};

}  // namespace tidepane

#pragma once
// The one formula of the blend table, shared by the render library and the program's sprite
// blender so both give the same bytes: (k x (1/255)) x s in double precision, truncated.
// Where k x s is a multiple of 255 the product can fall just below the whole number, so
// (33, 255) gives 32 and (33, 85) gives 10.

#include <cstdint>

namespace tidepane {

inline constexpr std::int32_t BlendEntry(int intensity, int source) {
    return static_cast<std::int32_t>((intensity * (1.0 / 255)) * source);
}

}  // namespace tidepane

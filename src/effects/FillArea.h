#pragma once
// Turns an area polygon into pixels: the filled polygon (even-odd rule) and its 1-pixel
// outline, both in one colour, clipped to the array.

#include <cstdint>

#include "effects/Geometry.h"
#include "effects/PixelArray.h"

namespace tidepane {

// Fills the closed polygon through points, in list order, into pixels and draws its outline
// in the same colour. A pixel (x, y) of the interior is filled when the point (x, y) lies
// inside by the even-odd rule, counting left and top edges in and right and bottom edges out;
// the outline then adds every pixel that a line between two successive points (and from the
// last point back to the first) passes through. Fewer than two points draw nothing.
// Coordinates may lie anywhere, also far outside the array; only pixels inside are written.
void FillArea(PixelArray& pixels, const PathPoints& points, std::uint32_t colour);

}  // namespace tidepane

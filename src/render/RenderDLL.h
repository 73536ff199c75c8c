#pragma once
// Exported functions of libTidepaneRender, the companion library with the per-pixel loops. The
// program binds it by name at its first pixel call (RenderLibrary) and draws its sprites with
// AddBrightness; other programs that draw Tidepane's effects use the same functions.
// Buffers are PixelArray layout (blue, green, red, unused; rows top-down; 4 x width bytes a
// row), passed as the address of their first byte; coordinates are 0-based. Arguments named
// 16-bit are read as the signed low 16 bits of the value. Every function returns 1 except
// RenderPrepare, and trusts the caller's sizes and coordinates.

#include <cstdint>

#define TIDEPANE_RENDER_EXPORT __attribute__((visibility("default")))

namespace tidepane {

extern "C" {

// Adds a grey sprite: for each of rows rows and srcWidth columns, m = BlendTable(k, blue byte
// of the source pixel) is added to blue, green and red of destination pixel (x + c, y + r),
// each stopping at 255. k is read within 0 ... 255.
TIDEPANE_RENDER_EXPORT std::int32_t DrawDibPixFaster(std::uint8_t* dest, const std::uint8_t* src,
                                                     std::int32_t destWidth, std::int32_t srcWidth,
                                                     std::int32_t rows, std::int32_t x16,
                                                     std::int32_t y16, std::int32_t k);

// Adds prepared brightness: for each of rows rows and columns columns, byte m of brightness
// (its rows brightnessStride bytes apart) is added to blue, green and red of destination pixel
// (x + c, y + r), each stopping at 255; the fourth byte stays. Coordinates are full 32-bit.
TIDEPANE_RENDER_EXPORT std::int32_t AddBrightness(std::uint8_t* dest, std::int32_t destWidth,
                                                  const std::uint8_t* brightness,
                                                  std::int32_t brightnessStride, std::int32_t columns,
                                                  std::int32_t rows, std::int32_t x, std::int32_t y);

// Copies each slice record {start column, end column (exclusive), row}, 1-based, from the
// source to the destination moved by (x, y).
TIDEPANE_RENDER_EXPORT std::int32_t DrawSlices(std::uint8_t* dest, const std::uint8_t* src,
                                               std::int32_t destWidth, std::int32_t srcWidth,
                                               std::int32_t x16, std::int32_t y16,
                                               const std::int32_t* slices, std::int32_t count);

// Raises blue, green and red of every pixel of the columns x rows block at (x, y) by 1.
TIDEPANE_RENDER_EXPORT std::int32_t DrawDibPix(std::uint8_t* buffer, std::int32_t unused1,
                                               std::int32_t width, std::int32_t columns,
                                               std::int32_t rows, std::int32_t x16,
                                               std::int32_t y16, std::int32_t unused2);

// Writes the source's blue byte into blue, green and red of the destination, srcWidth columns
// and rows rows, reading from (srcX, srcY) and writing to (destX, destY).
TIDEPANE_RENDER_EXPORT std::int32_t CopyDibPixFaster(std::uint8_t* dest, const std::uint8_t* src,
                                                     std::int32_t destWidth, std::int32_t srcWidth,
                                                     std::int32_t rows, std::int32_t destX16,
                                                     std::int32_t destY16, std::int32_t srcX16,
                                                     std::int32_t srcY16);

// Darkens a width x height block by percent into the destination, with red and blue swapped
// and the fourth byte 0.
TIDEPANE_RENDER_EXPORT std::int32_t DrawShade(std::uint8_t* dest, const std::uint8_t* src,
                                              std::int32_t width, std::int32_t height,
                                              std::int32_t percent);

// Prepares a black 32-bit offscreen surface of width x height for a window id; 1 when the
// surface exists, 0 for window id 0, a size of 0 or less, or no memory.
TIDEPANE_RENDER_EXPORT std::int32_t RenderPrepare(std::uint64_t window, std::int32_t width,
                                                  std::int32_t height);

// Does nothing.
TIDEPANE_RENDER_EXPORT std::int32_t RenderRipple();

}  // extern "C"

// Kept for the library's interface; it has no data and no behaviour.
class TIDEPANE_RENDER_EXPORT CRenderDLL {
public:
    CRenderDLL();
    CRenderDLL& operator=(const CRenderDLL& other);
};

}  // namespace tidepane

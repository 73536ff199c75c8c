/*
 * Implements the render library's exported pixel routines over 32-bit blue, green, red, unused
 * buffers. A load-time object fills a 256 x 256 blend table from BlendEntry before any export can
 * run. DrawDibPixFaster looks up each source pixel's blue byte in one row of that table and passes
 * the bytes to the same saturating row adder AddBrightness uses, which handles sixteen pixels per
 * step under SSE2 and the rest one by one. The other exports copy, shade or brighten pixels
 * directly, and RenderPrepare keeps one offscreen surface in file-level state.
 */
#include "render/RenderDLL.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <exception>
#include <vector>

#include "render/BlendFormula.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace tidepane {

namespace {

// One row and one column per byte value, so any intensity and any source byte index the table
// directly.
constexpr int TableSize = 256;

// Row k (intensity) and column s (source value): the value to add.
std::int32_t BlendTable[TableSize][TableSize];

// The surface of the last RenderPrepare.
struct PreparedSurface {
    std::vector<std::uint8_t> pixels;
    std::int32_t width = 0;
    std::int32_t height = 0;
};
PreparedSurface Surface;

// Runs when the library is loaded, after the objects above are built.
struct LibraryLoad {
    // Objects in one translation unit are built in definition order, so BlendTable and Surface
    // exist before this runs. Every entry stays within 0 ... 255 because k/255 x s never exceeds
    // s; k = 33, s = 255 gives 32.
    LibraryLoad() {
        Surface.width = 0;
        Surface.height = 0;
        for (int k = 0; k < TableSize; ++k) {
            for (int s = 0; s < TableSize; ++s) BlendTable[k][s] = BlendEntry(k, s);
        }
    }
};
const LibraryLoad Load;

// The signed low 16 bits of an argument.
int Low16(std::int32_t value) { return static_cast<std::int16_t>(static_cast<std::uint16_t>(value)); }

// Byte offset of pixel (x, y) in a buffer of the given width.
std::ptrdiff_t Offset(std::ptrdiff_t x, std::ptrdiff_t y, std::ptrdiff_t width) { return (y * width + x) * 4; }

// The sum is formed in int, so 200 + 100 = 300 is kept whole and clipped to 255 before narrowing.
std::uint8_t AddClipped(std::uint8_t value, int amount) {
    return static_cast<std::uint8_t>(std::min(value + amount, 255));
}

// Raises blue, green and red of the pixel by amount, each stopping at 255.
void Brighten(std::uint8_t* pixel, int amount) {
    pixel[0] = AddClipped(pixel[0], amount);
    pixel[1] = AddClipped(pixel[1], amount);
    pixel[2] = AddClipped(pixel[2], amount);
}

// Adds count brightness bytes into count pixels: each byte m is added to blue, green and red
// with saturation; the fourth byte stays. Sixteen pixels at a time where SSE2 is there.
void AddBrightnessRow(std::uint8_t* target, const std::uint8_t* brightness, std::ptrdiff_t count) {
    std::ptrdiff_t c = 0;
#if defined(__SSE2__)
    // Zeroes the fourth byte's share of each pixel, so the saturating add leaves that byte
    // unchanged.
    const __m128i noFourthByte = _mm_set1_epi32(0x00FFFFFF);
    for (; c + 16 <= count; c += 16) {
        const __m128i m = _mm_loadu_si128(reinterpret_cast<const __m128i*>(brightness + c));
        // Two rounds of interleaving each byte with itself turn brightness byte m into m m m m,
        // one pixel's worth; sixteen bytes become four vectors covering sixteen pixels.
        const __m128i pairsLow = _mm_unpacklo_epi8(m, m);
        const __m128i pairsHigh = _mm_unpackhi_epi8(m, m);
        const __m128i spread[4] = {
            _mm_and_si128(_mm_unpacklo_epi16(pairsLow, pairsLow), noFourthByte),
            _mm_and_si128(_mm_unpackhi_epi16(pairsLow, pairsLow), noFourthByte),
            _mm_and_si128(_mm_unpacklo_epi16(pairsHigh, pairsHigh), noFourthByte),
            _mm_and_si128(_mm_unpackhi_epi16(pairsHigh, pairsHigh), noFourthByte),
        };
        // Unaligned loads and stores, since neither buffer's alignment is known; _mm_adds_epu8
        // stops each byte at 255 as AddClipped does.
        auto* out = reinterpret_cast<__m128i*>(target + c * 4);
        for (int i = 0; i < 4; ++i) {
            _mm_storeu_si128(out + i, _mm_adds_epu8(_mm_loadu_si128(out + i), spread[i]));
        }
    }
    // memcpy reads four brightness bytes without an unaligned int access; the same spread then
    // covers four pixels.
    for (; c + 4 <= count; c += 4) {
        std::int32_t four = 0;
        std::memcpy(&four, brightness + c, sizeof four);
        const __m128i m = _mm_cvtsi32_si128(four);
        const __m128i pairs = _mm_unpacklo_epi8(m, m);
        const __m128i spread = _mm_and_si128(_mm_unpacklo_epi16(pairs, pairs), noFourthByte);
        auto* out = reinterpret_cast<__m128i*>(target + c * 4);
        _mm_storeu_si128(out, _mm_adds_epu8(_mm_loadu_si128(out), spread));
    }
#endif
    // The remainder goes one pixel at a time: fewer than four pixels with SSE2, every pixel
    // without it. Both paths give the same bytes.
    for (; c < count; ++c) Brighten(target + c * 4, brightness[c]);
}

std::uint8_t Shaded(std::uint8_t value, float factor) {
    return static_cast<std::uint8_t>(static_cast<long long>(static_cast<float>(value) * factor));
}

}  // namespace

extern "C" {

std::int32_t DrawDibPixFaster(std::uint8_t* dest, const std::uint8_t* src, std::int32_t destWidth,
                              std::int32_t srcWidth, std::int32_t rows, std::int32_t x16,
                              std::int32_t y16, std::int32_t k) {
    if (rows <= 0 || srcWidth <= 0) return 1;
    // Callers pass 0 ... 255; holding k there keeps the lookup inside the table.
    const std::int32_t* scale = BlendTable[std::clamp(k, 0, TableSize - 1)];
    // 0x0001FFFF reads as -1, which places the sprite one column left of column 0.
    const int x = Low16(x16);
    const int y = Low16(y16);
    // The row's brightness is looked up a piece at a time, then added as AddBrightness adds it.
    constexpr std::int32_t kPiece = 64;
    // A fixed stack buffer keeps the routine allocation-free; a 150-pixel row goes as pieces of
    // 64, 64 and 22.
    std::uint8_t brightness[kPiece];
    for (std::int32_t r = 0; r < rows; ++r) {
        std::uint8_t* d = dest + Offset(x, y + r, destWidth);
        const std::uint8_t* s = src + Offset(0, r, srcWidth);
        for (std::int32_t first = 0; first < srcWidth; first += kPiece) {
            const std::int32_t count = std::min(kPiece, srcWidth - first);
            for (std::int32_t c = 0; c < count; ++c) {
                // Only the source pixel's blue byte is read. The table value always fits a byte,
                // so the cast keeps it whole.
                brightness[c] = static_cast<std::uint8_t>(scale[s[(first + c) * 4]]);
            }
            AddBrightnessRow(d + first * 4, brightness, count);
        }
    }
    return 1;
}

std::int32_t AddBrightness(std::uint8_t* dest, std::int32_t destWidth, const std::uint8_t* brightness,
                           std::int32_t brightnessStride, std::int32_t columns, std::int32_t rows,
                           std::int32_t x, std::int32_t y) {
    if (rows <= 0 || columns <= 0) return 1;
    for (std::int32_t r = 0; r < rows; ++r) {
        // y + r is formed in ptrdiff_t so a large y cannot overflow int. Brightness rows are
        // brightnessStride bytes apart, independent of columns.
        AddBrightnessRow(dest + Offset(x, std::ptrdiff_t{y} + r, destWidth),
                         brightness + std::ptrdiff_t{r} * brightnessStride, columns);
    }
    return 1;
}

std::int32_t DrawSlices(std::uint8_t* dest, const std::uint8_t* src, std::int32_t destWidth,
                        std::int32_t srcWidth, std::int32_t x16, std::int32_t y16,
                        const std::int32_t* slices, std::int32_t count) {
    const int x = Low16(x16);
    const int y = Low16(y16);
    for (std::int32_t i = 0; i < count; ++i) {
        const std::int32_t* record = slices + static_cast<std::ptrdiff_t>(i) * 3;
        // Records are 1-based with an exclusive end: {3, 7, 2} copies 0-based columns 2 ... 5 of
        // row 1, which is 4 pixels or 16 bytes.
        const std::ptrdiff_t start = record[0] - 1;
        const std::ptrdiff_t length = static_cast<std::ptrdiff_t>(record[1]) - record[0];
        const std::ptrdiff_t row = record[2] - 1;
        // Empty or reversed slices are skipped instead of reaching memcpy as a huge size.
        if (length <= 0) continue;
        std::memcpy(dest + Offset(start + x, row + y, destWidth), src + Offset(start, row, srcWidth),
                    static_cast<std::size_t>(length) * 4);
    }
    return 1;
}

std::int32_t DrawDibPix(std::uint8_t* buffer, std::int32_t /*unused1*/, std::int32_t width,
                        std::int32_t columns, std::int32_t rows, std::int32_t x16, std::int32_t y16,
                        std::int32_t /*unused2*/) {
    const int x = Low16(x16);
    const int y = Low16(y16);
    for (std::int32_t r = 0; r < rows; ++r) {
        std::uint8_t* d = buffer + Offset(x, y + r, width);
        for (std::int32_t c = 0; c < columns; ++c, d += 4) Brighten(d, 1);
    }
    return 1;
}

std::int32_t CopyDibPixFaster(std::uint8_t* dest, const std::uint8_t* src, std::int32_t destWidth,
                              std::int32_t srcWidth, std::int32_t rows, std::int32_t destX16,
                              std::int32_t destY16, std::int32_t srcX16, std::int32_t srcY16) {
    if (rows <= 0 || srcWidth <= 0) return 1;
    const int destX = Low16(destX16);
    const int destY = Low16(destY16);
    const int srcX = Low16(srcX16);
    const int srcY = Low16(srcY16);
    for (std::int32_t r = 0; r < rows; ++r) {
        std::uint8_t* d = dest + Offset(destX, destY + r, destWidth);
        const std::uint8_t* s = src + Offset(srcX, srcY + r, srcWidth);
        // srcWidth sets the column count for both buffers. The source's blue byte fills all three
        // colour bytes, and the destination's fourth byte is left as it was.
        for (std::int32_t c = 0; c < srcWidth; ++c, d += 4, s += 4) {
            d[0] = s[0];
            d[1] = s[0];
            d[2] = s[0];
        }
    }
    return 1;
}

std::int32_t DrawShade(std::uint8_t* dest, const std::uint8_t* src, std::int32_t width,
                       std::int32_t height, std::int32_t percent) {
    // Using 100LL keeps 100 - percent from overflowing. Percent 25 gives factor 0.75, so a byte of
    // 200 becomes 150.
    const float factor = static_cast<float>(100LL - percent) * 0.01F;
    const std::ptrdiff_t count = width > 0 && height > 0 ? std::ptrdiff_t{width} * height : 0;
    for (std::ptrdiff_t i = 0; i < count; ++i, dest += 4, src += 4) {
        // All three colour bytes are read before any is written, so dest may be src itself and the
        // red-blue swap still holds.
        const std::uint8_t blue = src[0];
        const std::uint8_t green = src[1];
        const std::uint8_t red = src[2];
        dest[0] = Shaded(red, factor);
        dest[1] = Shaded(green, factor);
        dest[2] = Shaded(blue, factor);
        dest[3] = 0;
    }
    return 1;
}

std::int32_t RenderPrepare(std::uint64_t window, std::int32_t width, std::int32_t height) {
    Surface.width = width;
    Surface.height = height;
    if (window == 0 || width <= 0 || height <= 0) return 0;
    try {
        // An allocation failure leaves an empty surface and returns 0, so the exception never
        // crosses the C interface.
        Surface.pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0);
    } catch (const std::exception&) {
        Surface.pixels = {};
        return 0;
    }
    return 1;
}

std::int32_t RenderRipple() { return 1; }

}  // extern "C"

CRenderDLL::CRenderDLL() = default;

CRenderDLL& CRenderDLL::operator=(const CRenderDLL& /*other*/) { return *this; }

}  // namespace tidepane

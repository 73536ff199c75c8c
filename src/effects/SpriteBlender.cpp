#include "effects/SpriteBlender.h"

#include <algorithm>
#include <cstring>

#include "render/BlendFormula.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace tidepane {

namespace {

constexpr int Intensities = 256;

void AddScaled(std::uint8_t* pixel, std::uint8_t m) {
    for (int channel = ChannelBlue; channel <= ChannelRed; ++channel) {
        const int sum = pixel[channel] + m;
        pixel[channel] = static_cast<std::uint8_t>(std::min(sum, 255));
    }
}

// Adds count scaled brightness bytes into count pixels: each byte m becomes (m, m, m, 0) and is
// added with saturation.
void AddRow(std::uint8_t* target, const std::uint8_t* scaled, int count) {
    int c = 0;
#if defined(__SSE2__)
    const __m128i noUnused = _mm_set1_epi32(0x00FFFFFF);
    for (; c + 16 <= count; c += 16) {
        const __m128i m = _mm_loadu_si128(reinterpret_cast<const __m128i*>(scaled + c));
        const __m128i pairsLow = _mm_unpacklo_epi8(m, m);
        const __m128i pairsHigh = _mm_unpackhi_epi8(m, m);
        const __m128i spread[4] = {
            _mm_and_si128(_mm_unpacklo_epi16(pairsLow, pairsLow), noUnused),
            _mm_and_si128(_mm_unpackhi_epi16(pairsLow, pairsLow), noUnused),
            _mm_and_si128(_mm_unpacklo_epi16(pairsHigh, pairsHigh), noUnused),
            _mm_and_si128(_mm_unpackhi_epi16(pairsHigh, pairsHigh), noUnused),
        };
        auto* out = reinterpret_cast<__m128i*>(target + static_cast<std::size_t>(c) * PixelBytes);
        for (int i = 0; i < 4; ++i) {
            _mm_storeu_si128(out + i, _mm_adds_epu8(_mm_loadu_si128(out + i), spread[i]));
        }
    }
    for (; c + 4 <= count; c += 4) {
        std::int32_t four = 0;
        std::memcpy(&four, scaled + c, sizeof four);
        const __m128i m = _mm_cvtsi32_si128(four);
        const __m128i pairs = _mm_unpacklo_epi8(m, m);
        const __m128i spread = _mm_and_si128(_mm_unpacklo_epi16(pairs, pairs), noUnused);
        auto* out = reinterpret_cast<__m128i*>(target + static_cast<std::size_t>(c) * PixelBytes);
        _mm_storeu_si128(out, _mm_adds_epu8(_mm_loadu_si128(out), spread));
    }
#endif
    for (; c < count; ++c) AddScaled(target + static_cast<std::size_t>(c) * PixelBytes, scaled[c]);
}

}  // namespace

BlendSprite::BlendSprite(const PixelArray& sprite)
    : width_(sprite.Width()),
      height_(sprite.Height()),
      scaled_(static_cast<std::size_t>(Intensities) * sprite.SizeInBytes() / PixelBytes) {
    std::uint8_t* out = scaled_.data();
    for (int k = 0; k < Intensities; ++k) {
        for (int r = 0; r < height_; ++r) {
            for (int c = 0; c < width_; ++c) {
                *out++ = static_cast<std::uint8_t>(BlendEntry(k, sprite.PixelAt(c, r)[ChannelBlue]));
            }
        }
    }
}

void BlendSprite::Draw(PixelArray& target, int x, int y, int intensity) const {
    const int k = std::clamp(intensity, 0, Intensities - 1);
    // The sprite's columns and rows that land inside the target (64-bit: x and y may be anything).
    const long long left = x;
    const long long top = y;
    const long long firstColumn = std::max(0LL, -left);
    const long long endColumn = std::min<long long>(width_, target.Width() - left);
    const long long firstRow = std::max(0LL, -top);
    const long long endRow = std::min<long long>(height_, target.Height() - top);
    if (firstColumn >= endColumn || firstRow >= endRow) return;
    const std::size_t w = static_cast<std::size_t>(width_);
    const int count = static_cast<int>(endColumn - firstColumn);
    for (long long r = firstRow; r < endRow; ++r) {
        const std::uint8_t* scaled =
            scaled_.data() + (static_cast<std::size_t>(k) * static_cast<std::size_t>(height_) +
                              static_cast<std::size_t>(r)) * w + static_cast<std::size_t>(firstColumn);
        AddRow(target.PixelAt(static_cast<int>(left + firstColumn), static_cast<int>(top + r)), scaled,
               count);
    }
}

}  // namespace tidepane

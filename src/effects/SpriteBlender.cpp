/*
 * Builds and draws the intensity-scaled brightness tables of a grey sprite. The constructor fills
 * one width x height block per intensity, each byte computed by BlendEntry from the sprite's blue
 * byte. Draw clips the sprite against the target and hands the matching rows of one block to the
 * render library's AddBrightness.
 */
#include "effects/SpriteBlender.h"

#include <algorithm>

#include "render/BlendFormula.h"
#include "render/RenderLibrary.h"

namespace tidepane {

namespace {

constexpr int Intensities = 256;

}  // namespace

BlendSprite::BlendSprite(const PixelArray& sprite)
    : width_(sprite.Width()),
      height_(sprite.Height()),
      scaled_(static_cast<std::size_t>(Intensities) * sprite.SizeInBytes() / PixelBytes) {
    ProgramRenderLibrary().BindAddBrightness();
    std::uint8_t* out = scaled_.data();
    // Blocks are stored intensity first, then row, then column, which is the layout Draw indexes
    // into.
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
    // Example: x = -3, sprite width 8, target width 100 gives firstColumn 3 and endColumn min(8,
    // 103) = 8, so the last 5 sprite columns land on target columns 0 ... 4.
    const long long firstColumn = std::max(0LL, -left);
    const long long endColumn = std::min<long long>(width_, target.Width() - left);
    const long long firstRow = std::max(0LL, -top);
    const long long endRow = std::min<long long>(height_, target.Height() - top);
    // A sprite lying wholly outside the target draws nothing.
    if (firstColumn >= endColumn || firstRow >= endRow) return;
    const std::size_t w = static_cast<std::size_t>(width_);
    // Points at intensity k's block, skipped down to firstRow and across to firstColumn; the row
    // stride stays the full sprite width.
    const std::uint8_t* brightness =
        scaled_.data() + (static_cast<std::size_t>(k) * static_cast<std::size_t>(height_) +
                          static_cast<std::size_t>(firstRow)) * w + static_cast<std::size_t>(firstColumn);
    // Without the render library (reported once) the sprite is simply not drawn.
    ProgramRenderLibrary().AddBrightness(
        target.PixelAt(static_cast<int>(left + firstColumn), static_cast<int>(top + firstRow)), target.Width(),
        brightness, width_, static_cast<std::int32_t>(endColumn - firstColumn),
        static_cast<std::int32_t>(endRow - firstRow), 0, 0);
}

}  // namespace tidepane

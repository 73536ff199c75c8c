/*
 * Builds the barrier matrix. The six barrier switches of an area become one flag byte, the area's
 * polygon is filled into a scratch mask, and the flags are ORed into every cell under the mask's
 * white runs. A particle then reads the OR of two cells.
 */
#include "effects/BarrierMatrix.h"

#include "effects/FillArea.h"
#include "effects/Scene.h"
#include "effects/WhiteRuns.h"

namespace tidepane {

std::uint8_t BarrierFlagsOf(const Scene& scene, int areaIndex) {
    const auto i = static_cast<std::size_t>(areaIndex);
    unsigned flags = 0;
    if (scene.Barriers[i].DeleteSnow) flags |= BarrierDeleteSnow;
    if (scene.Barriers[i].DeleteBubble) flags |= BarrierDeleteBubble;
    if (scene.Barriers[i].HideSnow) flags |= BarrierHideSnow;
    if (scene.Barriers[i].HideBubble) flags |= BarrierHideBubble;
    if (scene.Barriers[i].HideSmoke) flags |= BarrierHideSmoke;
    if (scene.Barriers[i].DeleteSmoke) flags |= BarrierDeleteSmoke;
    return static_cast<std::uint8_t>(flags);
}

void BarrierMatrix::Setup(int width, int height) {
    width_ = width > 0 ? width : 0;
    height_ = height > 0 ? height : 0;
    cells_.Setup(width_, height_);
}

void BarrierMatrix::AddArea(const PixelArray& mask, std::uint8_t flags) {
    ForEachWhiteRun(mask, [this, flags](int startX, int endX, int y) {
        for (int x = startX; x <= endX; ++x) cells_.AddBits(x, y, flags);
    });
}

void BarrierMatrix::AddArea(const PathPoints& canvasPoints, std::uint8_t flags, PixelArray& scratch) {
    // One scratch array can serve area after area; it is resized only when the canvas size
    // differs, and otherwise cleared so the previous area's pixels are not added again.
    if (scratch.Width() != width_ || scratch.Height() != height_) {
        scratch.Resize(width_, height_);
    } else {
        scratch.Clear();
    }
    FillArea(scratch, canvasPoints, White);
    AddArea(scratch, flags);
}

std::uint8_t BarrierMatrix::Test(int x, int y, int width) const {
    const long long right = static_cast<long long>(x) + width;
    // Example: on an 800-wide canvas with width 20, x = 810 gives right = 830 = 800 + 30, so the
    // result is 0. The sum is formed in long long so that x + width cannot overflow.
    if (y < 0 || x < 0 || right >= width_ + Margin || y >= height_) return 0;
    return static_cast<std::uint8_t>(Cell(x, y) | Cell(static_cast<int>(right), y));
}

}  // namespace tidepane

#include "effects/BarrierMatrix.h"

#include "effects/FillArea.h"
#include "effects/Scene.h"
#include "effects/WhiteRuns.h"

namespace tidepane {

std::uint8_t BarrierFlagsOf(const Scene& scene, int areaIndex) {
    const auto i = static_cast<std::size_t>(areaIndex);
    unsigned flags = 0;
    if (scene.DeleteSnow[i]) flags |= BarrierDeleteSnow;
    if (scene.DeleteBubble[i]) flags |= BarrierDeleteBubble;
    if (scene.HideSnow[i]) flags |= BarrierHideSnow;
    if (scene.HideBubble[i]) flags |= BarrierHideBubble;
    if (scene.HideSmoke[i]) flags |= BarrierHideSmoke;
    if (scene.DeleteSmoke[i]) flags |= BarrierDeleteSmoke;
    return static_cast<std::uint8_t>(flags);
}

void BarrierMatrix::Setup(int width, int height) {
    width_ = width > 0 ? width : 0;
    height_ = height > 0 ? height : 0;
    columns_ = width_ + 2 * Margin + 1;
    rows_ = height_ + Margin + 1;
    cells_.assign(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_), 0);
    rowHasFlags_.assign(static_cast<std::size_t>(rows_), false);
}

void BarrierMatrix::AddArea(const PixelArray& mask, std::uint8_t flags) {
    ForEachWhiteRun(mask, [this, flags](int startX, int endX, int y) {
        for (int x = startX; x <= endX; ++x) {
            if (IsInside(x, y)) CellRef(x, y) |= flags;
        }
        if (flags != 0 && IsInside(0, y)) rowHasFlags_[static_cast<std::size_t>(y + Margin)] = true;
    });
}

void BarrierMatrix::AddArea(const PathPoints& canvasPoints, std::uint8_t flags, PixelArray& scratch) {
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
    if (y < 0 || x < 0 || right >= width_ + Margin || y >= height_) return 0;
    if (!rowHasFlags_[static_cast<std::size_t>(y + Margin)]) return 0;
    return static_cast<std::uint8_t>(Cell(x, y) | Cell(static_cast<int>(right), y));
}

bool BarrierMatrix::IsInside(int x, int y) const {
    return !cells_.empty() && x >= -Margin && x <= width_ + Margin && y >= -Margin && y <= height_;
}

std::uint8_t BarrierMatrix::Cell(int x, int y) const {
    if (!IsInside(x, y)) return 0;
    return cells_[Index(x, y)];
}

std::uint8_t& BarrierMatrix::CellRef(int x, int y) { return cells_[Index(x, y)]; }

std::size_t BarrierMatrix::Index(int x, int y) const {
    return static_cast<std::size_t>(y + Margin) * static_cast<std::size_t>(columns_) +
           static_cast<std::size_t>(x + Margin);
}

}  // namespace tidepane

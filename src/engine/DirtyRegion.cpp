/*
 * PixelRect union and clipping, and DirtyRegion's record of a frame: SetWhole or SetEmpty starts
 * it for a canvas size, and Add then collects clipped rectangles in a fixed array of MaxRects
 * slots.
 */
#include "engine/DirtyRegion.h"

#include <algorithm>

namespace tidepane {

PixelRect PixelRect::United(const PixelRect& other) const {
    if (other.IsEmpty()) return *this;
    if (IsEmpty()) return other;
    return {std::min(Left, other.Left), std::min(Top, other.Top), std::max(Right, other.Right),
            std::max(Bottom, other.Bottom)};
}

PixelRect PixelRect::ClippedTo(int width, int height) const {
    return {std::max(Left, 0), std::max(Top, 0), std::min(Right, width), std::min(Bottom, height)};
}

void DirtyRegion::SetWhole(int width, int height) {
    width_ = width;
    height_ = height;
    whole_ = true;
    count_ = 0;
    const PixelRect canvas{0, 0, width, height};
    // A zero-sized canvas leaves a whole region with no rectangle, so IsEmpty holds for it.
    if (!canvas.IsEmpty()) rects_[static_cast<std::size_t>(count_++)] = canvas;
}

void DirtyRegion::SetEmpty(int width, int height) {
    width_ = width;
    height_ = height;
    whole_ = false;
    count_ = 0;
}

void DirtyRegion::Add(const PixelRect& rect) {
    if (whole_) return;
    const PixelRect clipped = rect.ClippedTo(width_, height_);
    if (clipped.IsEmpty()) return;
    if (count_ < MaxRects) {
        rects_[static_cast<std::size_t>(count_++)] = clipped;
    } else {
        // With all slots full, later rectangles grow the last slot: {0,0,10,10} joined with
        // {20,20,30,30} gives {0,0,30,30}.
        rects_[static_cast<std::size_t>(MaxRects - 1)] = rects_[static_cast<std::size_t>(MaxRects - 1)].United(clipped);
    }
}

}  // namespace tidepane

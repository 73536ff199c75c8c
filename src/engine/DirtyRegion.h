#pragma once
// The part of the canvas a frame may have changed against the frame before it: the whole
// canvas, or up to MaxRects rectangles. Composing copies the still background only there,
// and the display window repaints only there; everywhere else the previous frame stands.

#include <array>
#include <span>

namespace tidepane {

// A rectangle in canvas pixels, 0-based, right and bottom exclusive.
struct PixelRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    bool IsEmpty() const { return Right <= Left || Bottom <= Top; }
    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
    // The smallest rectangle holding both; an empty one adds nothing.
    PixelRect United(const PixelRect& other) const;
    PixelRect ClippedTo(int width, int height) const;
    bool operator==(const PixelRect&) const = default;
};

class DirtyRegion {
public:
    static constexpr int MaxRects = 4;

    // The whole width x height canvas.
    void SetWhole(int width, int height);
    // Nothing of a width x height canvas.
    void SetEmpty(int width, int height);
    // Adds rect, cut to the canvas; with every slot taken it joins the last rectangle. A
    // whole region stays whole.
    void Add(const PixelRect& rect);

    bool IsWhole() const { return whole_; }
    bool IsEmpty() const { return count_ == 0; }
    std::span<const PixelRect> Rects() const { return {rects_.data(), static_cast<std::size_t>(count_)}; }

private:
    int width_ = 0;
    int height_ = 0;
    bool whole_ = false;
    int count_ = 0;
    std::array<PixelRect, MaxRects> rects_{};
};

}  // namespace tidepane

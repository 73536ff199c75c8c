#pragma once
// Barrier areas merged into one byte of flags per canvas cell, so a particle asks a single
// question per frame: which flags lie under its sprite's top edge?

#include <cstdint>

#include "effects/Geometry.h"
#include "effects/MarginGrid.h"
#include "effects/PixelArray.h"

namespace tidepane {

struct Scene;

enum BarrierFlag : std::uint8_t {
    BarrierDeleteSnow = 1,
    BarrierDeleteBubble = 2,
    BarrierHideSnow = 4,
    BarrierHideBubble = 8,
    BarrierHideSmoke = 16,
    BarrierDeleteSmoke = 32,
};

// The flags of area index i (0-based) from the scene's six barrier tables.
std::uint8_t BarrierFlagsOf(const Scene& scene, int areaIndex);

class BarrierMatrix {
public:
    // The matrix reaches 30 cells beyond the canvas to the left, the top and the right.
    static constexpr int Margin = MarginGrid::Margin;

    // Re-dimensions the matrix to a canvas of width x height, every cell 0.
    void Setup(int width, int height);

    // ORs flags into the cells under every white run of mask (canvas size), one cell beyond
    // each run's right end included. Cells outside the matrix are left alone.
    void AddArea(const PixelArray& mask, std::uint8_t flags);
    // Fills the area (canvas points) into scratch (cleared to black, resized to the canvas if
    // needed) and adds it as above.
    void AddArea(const PathPoints& canvasPoints, std::uint8_t flags, PixelArray& scratch);

    // Flags under a sprite's top-left corner (x, y) and top-right corner (x + width, y),
    // canvas columns and rows; 0 when y < 0, x < 0, x + width >= W + 30 or y >= H.
    std::uint8_t Test(int x, int y, int width) const;

    // One cell, 0 outside the matrix.
    std::uint8_t Cell(int x, int y) const { return cells_.Cell(x, y); }

private:
    int width_ = 0;
    int height_ = 0;
    MarginGrid cells_;
};

}  // namespace tidepane

#pragma once
// Area slices: the horizontal runs of pixels inside an area, built once per motif so the frame
// code only copies or tests whole row segments.

#include <cstdint>
#include <map>
#include <vector>

#include "effects/Geometry.h"
#include "effects/PixelArray.h"

namespace tidepane {

// One run of inside pixels in one row of the areas' bounding box, 1-based: columns
// StartX ... endX - 1 of row Y. The layout (three 32-bit fields in this order) is also the
// slice record of the render library's DrawSlices.
struct clsSlice {
    std::int32_t StartX = 0;
    std::int32_t endX = 0;
    std::int32_t Y = 0;

    std::int32_t Length() const { return endX - StartX; }
    friend bool operator==(const clsSlice&, const clsSlice&) = default;
};

// The canvas pixel (0-based) where a slice starts, for areas whose box starts at
// (areasLeft, areasTop).
struct CanvasStart {
    int X = 0;
    int Y = 0;
};
inline CanvasStart SliceStartOnCanvas(const clsSlice& slice, int areasLeft, int areasTop) {
    return {slice.StartX - 1 + areasLeft, slice.Y - 1 + areasTop};
}

// The slices of one area in the order they were added (rows from the top, left to right).
class clsSlices {
public:
    void AddSlice(const clsSlice& a_Slice) { slices_.push_back(a_Slice); }
    const std::vector<clsSlice>& GetSlices() const { return slices_; }

private:
    std::vector<clsSlice> slices_;
};

// Slices per area, keyed by the area number (1 ... 15).
using AreaSlices = std::map<int, clsSlices>;

// The three slice collections of a scene, one per effect kind.
struct SceneSlices {
    AreaSlices WaveSlices;
    AreaSlices BubbleSlices;
    AreaSlices SmokeSlices;

    void Clear() {
        WaveSlices.clear();
        BubbleSlices.clear();
        SmokeSlices.clear();
    }
};

// Rasterises one area into slices and stores them in target under a_Area. mask is scratch
// space with the size of the areas' bounding box (points are relative to that box): it is
// cleared to black, the area is filled into it in white (FillArea), and every white run of
// the mask becomes a slice. An area with fewer than two points, or one entirely outside the
// box, gets an empty list.
void BuildAreaSlices(int a_Area, const PathPoints& points, PixelArray& mask, AreaSlices& target);

}  // namespace tidepane

#pragma once
// Reading a path's point string ("x,y;x,y;..."): the one conversion the scene setup and the
// path editor share, so both see the same points.

#include <cstddef>
#include <limits>
#include <string_view>
#include <vector>

namespace tidepane {

// The path editor's picture frame at zoom 1; point strings are in twips of this frame.
inline constexpr double kEditorFrameWidthTwips = 4995.0;
inline constexpr double kEditorFrameHeightTwips = 3735.0;

// A point of a point string, in twips of the editor's frame.
struct TwipsPoint {
    double X = 0.0;
    double Y = 0.0;
    bool operator==(const TwipsPoint&) const = default;
};

// The points of the first maxItems ";" items, in order; empty items are skipped. Each
// coordinate is read by the leading-number rule and held within one whole frame beyond the
// frame on every side, as every other stored parameter is held within its range: a
// hand-edited profile cannot place a point where the areas would cost more than a few
// canvases of memory or overflow a pixel computation.
std::vector<TwipsPoint> PointsOfString(std::string_view pointString,
                                       std::size_t maxItems = std::numeric_limits<std::size_t>::max());

}  // namespace tidepane

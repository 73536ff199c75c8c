#pragma once
// One path of the path editor as its point handles, and the conversions between handles and
// the stored point string. A handle is a square; its centre is the point. Positions are twips
// inside the editor's picture at the current zoom; the point string holds zoom-1 values.

#include <string>
#include <string_view>
#include <vector>

namespace tidepane {

// Handle sizes of the menu "Pfadpunkt-Größe": "Klein" and "Groß".
inline constexpr int kSmallPathPointSize = 75;
inline constexpr int kLargePathPointSize = 150;

// A point string loads at most this many items.
inline constexpr int kMaxLoadedPathItems = 1000;

struct PathHandle {
    double Left = 0.0;
    double Top = 0.0;
    double Size = kSmallPathPointSize;  // width and height

    double CentreX() const { return Left + Size / 2; }
    double CentreY() const { return Top + Size / 2; }

    bool operator==(const PathHandle&) const = default;
};

// One handle array (specified as PicPath0 ... PicPath14). Handle 0 always exists; the path is
// in use when it has more than one handle.
struct PathHandles {
    std::vector<PathHandle> Handles{PathHandle{}};
    std::string Tag;  // the path's effect: "Ripple", "Snow", "Bubble", "Smoke", "Delete" or ""

    bool InUse() const { return Handles.size() > 1; }
    int Count() const { return static_cast<int>(Handles.size()); }

    bool operator==(const PathHandles&) const = default;
};

// The offset a pair carries for a handle of the given width: 0 below 76 twips, else
// nearest((width - 75) / 2), so a pair always names the corner of a 75-twip handle.
int HandleOffset(double width);

// Keeps handle 0 only, with an empty tag.
void ClearPath(PathHandles& path);
// A new last handle of handle 0's size with its top-left corner at (left, top).
void AddPathPoint(PathHandles& path, double left, double top);
// Builds the path from a point string onto a cleared path; see the .cpp for the rules.
void LoadPathFromString(PathHandles& path, std::string_view pointString);
// Moves every handle so that its centre is multiplied by (fx, fy).
void ScalePathHandles(PathHandles& path, double fx, double fy);
// Gives every handle the size and moves it right and down by nearest((old size - size) / 2),
// so its centre stays within half a twip; returns that shift.
double SetPathPointSize(PathHandles& path, int size);

// The point string of the handles at zoom 1 when the picture is shown at the given zoom: each
// centre divided by zoom is the centre of the stored handle.
std::string PointStringOfHandles(const PathHandles& path, double zoom = 1.0);

}  // namespace tidepane

#pragma once
// Rules of the path editor that look at all fifteen paths: which effect a filter tab stands
// for, which paths a tab shows, which area a click hits, where a new point goes and how a
// path's position among the paths of one effect maps to its number.

#include <array>
#include <string_view>

#include "dialog/path/PathHandles.h"
#include "settings/motif/SettingsMotive.h"

namespace tidepane {

using PathSet = std::array<PathHandles, kAreaCount>;  // index n - 1 is path n

// The filter meaning every effect.
inline constexpr std::string_view kAllEffects = "All";

// Filter tab 0 stands for "All", tabs 1 ... 5 for "Ripple", "Snow", "Bubble", "Smoke",
// "Delete"; any other tab for "All".
std::string_view FilterTabEffect(int tab);
// Whether the tab shows the path (its handles and its area): tab 0 shows every path in use,
// the other tabs the paths of their effect.
bool ShownByFilter(const PathHandles& path, int filterTab);

// The 0-based number of the first path of the effect ("All" for any) whose area contains the
// point (x, y), or -1. Areas are the polygons through the handle centres, filled by the
// winding rule; the point is in picture twips at the given zoom, or, with zoom1, in zoom-1
// twips.
int IsInShape(const PathSet& paths, double x, double y, std::string_view effect, bool zoom1, double zoom);

// Where PointAdd inserts a point clicked at (x, y): the index i of the first point whose
// segment from the point before it (point i - 1, or the last point for i = 0) has a bounding
// box that strictly contains the click; -1 when there is none. Centres count in whole twips.
int SegmentInsertIndex(const PathHandles& path, double x, double y);

// Paths of the effect among paths 1 ... absoluteIndex + 1, less one; -1 for absoluteIndex -1.
int VisIndex(const PathSet& paths, int absoluteIndex, std::string_view effect);
// The 0-based number of the path at that position among the paths of the effect, or -1.
int AbsoluteIndex(const PathSet& paths, int visibleIndex, std::string_view effect);
// The same over the motif's path records, whose effects the running scene uses.
int VisIndex(const std::array<cPathpoints, kAreaCount>& records, int absoluteIndex, std::string_view effect);
int AbsoluteIndex(const std::array<cPathpoints, kAreaCount>& records, int visibleIndex, std::string_view effect);

// A handle's corner within the range that keeps its centre on the picture.
double ClampHandleCorner(double corner, double size, double pictureExtent);

}  // namespace tidepane

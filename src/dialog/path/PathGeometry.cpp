/*
 * Rules that look across all kAreaCount paths, over either the editor's handle arrays or the
 * motif's cPathpoints records. They filter by effect, hit-test areas, find where a new point goes,
 * map between a path's position among one effect's paths and its number, and clamp handle corners.
 * The two index mappings are templates shared by both path kinds, with the EffectOf overloads
 * choosing Tag or Effect.
 */
#include "dialog/path/PathGeometry.h"

#include <QPolygonF>

#include <algorithm>
#include <utility>

#include "base/NumberConventions.h"
#include "effects/Scene.h"

namespace tidepane {

namespace {

// The effect of a path of either kind of path list.
std::string_view EffectOf(const PathHandles& path) { return path.Tag; }
std::string_view EffectOf(const cPathpoints& record) { return record.Effect; }

template <typename Path>
bool MatchesEffect(const Path& path, std::string_view effect) {
    // kAllEffects matches every path, used or not; callers that need InUse test it themselves.
    return effect == kAllEffects || EffectOf(path) == effect;
}

template <typename Paths>
int VisIndexIn(const Paths& paths, int absoluteIndex, std::string_view effect) {
    // Example: effects Snow, Ripple, Snow; VisIndex(2, "Snow") counts 2 and returns 1. For -1 the
    // loop never runs and -1 comes back.
    const int last = std::min(absoluteIndex, kAreaCount - 1);
    int count = 0;
    for (int n = 0; n <= last; ++n) {
        if (MatchesEffect(paths[static_cast<std::size_t>(n)], effect)) ++count;
    }
    return count - 1;
}

template <typename Paths>
int AbsoluteIndexIn(const Paths& paths, int visibleIndex, std::string_view effect) {
    int position = -1;
    for (int n = 0; n < kAreaCount; ++n) {
        // The inverse: with the same effects, visible index 1 for "Snow" gives 2; an index beyond
        // the matches gives -1.
        if (MatchesEffect(paths[static_cast<std::size_t>(n)], effect) && ++position == visibleIndex) return n;
    }
    return -1;
}

}  // namespace

std::string_view FilterTabEffect(int tab) {
    switch (tab) {
        case 1: return AreaEffect::Ripple;
        case 2: return AreaEffect::Snow;
        case 3: return AreaEffect::Bubble;
        case 4: return AreaEffect::Smoke;
        case 5: return AreaEffect::Delete;
        default: return kAllEffects;
    }
}

bool ShownByFilter(const PathHandles& path, int filterTab) {
    const std::string_view effect = FilterTabEffect(filterTab);
    // Tab 0 needs InUse; the other tabs test only the tag, so a tagged path with only handle 0
    // still counts there.
    return effect == kAllEffects ? path.InUse() : path.Tag == effect;
}

int IsInShape(const PathSet& paths, double x, double y, std::string_view effect, bool zoom1, double zoom) {
    // Example: zoom 2, a centre at 3000 compares as 1500 against a zoom-1 click.
    const double divisor = zoom1 ? zoom : 1.0;
    for (int n = 0; n < kAreaCount; ++n) {
        const PathHandles& path = paths[static_cast<std::size_t>(n)];
        // The first matching path in index order wins where areas overlap.
        if (!MatchesEffect(path, effect) || !path.InUse()) continue;
        QPolygonF area;
        area.reserve(path.Count());
        for (const PathHandle& handle : path.Handles) area << QPointF(handle.CentreX() / divisor, handle.CentreY() / divisor);
        if (area.containsPoint(QPointF(x, y), Qt::WindingFill)) return n;
    }
    return -1;
}

int SegmentInsertIndex(const PathHandles& path, double x, double y) {
    const auto centre = [&](int i) {
        const PathHandle& handle = path.Handles[static_cast<std::size_t>(i)];
        // Centres are rounded to whole twips before the box test.
        return std::pair{nearest(handle.CentreX()), nearest(handle.CentreY())};
    };
    // Starts with the closing segment from the last point to point 0; a single handle makes an
    // empty box and gives -1.
    auto previous = centre(path.Count() - 1);
    for (int i = 0; i < path.Count(); ++i) {
        const auto current = centre(i);
        const auto [minX, maxX] = std::minmax(previous.first, current.first);
        const auto [minY, maxY] = std::minmax(previous.second, current.second);
        // Strict bounds: a horizontal or vertical segment can never match. Example: points (0,0),
        // (100,100), (200,0), click (150,50) returns 2.
        if (minX < x && x < maxX && minY < y && y < maxY) return i;
        previous = current;
    }
    return -1;
}

int VisIndex(const PathSet& paths, int absoluteIndex, std::string_view effect) {
    return VisIndexIn(paths, absoluteIndex, effect);
}

int AbsoluteIndex(const PathSet& paths, int visibleIndex, std::string_view effect) {
    return AbsoluteIndexIn(paths, visibleIndex, effect);
}

int VisIndex(const std::array<cPathpoints, kAreaCount>& records, int absoluteIndex, std::string_view effect) {
    return VisIndexIn(records, absoluteIndex, effect);
}

int AbsoluteIndex(const std::array<cPathpoints, kAreaCount>& records, int visibleIndex, std::string_view effect) {
    return AbsoluteIndexIn(records, visibleIndex, effect);
}

double ClampHandleCorner(double corner, double size, double pictureExtent) {
    // Example: size 75, extent 9000 gives corners -37.5 ... 8962.5, so the centre stays in 0 ...
    // 9000.
    return std::clamp(corner, -size / 2, pictureExtent - size / 2);
}

}  // namespace tidepane

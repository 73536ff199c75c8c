#include "effects/FillArea.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace tidepane {

namespace {

// Vertices are kept within +-2^28 so every product below fits in 64 bits; no screen comes
// near that, and clamping keeps far-away vertices on the same side of the canvas.
constexpr std::int64_t CoordinateLimit = std::int64_t{1} << 28;

struct Vertex {
    std::int64_t x;
    std::int64_t y;
};

// Smallest integer >= num / den for den > 0.
std::int64_t CeilDiv(std::int64_t num, std::int64_t den) {
    const std::int64_t q = num / den;
    return q + ((num % den != 0 && num > 0) ? 1 : 0);
}

// Largest integer <= num / den for den > 0.
std::int64_t FloorDiv(std::int64_t num, std::int64_t den) {
    const std::int64_t q = num / den;
    return q - ((num % den != 0 && num < 0) ? 1 : 0);
}

class Painter {
public:
    Painter(PixelArray& pixels, std::uint32_t colour) : pixels_(pixels), colour_(colour) {}

    int Width() const { return pixels_.Width(); }
    int Height() const { return pixels_.Height(); }

    void Plot(std::int64_t x, std::int64_t y) {
        if (x < 0 || y < 0 || x >= Width() || y >= Height()) return;
        SetPixelColour(pixels_, static_cast<int>(x), static_cast<int>(y), colour_);
    }

    // Pixels first ... last - 1 of row y, cut to the array.
    void Span(std::int64_t y, std::int64_t first, std::int64_t last) {
        const std::int64_t from = std::max<std::int64_t>(first, 0);
        const std::int64_t to = std::min<std::int64_t>(last, Width());
        for (std::int64_t x = from; x < to; ++x) Plot(x, y);
    }

private:
    PixelArray& pixels_;
    std::uint32_t colour_;
};

// A non-horizontal edge oriented downwards: it crosses the rows top ... bottom - 1.
struct Edge {
    Vertex upper;
    Vertex lower;

    // First pixel column at or right of the crossing with row y.
    std::int64_t CrossingColumn(std::int64_t y) const {
        const std::int64_t dy = lower.y - upper.y;
        return CeilDiv(upper.x * dy + (y - upper.y) * (lower.x - upper.x), dy);
    }
};

// Even-odd interior: a pixel is filled when an odd number of edges cross its row at or left
// of its column. Rows are scanned with an active edge list, so the cost follows the edges that
// cross the visible rows, not the polygon's extent.
void FillInterior(Painter& painter, const std::vector<Vertex>& vertices) {
    std::vector<Edge> edges;
    edges.reserve(vertices.size());
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const Vertex& a = vertices[i];
        const Vertex& b = vertices[(i + 1) % vertices.size()];
        if (a.y == b.y) continue;
        edges.push_back(a.y < b.y ? Edge{a, b} : Edge{b, a});
    }
    if (edges.empty()) return;
    std::sort(edges.begin(), edges.end(),
              [](const Edge& l, const Edge& r) { return l.upper.y < r.upper.y; });

    std::int64_t bottom = 0;
    for (const Edge& e : edges) bottom = std::max(bottom, e.lower.y);
    const std::int64_t firstRow = std::max<std::int64_t>(edges.front().upper.y, 0);
    const std::int64_t lastRow = std::min<std::int64_t>(bottom, painter.Height());

    std::vector<const Edge*> active;
    std::vector<std::int64_t> crossings;
    std::size_t next = 0;
    for (std::int64_t y = firstRow; y < lastRow; ++y) {
        while (next < edges.size() && edges[next].upper.y <= y) active.push_back(&edges[next++]);
        std::erase_if(active, [y](const Edge* e) { return e->lower.y <= y; });
        crossings.clear();
        for (const Edge* e : active) crossings.push_back(e->CrossingColumn(y));
        std::sort(crossings.begin(), crossings.end());
        for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
            painter.Span(y, crossings[i], crossings[i + 1]);
        }
    }
}

// The 1-pixel line from a to b, both ends included: one pixel per column of a flat line, one
// per row of a steep one, at the nearest position on the ideal line. Only the part that can
// touch the array is walked.
void DrawLine(Painter& painter, Vertex a, Vertex b) {
    if (std::max(a.x, b.x) < 0 || std::min(a.x, b.x) >= painter.Width() ||
        std::max(a.y, b.y) < 0 || std::min(a.y, b.y) >= painter.Height()) {
        return;
    }
    const std::int64_t dx = std::abs(b.x - a.x);
    const std::int64_t dy = std::abs(b.y - a.y);
    if (dx == 0 && dy == 0) {
        painter.Plot(a.x, a.y);
        return;
    }
    if (dx >= dy) {
        if (a.x > b.x) std::swap(a, b);
        const std::int64_t from = std::max<std::int64_t>(a.x, 0);
        const std::int64_t to = std::min<std::int64_t>(b.x, painter.Width() - 1);
        for (std::int64_t x = from; x <= to; ++x) {
            const std::int64_t y = a.y + FloorDiv(2 * (x - a.x) * (b.y - a.y) + dx, 2 * dx);
            painter.Plot(x, y);
        }
    } else {
        if (a.y > b.y) std::swap(a, b);
        const std::int64_t from = std::max<std::int64_t>(a.y, 0);
        const std::int64_t to = std::min<std::int64_t>(b.y, painter.Height() - 1);
        for (std::int64_t y = from; y <= to; ++y) {
            const std::int64_t x = a.x + FloorDiv(2 * (y - a.y) * (b.x - a.x) + dy, 2 * dy);
            painter.Plot(x, y);
        }
    }
}

}  // namespace

void FillArea(PixelArray& pixels, const PathPoints& points, std::uint32_t colour) {
    if (points.size() < 2 || pixels.IsEmpty()) return;
    std::vector<Vertex> vertices;
    vertices.reserve(points.size());
    for (const cPathPoint& p : points) {
        vertices.push_back({std::clamp<std::int64_t>(p.X, -CoordinateLimit, CoordinateLimit),
                            std::clamp<std::int64_t>(p.Y, -CoordinateLimit, CoordinateLimit)});
    }
    Painter painter(pixels, colour);
    FillInterior(painter, vertices);
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        DrawLine(painter, vertices[i], vertices[(i + 1) % vertices.size()]);
    }
}

}  // namespace tidepane

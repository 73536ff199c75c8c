/*
 * Turns the path editor's twip points into canvas pixels of the picture as drawn, and derives the
 * boxes the scene build uses. The calls depend on one another in order: FitPicture gives the drawn
 * size, PlacePicture stores that size with the centred corner and the scale factors on the scene,
 * MapAreaPoints reads those to make AreaPoints, ComputeAreaBoxes reads AreaPoints, and
 * MapAreaBoxPoints subtracts the AreasLeft and AreasTop that ComputeAreaBoxes set. All shared
 * state lives in the Scene passed in.
 */
#include "engine/ScenePlacement.h"

#include <algorithm>
#include <string>

#include "base/NumberConventions.h"
#include "settings/motif/PointString.h"

namespace tidepane {

namespace {

// Twips of the editor's picture to pixels of the drawn picture, before rounding.
double EditorToPicture(double twips, float factor) {
    // The offset is added in twips before dividing by 15 and scaling, so a stored 0 with factor 1
    // gives (0 + 97.5) / 15 = 6.5 pixels.
    return (twips + EditorPointOffsetTwips) / TwipsPerPixel * factor;
}

// Point list of one path; shiftX / shiftY are taken off before rounding (the all-areas box
// for box-relative points, 0 for canvas points). Empty points are skipped.
PathPoints PathPointsOf(const cPathpoints& path, const Scene& scene, int shiftX, int shiftY) {
    PathPoints points;
    for (const TwipsPoint& point : PointsOfString(path.PathPointString())) {
        // The shift is taken off before rounding and the picture's corner added after it; with
        // factor 1, x = 1402.5 twips, shift 0 and PictureLeft 20, the point lands at (1402.5 +
        // 97.5) / 15 + 20 = 120.
        points.push_back({NearestInt(EditorToPicture(point.X, scene.FactorX) - shiftX) + scene.PictureLeft,
                          NearestInt(EditorToPicture(point.Y, scene.FactorY) - shiftY) + scene.PictureTop});
    }
    return points;
}

// Called only with more than one point, so the min and max elements exist; width and height are
// max minus min, so points at x 3 and 10 give width 7.
cPathSize BoxOf(const PathPoints& points) {
    const auto [minX, maxX] = std::minmax_element(points.begin(), points.end(),
        [](const cPathPoint& a, const cPathPoint& b) { return a.X < b.X; });
    const auto [minY, maxY] = std::minmax_element(points.begin(), points.end(),
        [](const cPathPoint& a, const cPathPoint& b) { return a.Y < b.Y; });
    return {minX->X, minY->Y, maxX->X - minX->X, maxY->Y - minY->Y};
}

// Holds the inclusive extremes of the points, not a width and height as cPathSize does.
struct Box {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
};

// The box around the areas that match; false when none has more than one point. Boxes are
// taken from the points themselves, so canvases beyond 16-bit coordinates work too.
template <typename Matches>
bool BoundingBox(const Scene& scene, Matches matches, Box& box) {
    bool started = false;
    // The count is capped by both kAreaCount and the list's size, so a short AreaPoints is never
    // read past its end.
    const int areas = std::min(kAreaCount, static_cast<int>(scene.AreaPoints.size()));
    for (int area = 1; area <= areas; ++area) {
        const PathPoints& points = scene.AreaPoints[static_cast<std::size_t>(area - 1)];
        // Areas with fewer than two points are passed over before matches is asked.
        if (points.size() < 2 || !matches(area)) continue;
        for (const cPathPoint& p : points) {
            // The first qualifying point seeds the box, so a box reused from an earlier call never
            // leaks into this one.
            if (!started) {
                box = {p.X, p.Y, p.X, p.Y};
                started = true;
            }
            box.Left = std::min(box.Left, p.X);
            box.Top = std::min(box.Top, p.Y);
            box.Right = std::max(box.Right, p.X);
            box.Bottom = std::max(box.Bottom, p.Y);
        }
    }
    return started;
}

}  // namespace

PictureSize FitPicture(int canvasWidth, int canvasHeight, int pictureWidth, int pictureHeight,
                       bool maximize, int sizePercent) {
    // Maximising ignores both the picture's proportions and sizePercent.
    if (maximize) return {canvasWidth, canvasHeight};
    const double w = canvasWidth;
    const double h = canvasHeight;
    // Both candidate fits are worked out; canvas 1920 x 1080 with an 800 x 600 picture gives
    // fitHeight 1440, which is too tall, and fitWidth 1440, which fits, so the result is 1440 x
    // 1080.
    int fitHeight = NearestInt(w * pictureHeight / pictureWidth);
    int fitWidth = NearestInt(h * pictureWidth / pictureHeight);
    if (fitHeight <= canvasHeight) {
        fitWidth = canvasWidth;
    } else if (fitWidth <= canvasWidth) {
        fitHeight = canvasHeight;
    }
    // The percentage scales the fitted size; 50 turns 1440 x 1080 into 720 x 540.
    return {NearestInt(sizePercent / 100.0 * fitWidth), NearestInt(sizePercent / 100.0 * fitHeight)};
}

void PlacePicture(Scene& scene, PictureSize drawn) {
    scene.PictureWidth = drawn.Width;
    scene.PictureHeight = drawn.Height;
    // The factor makes twips * factor / 15 equal twips * drawn width / frame width, so a point at
    // the editor frame's right edge lands at the drawn picture's right edge.
    scene.FactorX = static_cast<float>(drawn.Width * TwipsPerPixel / kEditorFrameWidthTwips);
    scene.FactorY = static_cast<float>(drawn.Height * TwipsPerPixel / kEditorFrameHeightTwips);
    // Centred: a 720-pixel picture on a 1920 canvas starts at (1920 - 720) / 2 = 600.
    scene.PictureLeft = NearestInt((scene.CanvasWidth - drawn.Width) / 2.0);
    scene.PictureTop = NearestInt((scene.CanvasHeight - drawn.Height) / 2.0);
}

void MapAreaPoints(Scene& scene, const clsSettingsMotive& motive) {
    scene.AreaPoints.clear();
    // One list per path in path order; list index k belongs to area k + 1 in the later loops, and
    // a shift of 0 makes these canvas coordinates.
    for (const cPathpoints& path : motive.m_PathPoints) scene.AreaPoints.push_back(PathPointsOf(path, scene, 0, 0));
}

void ComputeAreaBoxes(Scene& scene) {
    Box box;
    // The wave box spans only Ripple areas and, unlike the all-areas box, is not clamped to the
    // canvas.
    if (BoundingBox(scene, [&](int area) { return scene.EffectOf(area) == AreaEffect::Ripple; }, box)) {
        scene.WaveAreasLeft = box.Left;
        scene.WaveAreasTop = box.Top;
        scene.WaveAreasRight = box.Right;
        scene.WaveAreasBottom = box.Bottom;
    }
    if (BoundingBox(scene, [](int) { return true; }, box)) {
        // Clamped so the buffers stay canvas-bounded: Left -40 becomes 0, and Right 2500 becomes
        // 1920 on a 1920-wide canvas.
        scene.AreasLeft = std::clamp(box.Left, 0, scene.CanvasWidth);
        scene.AreasTop = std::clamp(box.Top, 0, scene.CanvasHeight);
        scene.AreasRight = std::clamp(box.Right, 0, scene.CanvasWidth);
        scene.AreasBottom = std::clamp(box.Bottom, 0, scene.CanvasHeight);
    }
    // Cleared first, so boxes of areas that no longer have two points do not survive from an
    // earlier placement.
    scene.AreaBoxes.clear();
    const int areas = std::min(kAreaCount, static_cast<int>(scene.AreaPoints.size()));
    for (int area = 1; area <= areas; ++area) {
        const PathPoints& points = scene.AreaPoints[static_cast<std::size_t>(area - 1)];
        if (points.size() > 1) scene.AreaBoxes[area] = BoxOf(points);
    }
}

void MapAreaBoxPoints(Scene& scene, const clsSettingsMotive& motive) {
    scene.AreaBoxPoints.clear();
    for (int area = 1; area <= kAreaCount; ++area) {
        // Indexes m_PathPoints up to kAreaCount, so the motif must hold that many paths; every
        // area gets an entry, even an empty one, and the scene build adds AreasLeft and AreasTop
        // back to reach the canvas.
        scene.AreaBoxPoints[area] = PathPointsOf(motive.m_PathPoints[static_cast<std::size_t>(area - 1)], scene,
                                                 scene.AreasLeft, scene.AreasTop);
    }
}

}  // namespace tidepane

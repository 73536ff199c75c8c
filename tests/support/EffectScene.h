/*
 * Tests fill the scene through the constructor's defaults and AddArea, then call Build once the
 * areas are set. Build derives everything else from the polygons and effect names in two passes.
 * The first finds each area's box and the union of all boxes. The second uses that union to shift
 * the polygons, size the slice mask and fill the slices, barriers and snow picture.
 */
#pragma once
// A motif's scene for effect tests and benchmarks, built as scene setup and the scene build do
// it, for areas given in canvas pixels: effects, points, area boxes, box-relative points, the
// slice collections, the barrier matrix and the picture of the snow areas. Every parameter
// starts at the value the effect pages show by default; set others before Build().

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "effects/BarrierMatrix.h"
#include "effects/FillArea.h"
#include "effects/PixelArray.h"
#include "effects/Scene.h"
#include "effects/Slices.h"
#include "settings/motif/EffectParameters.h"

namespace tidepane::testing {

class EffectScene {
public:
    // Every area slot starts with no points, so areas never added get no box; all Waves, Bubbles
    // and Puffs entries get the same defaults.
    EffectScene(int width, int height) {
        scene.CanvasWidth = width;
        scene.CanvasHeight = height;
        scene.AreaPoints.assign(kAreaCount, {});
        scene.Snow = DefaultValues(kSnowParameters);
        scene.Waves.fill(DefaultValues(kRippleParameters));
        scene.Bubbles.fill(DefaultValues(kBubbleParameters));
        scene.Puffs.fill(DefaultValues(kSmokeParameters));
    }

    // Corners run top-left, top-right, bottom-right, bottom-left; Rectangle(10, 20, 50, 60) gives
    // Build a box of X 10, Y 20, W 40, H 40.
    static PathPoints Rectangle(int left, int top, int right, int bottom) {
        return {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
    }

    // Area number area (1 ... 15) with its effect and its polygon in canvas pixels.
    void AddArea(int area, std::string_view effect, PathPoints points) {
        // area is 1-based, so area 1 lands in slot 0; callers keep it within 1 ... kAreaCount.
        const auto i = static_cast<std::size_t>(area - 1);
        scene.AreaEffects[i] = std::string(effect);
        scene.AreaPoints[i] = std::move(points);
    }

    void Build() {
        Scene& s = scene;
        s.AreaBoxes.clear();
        s.AreaBoxPoints.clear();
        bool anyArea = false;
        bool anyWave = false;
        for (int area = 1; area <= kAreaCount; ++area) {
            const PathPoints& points = s.AreaPoints[static_cast<std::size_t>(area - 1)];
            // An area needs at least two points for a box; shorter ones get no box and do not
            // widen the bounds.
            if (points.size() < 2) continue;
            const auto [minX, maxX] = std::minmax_element(points.begin(), points.end(),
                [](const cPathPoint& a, const cPathPoint& b) { return a.X < b.X; });
            const auto [minY, maxY] = std::minmax_element(points.begin(), points.end(),
                [](const cPathPoint& a, const cPathPoint& b) { return a.Y < b.Y; });
            const auto int16 = [](int v) { return static_cast<std::int16_t>(v); };
            const cPathSize box{int16(minX->X), int16(minY->Y), int16(maxX->X - minX->X),
                                int16(maxY->Y - minY->Y)};
            s.AreaBoxes[area] = box;
            Widen(anyArea, s.AreasLeft, s.AreasTop, s.AreasRight, s.AreasBottom, box);
            // The wave bounds cover only ripple areas, while the Areas bounds cover every area
            // with a box.
            if (s.EffectOf(area) == AreaEffect::Ripple) {
                Widen(anyWave, s.WaveAreasLeft, s.WaveAreasTop, s.WaveAreasRight, s.WaveAreasBottom, box);
            }
        }

        slices.Clear();
        // The mask spans the union of all boxes, which is why the first pass has to finish before
        // this one.
        PixelArray mask(s.AreasWidth(), s.AreasHeight());
        barriers.Setup(s.CanvasWidth, s.CanvasHeight);
        snowAreas.Resize(s.CanvasWidth, s.CanvasHeight);
        PixelArray scratch;
        for (int area = 1; area <= kAreaCount; ++area) {
            const PathPoints& points = s.AreaPoints[static_cast<std::size_t>(area - 1)];
            // Points are offset by the union's top-left, not by the area's own box: with AreasLeft
            // 0 and AreasTop 20, canvas point (10, 20) becomes (10, 0).
            PathPoints boxPoints = points;
            for (cPathPoint& p : boxPoints) {
                p.X -= s.AreasLeft;
                p.Y -= s.AreasTop;
            }
            s.AreaBoxPoints[area] = boxPoints;
            const std::string_view effect = s.EffectOf(area);
            if (effect == AreaEffect::Ripple) BuildAreaSlices(area, boxPoints, mask, slices.WaveSlices);
            if (effect == AreaEffect::Bubble) BuildAreaSlices(area, boxPoints, mask, slices.BubbleSlices);
            if (effect == AreaEffect::Smoke) BuildAreaSlices(area, boxPoints, mask, slices.SmokeSlices);
            // Barriers and the snow picture are canvas-sized, so they take the canvas points, not
            // the shifted ones; scratch is reused across Delete areas.
            if (effect == AreaEffect::Delete) barriers.AddArea(points, BarrierFlagsOf(s, area - 1), scratch);
            if (effect == AreaEffect::Snow) FillArea(snowAreas, points, White);
        }
    }

    Scene scene;
    SceneSlices slices;
    BarrierMatrix barriers;
    PixelArray snowAreas;

private:
    // Merges box into the bounds; the first box sets them outright. Example: {10, 20, 40, 40} then
    // {0, 30, 20, 10} gives left 0, top 20, right 50, bottom 60.
    static void Widen(bool& started, int& left, int& top, int& right, int& bottom, const cPathSize& box) {
        if (!started) {
            left = box.X;
            top = box.Y;
            right = box.X + box.W;
            bottom = box.Y + box.H;
            started = true;
            return;
        }
        left = std::min<int>(left, box.X);
        top = std::min<int>(top, box.Y);
        right = std::max(right, box.X + box.W);
        bottom = std::max(bottom, box.Y + box.H);
    }
};

}  // namespace tidepane::testing

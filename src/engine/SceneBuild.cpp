// The first frame of a motif: everything the frames need is built here once, so the frame
// path itself only copies and blends.

#include <algorithm>

#include "effects/FillArea.h"
#include "effects/WhiteRuns.h"
#include "engine/Engine.h"

namespace tidepane {

namespace {

// Box-relative points moved back onto the canvas.
PathPoints CanvasPointsOf(const PathPoints& boxPoints, const Scene& scene) {
    PathPoints points = boxPoints;
    for (cPathPoint& p : points) {
        p.X += scene.AreasLeft;
        p.Y += scene.AreasTop;
    }
    return points;
}

}  // namespace

void Engine::SceneBuild() {
    snowActive_ = false;
    slices_.Clear();
    text_.CreateTextObjects();
    barriers_.Setup(scene_.CanvasWidth, scene_.CanvasHeight);
    // Scratch pictures of this build only: the areas are rasterised into them and read out.
    PixelArray snowMatrix;  // the snow areas in white, canvas-sized when there is one
    PixelArray deleteMatrix;
    PixelArray areaMask(std::max(scene_.AreasWidth(), 0), std::max(scene_.AreasHeight(), 0));

    for (int area = 1; area <= kAreaCount; ++area) {
        const auto found = scene_.AreaBoxPoints.find(area);
        if (found == scene_.AreaBoxPoints.end()) continue;
        const PathPoints& boxPoints = found->second;
        const std::string_view effect = scene_.EffectOf(area);
        if (effect == AreaEffect::Ripple) {
            BuildAreaSlices(area, boxPoints, areaMask, slices_.WaveSlices);
        } else if (effect == AreaEffect::Snow) {
            if (snowMatrix.IsEmpty()) snowMatrix.Resize(scene_.CanvasWidth, scene_.CanvasHeight);
            FillArea(snowMatrix, CanvasPointsOf(boxPoints, scene_), White);
            snowActive_ = true;
        } else if (effect == AreaEffect::Bubble) {
            BuildAreaSlices(area, boxPoints, areaMask, slices_.BubbleSlices);
        } else if (effect == AreaEffect::Smoke) {
            BuildAreaSlices(area, boxPoints, areaMask, slices_.SmokeSlices);
        } else if (effect == AreaEffect::Delete) {
            barriers_.AddArea(CanvasPointsOf(boxPoints, scene_), BarrierFlagsOf(scene_, area - 1), deleteMatrix);
        }
    }

    waveBox_ = {};
    for (const auto& [area, slices] : slices_.WaveSlices) {
        for (const clsSlice& slice : slices.GetSlices()) {
            const CanvasStart start = SliceStartOnCanvas(slice, scene_.AreasLeft, scene_.AreasTop);
            waveBox_ = waveBox_.United({start.X, start.Y, start.X + slice.Length(), start.Y + 1});
        }
    }
    wholeFrameDue_ = true;

    wave_.setup(scene_, background_, slices_.WaveSlices);
    bubbles_.setup(scene_, slices_.BubbleSlices, random_);
    smoke_.setup(scene_, slices_.SmokeSlices, random_);
    combine_ = background_;
    snow_.setup(scene_, snowMatrix, random_);
    snowSpans_.clear();
    ForEachWhiteRun(snowMatrix, [this](int startX, int endX, int y) { snowSpans_.push_back({startX, endX, y}); });
}

}  // namespace tidepane

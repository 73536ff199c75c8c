#pragma once
// Rising bubbles from every bubble area: each bubble is born at a random point of its area,
// rises, sways and drifts sideways, fades in, and is born again in its area when its life
// ends or when it enters a barrier that deletes bubbles (bit 2); a barrier that hides bubbles
// (bit 8) keeps it from being drawn.
//
// Life cycle:
//   setup(scene, bubbleSlices, rnd)  once per motif: one emitter per bubble area with slices,
//       each with BubbleCount + 1 bubbles; an area without slices emits nothing.
//   frame(combine, barriers, rnd)  once per frame: an area whose BubbleCount changed gets a new
//       set of bubbles for the next frame; every bubble moves and is drawn into combine.
//
// The parameters are read from the scene every frame (index 0 for all areas with
// StdBubbleForAll, else the area's own index), so a live change shows at once.

#include <cstdint>
#include <span>
#include <vector>

#include "effects/BarrierMatrix.h"
#include "effects/ParameterLimits.h"
#include "effects/ParticleEmitter.h"
#include "effects/PixelArray.h"
#include "effects/Random.h"
#include "effects/Scene.h"
#include "effects/Slices.h"
#include "effects/SpriteBlender.h"

namespace tidepane {

struct clsBubble {
    std::int32_t Idx = 0;  // number within the area; gives the bubble its own sway phase
    double X = 0.0;        // sprite's top-left position on the canvas
    double Y = 0.0;
    double YMov = 0.0;   // the bubble's own rise per frame
    double XGrav = 0.0;  // current sideways drift
    double YGrav = 0.0;  // extra rise per frame
    double LifeTime = 0.0;
    std::int32_t Intensity = 0;
};

class BubbleEffect {
public:
    void setup(const Scene& scene, const AreaSlices& bubbleSlices, Random& rnd);
    void frame(PixelArray& combine, const BarrierMatrix& barriers, Random& rnd);

    // The bubbles of area number area (1 ... 15); empty for an area that emits none.
    std::span<const clsBubble> Bubbles(int area) const;

private:
    using Emitter = ParticleEmitter<clsBubble>;

    clsBubbleSetting ParametersOf(const Emitter& emitter) const;
    void CreateBubbles(const Emitter& emitter, std::vector<clsBubble>& bubbles, Random& rnd) const;
    void Birth(const Emitter& emitter, const clsBubbleSetting& parameters, clsBubble& bubble,
               Random& rnd) const;
    void MoveAndDraw(const Emitter& emitter, const clsBubbleSetting& parameters, clsBubble& bubble,
                     PixelArray& combine, const BarrierMatrix& barriers, Random& rnd) const;

    const Scene* scene_ = nullptr;
    BlendSprite sprite_;
    std::vector<Emitter> emitters_;
};

}  // namespace tidepane

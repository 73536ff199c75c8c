#pragma once
// Mystic smoke from every smoke area: soft puffs are born at random points of their area, rise
// and drift sideways, fade in, and when their life ends (or they enter a barrier that deletes
// smoke, bit 32) fade out and are born again in the area; a barrier that hides smoke (bit 16)
// keeps them from being drawn. Two puff pictures exist, a wide and a tall one; PuffType 0 or
// 1 picks one, 2 lets each puff pick at random at every birth.
//
// Life cycle:
//   setup(scene, smokeSlices, rnd)  once per motif: one emitter per smoke area with slices, each
//       with PuffCount + 1 puffs (an area without slices emits nothing); the two puff sprites
//       when the first motif with smoke comes.
//   frame(combine, barriers, rnd)  once per frame: an area whose PuffCount changed gets a new set
//       of puffs for the next frame; every puff moves and is drawn into combine.
//
// The parameters are read from the scene every frame (index 0 for all areas with
// StdSmokeForAll, else the area's own index).

#include <array>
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
#include "effects/Sprites.h"

namespace tidepane {

struct clsPuff {
    double X = 0.0;  // sprite's top-left position on the canvas
    double Y = 0.0;
    double YMov = 0.0;   // rise per frame
    double XGrav = 0.0;  // current sideways drift
    double YGrav = 0.0;  // 0 from the first rebirth on; not read by the smoke
    double LifeTime = 0.0;
    std::int32_t Intensity = 0;
    std::int32_t PuffType = 0;  // which picture: 0 wide, 1 tall
};

class SmokeEffect {
public:
    void setup(const Scene& scene, const AreaSlices& smokeSlices, Random& rnd);
    void frame(PixelArray& combine, const BarrierMatrix& barriers, Random& rnd);

    // The puffs of area number area (1 ... 15); empty for an area that emits none.
    std::span<const clsPuff> Puffs(int area) const;

private:
    using Emitter = ParticleEmitter<clsPuff>;

    clsSmokeSetting ParametersOf(const Emitter& emitter) const;
    void CreatePuffs(const Emitter& emitter, std::vector<clsPuff>& puffs, Random& rnd) const;
    // Places the puff; the sprite half width is that of pictureType.
    void Birth(const Emitter& emitter, const clsSmokeSetting& parameters, int pictureType,
               clsPuff& puff, Random& rnd) const;
    void MoveAndDraw(const Emitter& emitter, const clsSmokeSetting& parameters, clsPuff& puff,
                     PixelArray& combine, const BarrierMatrix& barriers, Random& rnd) const;
    const BlendSprite& SpriteOf(int type) const { return sprites_[type == 1 ? 1U : 0U]; }

    const Scene* scene_ = nullptr;
    std::array<BlendSprite, PuffTypes> sprites_;
    std::vector<Emitter> emitters_;
};

}  // namespace tidepane

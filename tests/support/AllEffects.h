#pragma once
// The four effects of an EffectScene, set up once and run frame by frame as the frame cycle
// runs them: the background copied into the frame, then waves, snow, bubbles and smoke.

#include <cstring>

#include "effects/BubbleEffect.h"
#include "effects/PixelArray.h"
#include "effects/Random.h"
#include "effects/SmokeEffect.h"
#include "effects/SnowEffect.h"
#include "effects/WaveEffect.h"
#include "EffectScene.h"

namespace tidepane::testing {

struct AllEffects {
    void setup(EffectScene& es, const PixelArray& background, Random& rnd) {
        wave.setup(es.scene, background, es.slices.WaveSlices);
        snow.setup(es.scene, es.snowAreas, rnd);
        bubbles.setup(es.scene, es.slices.BubbleSlices, rnd);
        smoke.setup(es.scene, es.slices.SmokeSlices, rnd);
    }

    // combine must have the size of background; copying into it allocates nothing.
    void frame(PixelArray& combine, const PixelArray& background, const BarrierMatrix& barriers, Random& rnd) {
        std::memcpy(combine.Data(), background.Data(), background.SizeInBytes());
        wave.frame(combine);
        snow.frame(combine, barriers, rnd);
        bubbles.frame(combine, barriers, rnd);
        smoke.frame(combine, barriers, rnd);
    }

    WaveEffect wave;
    SnowEffect snow;
    BubbleEffect bubbles;
    SmokeEffect smoke;
};

}  // namespace tidepane::testing

#pragma once
// The four effects of an EffectScene, set up once and run frame by frame as the frame cycle
// runs them: the background copied into the frame, then waves, snow, bubbles and smoke.

#include <array>
#include <cstring>
#include <string_view>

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

    // The steps of a frame, in the order frameSteps runs them.
    static constexpr std::array<std::string_view, 5> StepNames = {"copy", "waves", "snow", "bubbles", "smoke"};

    // combine must have the size of background; copying into it allocates nothing.
    void frame(PixelArray& combine, const PixelArray& background, const BarrierMatrix& barriers, Random& rnd) {
        frameSteps(combine, background, barriers, rnd, [](std::size_t, auto&& work) { work(); });
    }

    // One frame, each step run as step(index into StepNames, work), so a caller can time them.
    template <typename Step>
    void frameSteps(PixelArray& combine, const PixelArray& background, const BarrierMatrix& barriers, Random& rnd,
                    Step&& step) {
        step(0, [&] { std::memcpy(combine.Data(), background.Data(), background.SizeInBytes()); });
        step(1, [&] { wave.frame(combine); });
        step(2, [&] { snow.frame(combine, barriers, rnd); });
        step(3, [&] { bubbles.frame(combine, barriers, rnd); });
        step(4, [&] { smoke.frame(combine, barriers, rnd); });
    }

    WaveEffect wave;
    SnowEffect snow;
    BubbleEffect bubbles;
    SmokeEffect smoke;
};

}  // namespace tidepane::testing

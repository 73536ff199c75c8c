// The reference heavy frame: every effect at the top of its range on a full-screen canvas.
// Four wave areas covering a third of the canvas, 5001 falling flakes over a full pile of 2000,
// four bubble areas of 501 bubbles, four smoke areas of 201 puffs (both pictures mixed) and two
// barrier areas. A frame is what the frame cycle does for the effects: copy the background into
// the frame under composition, then waves, snow, bubbles and smoke. Compare it with
// BM_FrameCopy1080p of the same run, the copy alone.

#include <benchmark/benchmark.h>


#include "../tests/support/AllEffects.h"
#include "../tests/support/EffectScene.h"
#include "BenchCanvas.h"
#include "effects/Random.h"

namespace tidepane::bench {
namespace {

using testing::AllEffects;
using testing::EffectScene;

EffectScene HeavyScene(int scale) {
    const int s = scale;
    EffectScene es(FrameWidth * s, FrameHeight * s);
    for (int i = 0; i < 4; ++i) {
        es.AddArea(1 + i, AreaEffect::Ripple, EffectScene::Rectangle(i * 480 * s, 600 * s, (i + 1) * 480 * s, 960 * s));
        es.AddArea(5 + i, AreaEffect::Bubble,
                   EffectScene::Rectangle((100 + i * 480) * s, 880 * s, (300 + i * 480) * s, 940 * s));
        es.AddArea(9 + i, AreaEffect::Smoke,
                   EffectScene::Rectangle((150 + i * 480) * s, 420 * s, (300 + i * 480) * s, 460 * s));
    }
    es.AddArea(13, AreaEffect::Snow, EffectScene::Rectangle(0, 1000 * s, FrameWidth * s - 1, 1040 * s));
    es.AddArea(14, AreaEffect::Delete, EffectScene::Rectangle(700 * s, 150 * s, 1100 * s, 300 * s));
    es.AddArea(15, AreaEffect::Delete, EffectScene::Rectangle(1400 * s, 200 * s, 1700 * s, 350 * s));
    es.scene.Barriers[13].DeleteSnow = es.scene.Barriers[13].HideSmoke = true;
    es.scene.Barriers[14].DeleteBubble = es.scene.Barriers[14].HideSnow = true;

    es.scene.Snow.Count = 5000;
    es.scene.Snow.Amount = 2000;
    FillField(es.scene.Bubbles, &clsBubbleSetting::BubbleCount, 500);
    FillField(es.scene.Bubbles, &clsBubbleSetting::BubbleLifetime, 60);
    FillField(es.scene.Puffs, &clsSmokeSetting::PuffCount, 200);
    FillField(es.scene.Puffs, &clsSmokeSetting::PuffType, 2);
    es.Build();
    return es;
}

class HeavyFrame {
public:
    explicit HeavyFrame(int scale)
        : es_(HeavyScene(scale)),
          background_(MakeCanvas(FrameWidth * scale, FrameHeight * scale)),
          combine_(background_),
          rnd_(17) {
        effects_.setup(es_, background_, rnd_);
    }

    void Render() { effects_.frame(combine_, background_, es_.barriers, rnd_); }

    // Runs frames until the snow pile is full, so every effect is in its steady state.
    void WarmUp() {
        for (int frame = 0; frame < 5000 && Settled() < 2000; ++frame) Render();
    }

    std::size_t Settled() const { return effects_.snow.Settled().size(); }
    const PixelArray& Combine() const { return combine_; }

private:
    EffectScene es_;
    PixelArray background_;
    PixelArray combine_;
    DefaultRandom rnd_;
    AllEffects effects_;
};

void BM_HeavyFrame(benchmark::State& state) {
    HeavyFrame heavy(static_cast<int>(state.range(0)));
    heavy.WarmUp();
    for (auto _ : state) {
        heavy.Render();
        benchmark::DoNotOptimize(heavy.Combine().Data());
        benchmark::ClobberMemory();
    }
    state.counters["settled"] = static_cast<double>(heavy.Settled());
}
// Scale 1 is 1920 x 1080, scale 2 is 3840 x 2160.
BENCHMARK(BM_HeavyFrame)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tidepane::bench

// The reference heavy frame: every effect at the top of its range on a full-screen canvas.
// Four wave areas covering a third of the canvas, 5001 falling flakes over a full pile of 2000,
// four bubble areas of 501 bubbles, four smoke areas of 201 puffs (both pictures mixed) and two
// barrier areas. A frame is what the frame cycle does for the effects: copy the background into
// the frame under composition, then waves, snow, bubbles and smoke.
//
// Beside the time of a frame it reports the milliseconds of each step (copy_ms, waves_ms, ...)
// and the frame's time as a multiple of one copy of the same buffers: x_warm_copy against a
// copy whose buffers sit in the cache, as the frame's own buffers do from frame to frame, and
// x_cold_copy against a copy after the caches were flushed.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstring>
#include <string>
#include <vector>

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
    template <typename Step>
    void Render(Step&& step) {
        effects_.frameSteps(combine_, background_, es_.barriers, rnd_, step);
    }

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

using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::duration duration) { return std::chrono::duration<double, std::milli>(duration).count(); }

// The fastest of a few copies of source into target, in milliseconds. Cold copies first write a
// buffer far larger than the caches, so both buffers come from memory.
double CopyMilliseconds(const PixelArray& source, PixelArray& target, bool cold) {
    constexpr std::size_t FlushBytes = std::size_t{256} << 20U;
    std::vector<std::uint8_t> flush(cold ? FlushBytes : 0);
    double fastest = 1e9;
    for (int round = 0; round < 12; ++round) {
        if (cold) {
            std::fill(flush.begin(), flush.end(), static_cast<std::uint8_t>(round));
            benchmark::DoNotOptimize(flush.data());
        } else {
            std::memcpy(target.Data(), source.Data(), source.SizeInBytes());
        }
        benchmark::ClobberMemory();
        const auto started = Clock::now();
        std::memcpy(target.Data(), source.Data(), source.SizeInBytes());
        benchmark::ClobberMemory();
        fastest = std::min(fastest, Milliseconds(Clock::now() - started));
    }
    return fastest;
}

void BM_HeavyFrame(benchmark::State& state) {
    const int scale = static_cast<int>(state.range(0));
    HeavyFrame heavy(scale);
    heavy.WarmUp();
    std::array<Clock::duration, AllEffects::StepNames.size()> steps{};
    const auto started = Clock::now();
    for (auto _ : state) {
        heavy.Render([&](std::size_t step, auto&& work) {
            const auto stepStarted = Clock::now();
            work();
            steps[step] += Clock::now() - stepStarted;
        });
        benchmark::DoNotOptimize(heavy.Combine().Data());
        benchmark::ClobberMemory();
    }
    const double frames = static_cast<double>(state.iterations());
    const double frameMs = Milliseconds(Clock::now() - started) / frames;
    for (std::size_t step = 0; step < steps.size(); ++step) {
        state.counters[std::string(AllEffects::StepNames[step]) + "_ms"] = Milliseconds(steps[step]) / frames;
    }

    const PixelArray source = MakeCanvas(FrameWidth * scale, FrameHeight * scale);
    PixelArray target(source.Width(), source.Height());
    const double warm = CopyMilliseconds(source, target, false);
    const double cold = CopyMilliseconds(source, target, true);
    state.counters["warm_copy_ms"] = warm;
    state.counters["cold_copy_ms"] = cold;
    state.counters["x_warm_copy"] = frameMs / warm;
    state.counters["x_cold_copy"] = frameMs / cold;
    state.counters["settled"] = static_cast<double>(heavy.Settled());
}
// Scale 1 is 1920 x 1080, scale 2 is 3840 x 2160.
BENCHMARK(BM_HeavyFrame)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tidepane::bench

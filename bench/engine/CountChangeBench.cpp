// What a count slider of the live preview costs while the animation runs: the frame tick right
// after the snow count grows from 10 to 5000 (arg 1), the bubble count from 5 to 500 in all
// four bubble areas, which share it (arg 2), or both (arg 3), on the reference heavy motif at
// 1920 x 1080. Only that tick is timed; "next_ms" is the tick after it, when a new set of
// bubbles takes over. Then the counts go back down in untimed ticks. Compare with the frame
// interval of the motif's 25 fps, 40 ms, and with BM_EngineFrame.

#include <benchmark/benchmark.h>

#include <chrono>

#include "HeavyMotif.h"

namespace tidepane::bench {
namespace {

using Seconds = std::chrono::duration<double>;

void BM_CountGrows(benchmark::State& state) {
    const bool snow = (state.range(0) & 1) != 0;
    const bool bubbles = (state.range(0) & 2) != 0;
    EngineRun run(BaseWidth, BaseHeight);
    Scene& scene = run.engine().scene();
    const auto setCounts = [&](bool high) {
        if (snow) scene.Snow.Count = static_cast<std::int16_t>(high ? 5000 : 10);
        if (bubbles) scene.Bubbles[0].BubbleCount = static_cast<std::int16_t>(high ? 500 : 5);
    };
    scene.Snow.Count = 10;
    scene.Bubbles[0].BubbleCount = 5;
    for (int frame = 0; frame < 300; ++frame) run.Tick();

    double next = 0.0;
    for (auto _ : state) {
        setCounts(true);
        auto start = std::chrono::steady_clock::now();
        run.Tick();
        state.SetIterationTime(Seconds(std::chrono::steady_clock::now() - start).count());
        benchmark::DoNotOptimize(run.engine().CombinePixels().Data());

        start = std::chrono::steady_clock::now();
        run.Tick();
        next += Seconds(std::chrono::steady_clock::now() - start).count();

        setCounts(false);
        run.Tick();
        run.Tick();
    }
    state.counters["next_ms"] = benchmark::Counter(next * 1000.0, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_CountGrows)->Arg(1)->Arg(2)->Arg(3)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tidepane::bench

// The engine's whole frame and its motif set-up, as the display window calls them.
//
// BM_EngineFrame: one frame tick of the reference heavy motif, with everything the window
// gets: four wave areas over a third of the canvas, 5001 flakes over a full pile of 2000, four
// bubble areas of 501 bubbles, four smoke areas of 201 puffs, two barrier areas and two text
// lines, at 1920 x 1080 (scale 1) and 3840 x 2160 (scale 2). Compare with BM_HeavyFrame of
// frame_benchmarks, the effects alone.
//
// BM_SceneSetup: scene setup and background composition of a motif with a 1600-pixel JPEG on
// a 1920 x 1080 canvas. BM_SceneBuild: the first-frame build of the heavy motif.
// The program's main (TextAndPictureBench.cpp) provides the GUI application for fonts.

#include <benchmark/benchmark.h>

#include <memory>

#include "HeavyMotif.h"

namespace tidepane::bench {
namespace {

void BM_EngineFrame(benchmark::State& state) {
    const int scale = static_cast<int>(state.range(0));
    EngineRun run(BaseWidth * scale, BaseHeight * scale);
    // Until the snow pile is full, the logo has gone and the text lines rest.
    for (int frame = 0; frame < 6000; ++frame) run.Tick();
    for (auto _ : state) {
        run.Tick();
        benchmark::DoNotOptimize(run.engine().CombinePixels().Data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_EngineFrame)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_SceneSetup(benchmark::State& state) {
    clsSettingsProg prog;
    prog.m_BackgroundImage = PictureFile(1600, 1200);
    prog.m_SizeBackground = 100;
    clsSettingsMotive motive = HeavyMotif().motive;
    clssettingsMotiveText texts;
    QtGraphics graphics;
    SteppedClock clock;
    DefaultRandom random(1);
    Engine engine(graphics, clock, random);
    for (auto _ : state) {
        engine.SizeCanvas(BaseWidth, BaseHeight);
        engine.SetGlobalSettings(ViewMode::Window, &prog, &motive, &texts);
        engine.ComposeBackground();
        benchmark::DoNotOptimize(engine.BackgroundPixels().Data());
    }
}
BENCHMARK(BM_SceneSetup)->Unit(benchmark::kMillisecond);

void BM_SceneBuild(benchmark::State& state) {
    EngineRun run(BaseWidth, BaseHeight);
    for (auto _ : state) {
        run.engine().SceneBuild();
        benchmark::DoNotOptimize(run.engine().CombinePixels().Data());
    }
}
BENCHMARK(BM_SceneBuild)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tidepane::bench

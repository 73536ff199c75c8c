// The floor of one frame and the sprite blend paths.

#include <benchmark/benchmark.h>

#include <cstring>

#include "BenchCanvas.h"
#include "effects/SpriteBlender.h"
#include "render/RenderDLL.h"

namespace tidepane::bench {
namespace {

// Copying the background into the frame under composition: the least a frame costs.
void BM_FrameCopy1080p(benchmark::State& state) {
    const PixelArray background = MakeCanvas();
    PixelArray combine(FrameWidth, FrameHeight);
    for (auto _ : state) {
        std::memcpy(combine.Data(), background.Data(), background.SizeInBytes());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(background.SizeInBytes()));
}
BENCHMARK(BM_FrameCopy1080p);

constexpr int SpritesPerBatch = 1000;

// A batch of sprites of the given size drawn into a 1080p canvas; the canvas is reset from
// the background between batches outside the timing.
template <typename Draw>
void RunSpriteBatch(benchmark::State& state, Draw draw) {
    const int w = static_cast<int>(state.range(0));
    const int h = static_cast<int>(state.range(1));
    const PixelArray background = MakeCanvas();
    PixelArray combine = background;
    const PixelArray sprite = MakeSoftSprite(w, h);
    const BlendSprite prepared(sprite);
    const auto placements = MakePlacements(SpritesPerBatch, w, h);
    for (auto _ : state) {
        state.PauseTiming();
        std::memcpy(combine.Data(), background.Data(), background.SizeInBytes());
        state.ResumeTiming();
        for (const SpritePlacement& p : placements) draw(combine, sprite, prepared, p);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * SpritesPerBatch);
}

void BM_SpritesTable(benchmark::State& state) {
    RunSpriteBatch(state, [](PixelArray& combine, const PixelArray& sprite, const BlendSprite&,
                             const SpritePlacement& p) {
        DrawDibPixFaster(combine.Data(), sprite.Data(), combine.Width(), sprite.Width(), sprite.Height(),
                         p.x, p.y, p.intensity);
    });
}

void BM_SpritesFast(benchmark::State& state) {
    RunSpriteBatch(state, [](PixelArray& combine, const PixelArray&, const BlendSprite& prepared,
                             const SpritePlacement& p) { prepared.Draw(combine, p.x, p.y, p.intensity); });
}

// Flake-sized, bubble-sized, and the two puff pictures.
void SpriteSizes(benchmark::internal::Benchmark* b) {
    b->Args({5, 5})->Args({8, 8})->Args({100, 48})->Args({52, 58});
}
BENCHMARK(BM_SpritesTable)->Apply(SpriteSizes);
BENCHMARK(BM_SpritesFast)->Apply(SpriteSizes);

}  // namespace
}  // namespace tidepane::bench

// The frame path allocates nothing once the scene is built, also while the live preview changes
// the particle counts and the snow amount. Counted through the global allocation functions.

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "support/AllEffects.h"
#include "support/EffectScene.h"

namespace {
// Set only around the frame loops, so allocations by scene building, setup and the test framework
// itself are not counted.
std::atomic<bool> countingAllocations{false};
std::atomic<long> allocations{0};
}  // namespace

// Replaces the global allocation function for the whole test binary, so every new expression and
// every standard container allocation passes through the counter.
void* operator new(std::size_t size) {
    if (countingAllocations.load(std::memory_order_relaxed)) allocations.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, so a zero-size request asks for one byte, keeping new's rule of a
    // non-null result.
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
// Both deletes release with free, matching the malloc above.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace tidepane {
namespace {

using testing::AllEffects;
using testing::EffectScene;

TEST(FramePath, AllocatesNothingAfterSetupEvenWhenCountsChange) {
    EffectScene es(160, 120);
    es.AddArea(1, AreaEffect::Ripple, EffectScene::Rectangle(0, 60, 159, 100));
    es.AddArea(2, AreaEffect::Snow, EffectScene::Rectangle(0, 105, 159, 110));
    es.AddArea(3, AreaEffect::Bubble, EffectScene::Rectangle(20, 90, 50, 95));
    es.AddArea(4, AreaEffect::Smoke, EffectScene::Rectangle(100, 80, 140, 90));
    es.AddArea(5, AreaEffect::Delete, EffectScene::Rectangle(60, 10, 90, 30));
    // Area 5's barrier deletes snow and hides bubbles, so barrier handling is on the frame path
    // too.
    es.scene.Barriers[4].DeleteSnow = es.scene.Barriers[4].HideBubble = true;
    es.scene.Snow.Amount = 300;
    FillField(es.scene.Puffs, &clsSmokeSetting::PuffType, 2);
    es.Build();

    const PixelArray background(160, 120);
    PixelArray combine(160, 120);
    DefaultRandom rnd(1);
    AllEffects effects;
    effects.setup(es, background, rnd);

    const auto frames = [&](int count) {
        for (int i = 0; i < count; ++i) effects.frame(combine, background, es.barriers, rnd);
    };
    countingAllocations = true;
    frames(200);
    // Mid-run, the counts are raised well past the setup values and later lowered, and the frames
    // must still not allocate.
    es.scene.Snow.Count = 4000;
    FillField(es.scene.Bubbles, &clsBubbleSetting::BubbleCount, 500);
    FillField(es.scene.Puffs, &clsSmokeSetting::PuffCount, 200);
    frames(100);
    es.scene.Snow.Amount = 100;
    es.scene.Snow.Count = 10;
    FillField(es.scene.Bubbles, &clsBubbleSetting::BubbleCount, 5);
    frames(20);
    countingAllocations = false;

    EXPECT_EQ(allocations.load(), 0);
    // The settled snow stays within the lowered Amount of 100.
    EXPECT_LE(effects.snow.Settled().size(), 100U);
    EXPECT_GT(effects.snow.Settled().size(), 50U);
    // A bubble count of 5 gives 6 bubbles. The puffs keep the 200 set earlier, so there are 201.
    EXPECT_EQ(effects.bubbles.Bubbles(3).size(), 6U);
    EXPECT_EQ(effects.smoke.Puffs(4).size(), 201U);
}

}  // namespace
}  // namespace tidepane

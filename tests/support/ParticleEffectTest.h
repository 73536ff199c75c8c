#pragma once
// The fixture of the particle effects' tests (snow, bubbles, smoke): the scene a test builds,
// the canvas the effect's frames draw on (cleared before each), and a seeded source of chance.

#include <gtest/gtest.h>

#include <cstdint>

#include "effects/PixelArray.h"
#include "effects/Random.h"
#include "support/EffectScene.h"

namespace tidepane::testing {

template <typename Effect>
class ParticleEffectTest : public ::testing::Test {
protected:
    ParticleEffectTest(int width, int height, std::uint64_t seed) : es(width, height), canvas(width, height), rnd(seed) {}

    // Draws count frames, each on a black canvas.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            canvas.Clear();
            effect.frame(canvas, es.barriers, rnd);
        }
    }
    bool IsBlack(int x, int y) const {
        const std::uint8_t* p = canvas.PixelAt(x, y);
        return p[ChannelBlue] == 0 && p[ChannelGreen] == 0 && p[ChannelRed] == 0;
    }
    bool RowIsBlack(int y) const {
        for (int x = 0; x < canvas.Width(); ++x) {
            if (!IsBlack(x, y)) return false;
        }
        return true;
    }

    EffectScene es;
    PixelArray canvas;
    DefaultRandom rnd;
    Effect effect;
};

}  // namespace tidepane::testing

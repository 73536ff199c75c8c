/*
 * Compares BlendSprite with the reference routine DrawDibPixFaster. The prepared sprite is drawn,
 * with clipping, onto a 30 x 20 target. The reference draws onto a 70 x 60 copy with a 20-pixel
 * margin, so it never has to clip, and the inner parts must match byte for byte. A second test
 * checks that intensities outside the valid range act like its ends.
 */
#include "effects/SpriteBlender.h"

#include <gtest/gtest.h>

#include <random>

#include "render/RenderDLL.h"

namespace tidepane {
namespace {

PixelArray RandomPixels(int width, int height, std::mt19937& generator) {
    PixelArray pixels(width, height);
    std::uniform_int_distribution<int> byte(0, 255);
    // Every byte of the buffer gets a random value, so any byte the blend does not write is left
    // at random.
    for (std::size_t i = 0; i < pixels.SizeInBytes(); ++i) {
        pixels.Data()[i] = static_cast<std::uint8_t>(byte(generator));
    }
    return pixels;
}

// A grey sprite with a black border, bright spots and random values, as the sprite pictures are.
PixelArray RandomSprite(int width, int height, std::mt19937& generator) {
    PixelArray sprite = RandomPixels(width, height, generator);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // The second check runs after the first, so a border pixel such as (3, 0) ends up
            // bright at 255.
            if (x == 0 || y == 0) sprite.PixelAt(x, y)[ChannelBlue] = 0;
            if ((x + y) % 7 == 3) sprite.PixelAt(x, y)[ChannelBlue] = 255;
        }
    }
    return sprite;
}

TEST(BlendSprite, PartsOutsideTheTargetAreLeftOut) {
    std::mt19937 generator(5);
    const PixelArray sprite = RandomSprite(20, 12, generator);
    const BlendSprite prepared(sprite);
    // Drawn onto a canvas with a 20-pixel margin, then compared with the inner 30 x 20 part.
    PixelArray inner = RandomPixels(30, 20, generator);
    // 70 x 60 is the 30 x 20 target with 20 pixels on each side; the inner part is copied to
    // offset (20, 20).
    PixelArray framed(70, 60);
    for (int y = 0; y < 20; ++y) {
        std::copy_n(inner.Row(y), inner.Stride(), framed.PixelAt(20, y + 20));
    }
    struct Position { int x, y; };
    for (const Position p : {Position{-5, -3}, Position{25, 15}, Position{-19, 19}, Position{29, -11},
                             Position{-20, 0}, Position{30, 5}, Position{-2000000000, 2000000000}}) {
        prepared.Draw(inner, p.x, p.y, 200);
        // The 20 x 12 sprite only overlaps the target when -20 < x < 30 and -12 < y < 20. Within
        // this range, x + 20 and y + 20 keep it inside the framed copy; for example, x = 29
        // reaches column 69 and y = 19 reaches row 50.
        if (p.x > -20 && p.y > -20 && p.x < 50 && p.y < 40) {
            DrawDibPixFaster(framed.Data(), sprite.Data(), 70, 20, 12, p.x + 20, p.y + 20, 200);
        }
    }
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 30; ++x) {
            for (int c = 0; c < PixelBytes; ++c) {
                ASSERT_EQ(inner.PixelAt(x, y)[c], framed.PixelAt(x + 20, y + 20)[c]) << x << "," << y;
            }
        }
    }
}

TEST(BlendSprite, IntensityBeyondTheRangeIsHeldAtItsEnds) {
    PixelArray sprite(1, 1);
    sprite.PixelAt(0, 0)[ChannelBlue] = 128;
    const BlendSprite prepared(sprite);
    PixelArray target(2, 1);
    // With 1000 the red channel takes the sprite's 128 as at full strength; with -7 it gets 0.
    prepared.Draw(target, 0, 0, 1000);
    prepared.Draw(target, 1, 0, -7);
    EXPECT_EQ(target.PixelAt(0, 0)[ChannelRed], 128);
    EXPECT_EQ(target.PixelAt(1, 0)[ChannelRed], 0);
}

}  // namespace
}  // namespace tidepane

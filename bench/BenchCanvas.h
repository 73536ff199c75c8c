#pragma once
// Canvases and sprites for the frame benchmarks, made the same way on every run.

#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "effects/PixelArray.h"

namespace tidepane::bench {

inline constexpr int FrameWidth = 1920;
inline constexpr int FrameHeight = 1080;

// A canvas of width x height filled with a fixed pseudo-random picture.
inline PixelArray MakeCanvas(int width = FrameWidth, int height = FrameHeight, unsigned seed = 1) {
    PixelArray canvas(width, height);
    std::mt19937 generator(seed);
    std::uniform_int_distribution<int> byte(0, 255);
    for (std::size_t i = 0; i < canvas.SizeInBytes(); ++i) {
        canvas.Data()[i] = (i % PixelBytes == ChannelUnused) ? 0 : static_cast<std::uint8_t>(byte(generator));
    }
    return canvas;
}

// A soft grey blob on black, brightest (peak) in the middle, like the bubble and puff pictures.
inline PixelArray MakeSoftSprite(int width, int height, int peak = 150) {
    PixelArray sprite(width, height);
    const double cx = (width - 1) / 2.0;
    const double cy = (height - 1) / 2.0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const double dx = (x - cx) / (cx + 1);
            const double dy = (y - cy) / (cy + 1);
            const double v = std::max(0.0, 1.0 - (dx * dx + dy * dy));
            const auto grey = static_cast<std::uint8_t>(std::lround(peak * v));
            std::uint8_t* p = sprite.PixelAt(x, y);
            p[ChannelBlue] = p[ChannelGreen] = p[ChannelRed] = grey;
        }
    }
    return sprite;
}

// Where and how bright each sprite of a batch is drawn; every sprite lies inside the canvas.
struct SpritePlacement {
    int x;
    int y;
    int intensity;
};

inline std::vector<SpritePlacement> MakePlacements(int count, int spriteWidth, int spriteHeight,
                                                   int width = FrameWidth, int height = FrameHeight,
                                                   unsigned seed = 2) {
    std::mt19937 generator(seed);
    std::uniform_int_distribution<int> x(0, width - spriteWidth);
    std::uniform_int_distribution<int> y(0, height - spriteHeight);
    std::uniform_int_distribution<int> intensity(0, 255);
    std::vector<SpritePlacement> placements;
    placements.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) placements.push_back({x(generator), y(generator), intensity(generator)});
    return placements;
}

}  // namespace tidepane::bench

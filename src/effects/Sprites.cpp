#include "effects/Sprites.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <span>
#include <vector>

namespace tidepane {

namespace {

constexpr int DotSize = 8;

// Brightness of the flake, top row first.
constexpr std::array<std::uint8_t, DotSize * DotSize> SnowDotBrightness = {
    13, 30,  54,  73,  76,  63,  38,  17,   //
    28, 66,  113, 148, 156, 131, 85,  41,   //
    48, 108, 176, 219, 226, 200, 140, 71,   //
    64, 138, 213, 248, 252, 235, 174, 93,   //
    64, 140, 215, 249, 253, 237, 177, 93,   //
    50, 112, 183, 225, 232, 207, 146, 75,   //
    30, 70,  121, 159, 167, 142, 93,  46,   //
    14, 33,  59,  80,  85,  71,  44,  21,
};

// Brightness of the bubble, top row first.
constexpr std::array<std::uint8_t, DotSize * DotSize> BubbleDotBrightness = {
    34,  8,   35,  50,  40,  47,  17,  34,   //
    20,  52,  153, 113, 105, 165, 111, 32,   //
    49,  152, 121, 94,  76,  131, 185, 86,   //
    117, 137, 36,  50,  48,  45,  153, 113,  //
    135, 149, 30,  50,  52,  34,  137, 106,  //
    79,  206, 101, 14,  19,  93,  180, 80,   //
    37,  148, 222, 204, 204, 221, 127, 34,   //
    34,  28,  75,  137, 133, 96,  31,  34,
};

// A puff of smoke: wisps of fractal noise, bent by more noise so they curl, inside a soft
// outline that is itself uneven, feathered to black at every border. The noise runs finer
// across the wisps than along them: the wide puff's wisps lie, the tall puff's rise. The
// pictures are the same on every machine: the noise comes from an integer hash.
struct PuffShape {
    int Width;
    int Height;
    int Peak;
    double CellsAcross;  // noise cells over the picture's width
    double CellsDown;    // and over its height
    std::uint32_t Seed;
};

constexpr std::array<PuffShape, PuffTypes> PuffShapes = {{
    {100, 48, 152, 3.0, 4.0, 7},
    {52, 58, 143, 4.8, 2.2, 41},
}};

// A value in [0, 1) for a lattice point, the same on every machine.
double LatticeValue(int x, int y, std::uint32_t seed) {
    std::uint32_t h = static_cast<std::uint32_t>(x) * 0x8da6b343U ^ static_cast<std::uint32_t>(y) * 0xd8163841U ^
                      seed * 0xcb1ab31fU;
    h ^= h >> 13U;
    h *= 0x5bd1e995U;
    h ^= h >> 15U;
    return static_cast<double>(h & 0xFFFFFFU) / 0x1000000;
}

double SmoothStep(double edge0, double edge1, double value) {
    const double t = std::clamp((value - edge0) / (edge1 - edge0), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

// Lattice values blended smoothly between the points, 0 ... 1.
double ValueNoise(double x, double y, std::uint32_t seed) {
    const double cellX = std::floor(x);
    const double cellY = std::floor(y);
    const int x0 = static_cast<int>(cellX);
    const int y0 = static_cast<int>(cellY);
    const double fx = SmoothStep(0.0, 1.0, x - cellX);
    const double fy = SmoothStep(0.0, 1.0, y - cellY);
    const double top = std::lerp(LatticeValue(x0, y0, seed), LatticeValue(x0 + 1, y0, seed), fx);
    const double bottom = std::lerp(LatticeValue(x0, y0 + 1, seed), LatticeValue(x0 + 1, y0 + 1, seed), fx);
    return std::lerp(top, bottom, fy);
}

// Four octaves of value noise, each twice as fine and not half as strong, 0 ... 1.
double FractalNoise(double x, double y, std::uint32_t seed) {
    double sum = 0.0;
    double weight = 0.5;
    double weights = 0.0;
    for (std::uint32_t octave = 0; octave < 4; ++octave) {
        sum += weight * ValueNoise(x, y, seed + octave * 101);
        weights += weight;
        x *= 2.03;
        y *= 2.03;
        weight *= 0.45;
    }
    return sum / weights;
}

PixelArray GreyPicture(int width, int height, std::span<const std::uint8_t> brightness) {
    PixelArray picture(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const std::uint8_t value = brightness[static_cast<std::size_t>(y * width + x)];
            std::uint8_t* pixel = picture.PixelAt(x, y);
            pixel[ChannelBlue] = value;
            pixel[ChannelGreen] = value;
            pixel[ChannelRed] = value;
        }
    }
    return picture;
}

// Falls from 1 in the middle of the picture to almost 0 at its first and last pixel, so every
// border of a puff is dark.
double EdgeFade(double u) { return std::sin(std::numbers::pi * u); }

double PuffDensity(const PuffShape& shape, double u, double v) {
    const double x = u * shape.CellsAcross;
    const double y = v * shape.CellsDown;
    const double bendX = FractalNoise(x, y, shape.Seed + 1000) - 0.5;
    const double bendY = FractalNoise(x + 5.2, y + 1.3, shape.Seed + 2000) - 0.5;
    const double wisps = FractalNoise(x + 1.6 * bendX, y + 1.6 * bendY, shape.Seed);
    const double dx = 2 * u - 1;
    const double dy = 2 * v - 1;
    const double outline =
        std::sqrt(dx * dx + dy * dy) + 0.45 * (FractalNoise(2 * u, 2 * v, shape.Seed + 3000) - 0.5);
    return SmoothStep(1.1, 0.25, outline) * (0.25 + 0.75 * SmoothStep(0.2, 0.85, wisps)) * EdgeFade(u) *
           EdgeFade(v);
}

// Blurs the density twice with the kernel 1 2 1 across and down, which feathers every wisp.
void Soften(std::vector<double>& density, int width, int height) {
    std::vector<double> blurred(density.size());
    const auto at = [&](const std::vector<double>& grid, int x, int y) {
        return grid[static_cast<std::size_t>(std::clamp(y, 0, height - 1) * width + std::clamp(x, 0, width - 1))];
    };
    for (int pass = 0; pass < 2; ++pass) {
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                blurred[static_cast<std::size_t>(y * width + x)] =
                    (at(density, x - 1, y) + 2 * at(density, x, y) + at(density, x + 1, y)) / 4;
            }
        }
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                density[static_cast<std::size_t>(y * width + x)] =
                    (at(blurred, x, y - 1) + 2 * at(blurred, x, y) + at(blurred, x, y + 1)) / 4;
            }
        }
    }
}

PixelArray PuffPictureOf(const PuffShape& shape) {
    std::vector<double> density(static_cast<std::size_t>(shape.Width * shape.Height));
    for (int y = 0; y < shape.Height; ++y) {
        for (int x = 0; x < shape.Width; ++x) {
            density[static_cast<std::size_t>(y * shape.Width + x)] =
                PuffDensity(shape, (x + 0.5) / shape.Width, (y + 0.5) / shape.Height);
        }
    }
    Soften(density, shape.Width, shape.Height);
    const double densest = *std::max_element(density.begin(), density.end());
    std::vector<std::uint8_t> brightness(density.size());
    std::transform(density.begin(), density.end(), brightness.begin(), [&](double d) {
        return static_cast<std::uint8_t>(std::lround(d / densest * shape.Peak));
    });
    return GreyPicture(shape.Width, shape.Height, brightness);
}

}  // namespace

PixelArray SnowDotPicture() { return GreyPicture(DotSize, DotSize, SnowDotBrightness); }

PixelArray BubbleDotPicture() { return GreyPicture(DotSize, DotSize, BubbleDotBrightness); }

PixelArray PuffPicture(int type) { return PuffPictureOf(PuffShapes[type == 1 ? 1U : 0U]); }

}  // namespace tidepane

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

// One lump of a cloud: a soft round blob at (X, Y) with spread Spread, all as fractions of
// the picture's width and height, and its share of the brightness.
struct CloudLump {
    double X;
    double Y;
    double SpreadX;
    double SpreadY;
    double Weight;
};

struct CloudShape {
    int Width;
    int Height;
    int Peak;
    std::span<const CloudLump> Lumps;
};

constexpr std::array<CloudLump, 6> WideLumps = {{
    {0.20, 0.58, 0.09, 0.20, 0.55},
    {0.34, 0.50, 0.11, 0.24, 0.85},
    {0.52, 0.44, 0.13, 0.27, 1.00},
    {0.68, 0.52, 0.11, 0.22, 0.80},
    {0.82, 0.58, 0.08, 0.18, 0.50},
    {0.45, 0.64, 0.16, 0.16, 0.45},
}};

constexpr std::array<CloudLump, 5> TallLumps = {{
    {0.50, 0.30, 0.20, 0.16, 0.80},
    {0.40, 0.50, 0.22, 0.18, 1.00},
    {0.60, 0.55, 0.20, 0.17, 0.85},
    {0.50, 0.72, 0.24, 0.15, 0.70},
    {0.35, 0.68, 0.14, 0.12, 0.40},
}};

constexpr std::array<CloudShape, PuffTypes> CloudShapes = {{
    {100, 48, 152, WideLumps},
    {52, 58, 143, TallLumps},
}};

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
// border of a cloud is dark.
double EdgeFade(int position, int size) {
    return std::sin(std::numbers::pi * (position + 0.5) / size);
}

PixelArray CloudPicture(const CloudShape& shape) {
    std::vector<double> density(static_cast<std::size_t>(shape.Width * shape.Height));
    for (int y = 0; y < shape.Height; ++y) {
        for (int x = 0; x < shape.Width; ++x) {
            const double u = (x + 0.5) / shape.Width;
            const double v = (y + 0.5) / shape.Height;
            double sum = 0.0;
            for (const CloudLump& lump : shape.Lumps) {
                const double dx = (u - lump.X) / lump.SpreadX;
                const double dy = (v - lump.Y) / lump.SpreadY;
                sum += lump.Weight * std::exp(-0.5 * (dx * dx + dy * dy));
            }
            density[static_cast<std::size_t>(y * shape.Width + x)] =
                sum * EdgeFade(x, shape.Width) * EdgeFade(y, shape.Height);
        }
    }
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

PixelArray PuffPicture(int type) {
    return CloudPicture(CloudShapes[type == 1 ? 1U : 0U]);
}

}  // namespace tidepane

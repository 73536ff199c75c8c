#pragma once
// Fast additive drawing of grey sprites for the frame path. A BlendSprite holds the sprite's
// brightness already scaled for each of the 256 intensities, so drawing is the render library's
// AddBrightness, rows of saturating byte additions with no table lookup; the bytes are the same
// as its DrawDibPixFaster produces. Prepared once per motif, drawing allocates nothing.

#include <cstdint>
#include <vector>

#include "effects/PixelArray.h"

namespace tidepane {

class BlendSprite {
public:
    BlendSprite() = default;
    // Prepares sprite; only its blue byte (the brightness of a grey sprite) is read. The render
    // library is bound here, with the scene, not in the frame path.
    explicit BlendSprite(const PixelArray& sprite);

    int Width() const { return width_; }
    int Height() const { return height_; }

    // Adds the sprite at intensity (0 ... 255, values beyond are clamped) into target with its
    // top-left pixel at (x, y), 0-based: blue, green and red each rise by the scaled brightness
    // and stop at 255; the unused byte stays. The parts outside target are left out.
    void Draw(PixelArray& target, int x, int y, int intensity) const;

private:
    int width_ = 0;
    int height_ = 0;
    // Intensity k's scaled brightness of row r starts at (k * height_ + r) * width_.
    std::vector<std::uint8_t> scaled_;
};

}  // namespace tidepane

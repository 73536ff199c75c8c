#pragma once
// Seams between the pixel arrays and the platform's pictures: the platform layer implements
// PixelSurface for a hidden picture (its persistent image) and PixelPresenter for a window.
// Both exchange rows in the PixelArray layout (32-bit, blue first, top-down).

#include <cstdint>

#include "effects/PixelArray.h"

namespace tidepane {

class PixelSurface {
public:
    virtual ~PixelSurface() = default;
    // Size of the picture in pixels.
    virtual int ScaleWidth() const = 0;
    virtual int ScaleHeight() const = 0;
    // Copies the picture's rows into target (ScaleWidth x ScaleHeight pixels, 4 x width bytes a row).
    virtual void CopyTo(std::uint8_t* target) const = 0;
    // Makes the pixels the picture's persistent image (width x height pixels).
    virtual void CopyFrom(const std::uint8_t* source, int width, int height) = 0;
};

class PixelPresenter {
public:
    virtual ~PixelPresenter() = default;
    // Shows the top-left width x height pixels of a buffer whose rows are stride bytes long at
    // the window's origin.
    virtual void Present(const std::uint8_t* pixels, std::size_t stride, int width, int height) = 0;
};

// Sizes pixels to the picture and fills it from the picture's persistent image; the unused
// byte of every pixel is 0 afterwards. A picture of zero width or height gives an empty array.
void ReadPixels(const PixelSurface& box, PixelArray& pixels);

// Sets the picture's persistent image from the pixel array.
void WritePixels(PixelSurface& box, const PixelArray& pixels);

// Puts the top-left width x |height| pixels of the array on the window; a size beyond the
// array is cut to the array.
void PresentPixels(PixelPresenter& window, const PixelArray& pixels, int width, int height);

}  // namespace tidepane

/*
 * Copies pixel arrays to and from a platform picture and shows them in a window, with the shown
 * size cut to the array.
 */
#include "effects/PixelTransfer.h"

#include <algorithm>

namespace tidepane {

void ReadPixels(const PixelSurface& box, PixelArray& pixels) {
    pixels.Resize(box.ScaleWidth(), box.ScaleHeight());
    // A zero-sized array has no buffer for CopyTo to fill.
    if (pixels.IsEmpty()) return;
    box.CopyTo(pixels.Data());
    const std::size_t count = pixels.SizeInBytes();
    std::uint8_t* bytes = pixels.Data();
    // Starting at byte 3 and stepping by 4 visits only the unused byte of each pixel.
    for (std::size_t i = ChannelUnused; i < count; i += PixelBytes) bytes[i] = 0;
}

void WritePixels(PixelSurface& box, const PixelArray& pixels) {
    box.CopyFrom(pixels.Data(), pixels.Width(), pixels.Height());
}

void PresentPixels(PixelPresenter& window, const PixelArray& pixels, int width, int height) {
    const int shownWidth = std::clamp(width, 0, pixels.Width());
    // A negative height (a top-down bitmap header) means the same number of rows.
    const long long rows = height < 0 ? -static_cast<long long>(height) : height;
    // This is done in long long so that negating the most negative int cannot overflow.
    const int shownHeight = static_cast<int>(std::min<long long>(rows, pixels.Height()));
    window.Present(pixels.Data(), pixels.Stride(), shownWidth, shownHeight);
}

}  // namespace tidepane

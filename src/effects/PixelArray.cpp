/*
 * Sizing and clearing of PixelArray buffers, and writing a settings colour into one pixel.
 */
#include "effects/PixelArray.h"

#include <algorithm>

namespace tidepane {

PixelArray::PixelArray(int width, int height) { Resize(width, height); }

void PixelArray::Resize(int width, int height) {
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    // The product is taken in size_t, so a large width x height cannot overflow int. Every byte
    // starts at 0, which is black.
    bytes_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * PixelBytes, 0);
}

void PixelArray::Clear() { std::fill(bytes_.begin(), bytes_.end(), std::uint8_t{0}); }

void PixelArray::Release() {
    width_ = 0;
    height_ = 0;
    // Swapping with an empty vector frees the capacity, which clear() would keep.
    std::vector<std::uint8_t>().swap(bytes_);
}

void SetPixelColour(PixelArray& pixels, int x, int y, std::uint32_t colour) {
    std::uint8_t* p = pixels.PixelAt(x, y);
    p[ChannelBlue] = static_cast<std::uint8_t>(colour >> 16U);
    p[ChannelGreen] = static_cast<std::uint8_t>(colour >> 8U);
    p[ChannelRed] = static_cast<std::uint8_t>(colour);
    p[ChannelUnused] = 0;
}

}  // namespace tidepane

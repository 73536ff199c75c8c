#pragma once
// The 32-bit pixel buffer every effect draws into: 4 bytes a pixel (blue, green, red, unused),
// rows top-down, exactly 4 x width bytes a row. The render library and the sprite blender
// rely on this layout.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace tidepane {

inline constexpr int PixelBytes = 4;
enum PixelChannel : int { ChannelBlue = 0, ChannelGreen = 1, ChannelRed = 2, ChannelUnused = 3 };

class PixelArray {
public:
    PixelArray() = default;
    PixelArray(int width, int height);

    // Re-dimensions the buffer; the previous content is gone and every byte is 0.
    // A negative size counts as 0.
    void Resize(int width, int height);
    // Sets every byte to 0 (black) without changing the size.
    void Clear();
    // Gives the memory back: the buffer is empty afterwards.
    void Release();

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool IsEmpty() const { return bytes_.empty(); }
    std::size_t Stride() const { return static_cast<std::size_t>(width_) * PixelBytes; }
    std::size_t SizeInBytes() const { return bytes_.size(); }

    // Address of the first byte (blue of the top-left pixel), as the render library takes it.
    std::uint8_t* Data() { return bytes_.data(); }
    const std::uint8_t* Data() const { return bytes_.data(); }

    // First byte of row y, counted from 0 at the top.
    std::uint8_t* Row(int y) { return bytes_.data() + static_cast<std::size_t>(y) * Stride(); }
    const std::uint8_t* Row(int y) const {
        return bytes_.data() + static_cast<std::size_t>(y) * Stride();
    }

    // Pixel (x, y), 0-based, as four bytes blue, green, red, unused. No bounds check.
    std::uint8_t* PixelAt(int x, int y) { return Row(y) + static_cast<std::size_t>(x) * PixelBytes; }
    const std::uint8_t* PixelAt(int x, int y) const {
        return Row(y) + static_cast<std::size_t>(x) * PixelBytes;
    }

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> bytes_;
};

// A colour as the settings store it: 0x00BBGGRR, red in the lowest byte.
inline constexpr std::uint32_t White = 0x00FFFFFF;

// Writes colour into the blue, green and red bytes of pixel (x, y) and 0 into the unused byte.
void SetPixelColour(PixelArray& pixels, int x, int y, std::uint32_t colour);

// True when the blue, green and red bytes of pixel (x, y) are all 255: the inside test of area masks.
inline bool IsWhite(const PixelArray& pixels, int x, int y) {
    const std::uint8_t* p = pixels.PixelAt(x, y);
    return p[ChannelBlue] == 255 && p[ChannelGreen] == 255 && p[ChannelRed] == 255;
}

}  // namespace tidepane

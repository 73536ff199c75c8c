/*
 * Checks PixelArray's byte layout: four bytes per pixel in blue, green, red, unused order, with
 * rows packed top-down. Also checks the transfers between an array and a platform picture or
 * presenter. FakeSurface fills each pixel from its position, so the bytes read back identify where
 * they came from. Recorder keeps the arguments of its single Present call.
 */
#include "effects/PixelArray.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "effects/PixelTransfer.h"

namespace tidepane {
namespace {

TEST(PixelArray, StoresBlueGreenRedUnusedRowsTopDownWithoutPadding) {
    PixelArray pixels(3, 2);
    SetPixelColour(pixels, 2, 1, 0x00112233);  // 0x00BBGGRR
    // Pixel (2, 1) in a 3-pixel row sits at index 1 * 3 + 2 = 5, which is byte 20.
    const std::size_t offset = (1 * 3 + 2) * 4;
    EXPECT_EQ(pixels.SizeInBytes(), 3U * 2U * 4U);
    EXPECT_EQ(pixels.Data()[offset + 0], 0x11);
    EXPECT_EQ(pixels.Data()[offset + 1], 0x22);
    EXPECT_EQ(pixels.Data()[offset + 2], 0x33);
    EXPECT_EQ(pixels.Data()[offset + 3], 0x00);
    // Row 1 starts 3 * 4 = 12 bytes in, so there is no padding between rows.
    EXPECT_EQ(pixels.Row(1), pixels.Data() + 12);
}

TEST(PixelArray, CanvasWiderThan8191PixelsWorks) {
    PixelArray pixels(9000, 2);
    SetPixelColour(pixels, 8999, 1, White);
    // Each row is 9000 * 4 bytes. Index (9000 + 8999) * 4 is pixel (8999, 1), whose first byte is
    // blue.
    EXPECT_EQ(pixels.Stride(), 36000U);
    EXPECT_TRUE(IsWhite(pixels, 8999, 1));
    EXPECT_EQ(pixels.Data()[(9000 + 8999) * 4], 255);
}

// A picture whose pixel (x, y) has blue x, green y, red 7 and 255 in the fourth byte, as a
// 32-bit image read from the platform would.
class FakeSurface : public PixelSurface {
public:
    FakeSurface(int width, int height) : width_(width), height_(height) {}
    int ScaleWidth() const override { return width_; }
    int ScaleHeight() const override { return height_; }
    void CopyTo(std::uint8_t* target) const override {
        for (int y = 0; y < height_; ++y) {
            for (int x = 0; x < width_; ++x, target += 4) {
                // Values are truncated to 8 bits, so x = 8191 reads back as 255.
                target[0] = static_cast<std::uint8_t>(x);
                target[1] = static_cast<std::uint8_t>(y);
                target[2] = 7;
                target[3] = 255;
            }
        }
    }
    void CopyFrom(const std::uint8_t* source, int width, int height) override {
        // Copies width * height * 4 bytes from source.
        written.assign(source, source + static_cast<std::ptrdiff_t>(width) * height * 4);
        writtenWidth = width;
    }

    std::vector<std::uint8_t> written;
    int writtenWidth = 0;

private:
    int width_;
    int height_;
};

TEST(ReadPixels, SizesTheArrayToThePictureAndClearsTheFourthByte) {
    PixelArray pixels(2, 2);
    // The 2 x 2 array is resized to the picture's 5 x 3.
    ReadPixels(FakeSurface(5, 3), pixels);
    ASSERT_EQ(pixels.Width(), 5);
    ASSERT_EQ(pixels.Height(), 3);
    const std::uint8_t* p = pixels.PixelAt(4, 2);
    EXPECT_EQ(p[ChannelBlue], 4);
    EXPECT_EQ(p[ChannelGreen], 2);
    EXPECT_EQ(p[ChannelRed], 7);
    // The picture's 255 in the fourth byte comes back as 0.
    EXPECT_EQ(p[ChannelUnused], 0);

    ReadPixels(FakeSurface(8192, 1), pixels);
    EXPECT_EQ(pixels.Width(), 8192);
    EXPECT_EQ(pixels.PixelAt(8191, 0)[ChannelBlue], 8191 % 256);

    // A zero-width picture leaves the array empty.
    ReadPixels(FakeSurface(0, 4), pixels);
    EXPECT_TRUE(pixels.IsEmpty());
}

TEST(WritePixels, HandsTheWholeArrayToThePicture) {
    PixelArray pixels(2, 3);
    SetPixelColour(pixels, 1, 2, 0x00010203);
    FakeSurface box(2, 3);
    WritePixels(box, pixels);
    EXPECT_EQ(box.writtenWidth, 2);
    // Every byte of the array is handed over, up to SizeInBytes.
    EXPECT_EQ(box.written, std::vector<std::uint8_t>(pixels.Data(), pixels.Data() + pixels.SizeInBytes()));
}

TEST(PresentPixels, ShowsTheRequestedPartCutToTheArray) {
    struct Recorder : PixelPresenter {
        void Present(const std::uint8_t* p, std::size_t s, int w, int h) override {
            pixels = p;
            stride = s;
            width = w;
            height = h;
        }
        const std::uint8_t* pixels = nullptr;
        std::size_t stride = 0;
        int width = -1;
        int height = -1;
    };
    PixelArray pixels(6, 4);
    struct Case { int width, height, shownWidth, shownHeight; };
    // A negative height counts by its size: -2 shows 2 rows, and the most negative int shows all
    // 4. A negative width shows no columns, and anything too large is cut to 6 x 4. The stride is
    // 6 * 4 = 24 each time.
    for (const Case c : {Case{6, 4, 6, 4}, Case{3, -2, 3, 2}, Case{10, 10, 6, 4}, Case{-5, -2147483647 - 1, 0, 4}}) {
        Recorder window;
        PresentPixels(window, pixels, c.width, c.height);
        EXPECT_EQ(window.pixels, pixels.Data());
        EXPECT_EQ(window.stride, 24U);
        EXPECT_EQ(window.width, c.shownWidth);
        EXPECT_EQ(window.height, c.shownHeight);
    }
}

}  // namespace
}  // namespace tidepane

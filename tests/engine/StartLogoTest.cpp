// The compiled-in start logo and the greymap reader behind it.

#include <gtest/gtest.h>

#include <string>

#include "engine/StartLogo.h"

namespace tidepane {
namespace {

// Every pixel must have equal blue, green and red bytes, more than 100 pixels must be brighter
// than 200, and the top-left corner must be black; the logo must also be narrower than 400 pixels.
TEST(StartLogo, IsAGreyPictureWithBrightPartsOnBlack) {
    const PixelArray logo = StartLogoPicture();
    ASSERT_FALSE(logo.IsEmpty());
    EXPECT_LT(logo.Width(), 400);
    int bright = 0;
    for (int y = 0; y < logo.Height(); ++y) {
        for (int x = 0; x < logo.Width(); ++x) {
            const std::uint8_t* p = logo.PixelAt(x, y);
            ASSERT_TRUE(p[ChannelBlue] == p[ChannelGreen] && p[ChannelGreen] == p[ChannelRed]);
            bright += p[ChannelBlue] > 200 ? 1 : 0;
        }
    }
    EXPECT_GT(bright, 100);
    EXPECT_EQ(logo.PixelAt(0, 0)[ChannelBlue], 0);
}

TEST(StartLogo, GreymapReader) {
    // A 2 x 1 binary greymap whose header has a comment line; the second grey byte must come back
    // in the red channel.
    const std::string good = std::string("P5\n# comment\n2 1\n255\n") + '\x10' + '\xF0';
    const PixelArray picture = GreymapPicture(good);
    ASSERT_EQ(picture.Width(), 2);
    EXPECT_EQ(picture.PixelAt(1, 0)[ChannelRed], 0xF0);
    // Each must give an empty picture: a P6 magic, one pixel byte too few, a 65535 maximum, or
    // only the magic.
    for (const std::string& bad : {std::string("P6\n2 1\n255\n\x10\x10"), std::string("P5\n2 1\n255\n\x10"),
                                   std::string("P5\n2 1\n65535\n\x10\x10\x10\x10"), std::string("P5")}) {
        EXPECT_TRUE(GreymapPicture(bad).IsEmpty()) << bad;
    }
}

}  // namespace
}  // namespace tidepane

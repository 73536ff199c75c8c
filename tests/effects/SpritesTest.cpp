#include "effects/Sprites.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tidepane {
namespace {

void ExpectGrey(const PixelArray& picture) {
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            const std::uint8_t* p = picture.PixelAt(x, y);
            ASSERT_EQ(p[ChannelGreen], p[ChannelBlue]);
            ASSERT_EQ(p[ChannelRed], p[ChannelBlue]);
        }
    }
}

TEST(Sprites, FlakeAndBubbleAreTheirGreyTables) {
    struct Sample {
        int x;
        int y;
        int brightness;
    };
    const PixelArray flake = SnowDotPicture();
    const PixelArray bubble = BubbleDotPicture();
    for (const PixelArray* picture : {&flake, &bubble}) {
        EXPECT_EQ(picture->Width(), 8);
        EXPECT_EQ(picture->Height(), 8);
        ExpectGrey(*picture);
    }
    for (const Sample s : {Sample{0, 0, 13}, Sample{4, 4, 253}, Sample{7, 7, 21}, Sample{3, 2, 219}}) {
        EXPECT_EQ(flake.PixelAt(s.x, s.y)[ChannelBlue], s.brightness) << s.x << "," << s.y;
    }
    // The ring: bright around a dark centre.
    for (const Sample s : {Sample{0, 0, 34}, Sample{2, 6, 222}, Sample{4, 4, 52}, Sample{1, 5, 206}}) {
        EXPECT_EQ(bubble.PixelAt(s.x, s.y)[ChannelBlue], s.brightness) << s.x << "," << s.y;
    }
}

TEST(Sprites, PuffsAreSoftCloudsWithDarkBorders) {
    struct Expected {
        int type;
        int width;
        int height;
        int peak;
    };
    for (const Expected e : {Expected{0, 100, 48, 152}, Expected{1, 52, 58, 143}}) {
        const PixelArray puff = PuffPicture(e.type);
        ASSERT_EQ(puff.Width(), e.width);
        ASSERT_EQ(puff.Height(), e.height);
        ExpectGrey(puff);
        int peak = 0;
        int border = 0;
        for (int y = 0; y < puff.Height(); ++y) {
            for (int x = 0; x < puff.Width(); ++x) {
                const int value = puff.PixelAt(x, y)[ChannelBlue];
                peak = std::max(peak, value);
                if (x == 0 || y == 0 || x == puff.Width() - 1 || y == puff.Height() - 1) {
                    border = std::max(border, value);
                }
            }
        }
        EXPECT_EQ(peak, e.peak) << "type " << e.type;
        EXPECT_LE(border, 14) << "type " << e.type;
        // Soft: the middle is bright, and brightness falls off gradually toward the edge.
        const int middle = puff.PixelAt(e.width / 2, e.height / 2)[ChannelBlue];
        EXPECT_GT(middle, e.peak * 3 / 4);
        const int halfway = puff.PixelAt(e.width / 2, e.height / 6)[ChannelBlue];
        EXPECT_GT(halfway, border);
        EXPECT_LT(halfway, middle);
    }
}

}  // namespace
}  // namespace tidepane

/*
 * Checks the built-in sprite pictures. The snow and bubble dots are 8 x 8 grey pictures with fixed
 * sample values. The two puff pictures have fixed sizes and peaks, and the test measures their
 * borders, the steepest step between neighbouring pixels, how much of the picture is lit, and how
 * often the middle row turns.
 */
#include "effects/Sprites.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace tidepane {
namespace {

// Grey means all three colour channels are equal in every pixel.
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
        // The flake is bright in its centre, 253 at (4, 4), and dim at its corners.
        EXPECT_EQ(flake.PixelAt(s.x, s.y)[ChannelBlue], s.brightness) << s.x << "," << s.y;
    }
    // The ring: bright around a dark centre.
    for (const Sample s : {Sample{0, 0, 34}, Sample{2, 6, 222}, Sample{4, 4, 52}, Sample{1, 5, 206}}) {
        EXPECT_EQ(bubble.PixelAt(s.x, s.y)[ChannelBlue], s.brightness) << s.x << "," << s.y;
    }
}

TEST(Sprites, PuffsAreSoftUnevenWispsWithDarkBorders) {
    struct Expected {
        int type;
        int width;
        int height;
        int peak;
    };
    // Type 0 is the 100 x 48 wide picture that the smoke tests place, and type 1 is 52 x 58.
    for (const Expected e : {Expected{0, 100, 48, 152}, Expected{1, 52, 58, 143}}) {
        const PixelArray puff = PuffPicture(e.type);
        ASSERT_EQ(puff.Width(), e.width);
        ASSERT_EQ(puff.Height(), e.height);
        ExpectGrey(puff);
        const auto at = [&](int x, int y) { return static_cast<int>(puff.PixelAt(x, y)[ChannelBlue]); };
        int peak = 0;
        int border = 0;
        int steepest = 0;
        int lit = 0;
        for (int y = 0; y < puff.Height(); ++y) {
            for (int x = 0; x < puff.Width(); ++x) {
                peak = std::max(peak, at(x, y));
                if (x == 0 || y == 0 || x == puff.Width() - 1 || y == puff.Height() - 1) {
                    // The border is the outer ring of pixels; it must stay at 14 or less, so a
                    // drawn puff has no visible edge.
                    border = std::max(border, at(x, y));
                }
                // The steepest step between horizontal or vertical neighbours is checked against
                // peak / 5, which is 30 for type 0 and 28 for type 1.
                if (x > 0) steepest = std::max(steepest, std::abs(at(x, y) - at(x - 1, y)));
                if (y > 0) steepest = std::max(steepest, std::abs(at(x, y) - at(x, y - 1)));
                // For type 0 a pixel counts as lit above 38, and more than 1200 of its 4800 pixels
                // must be lit.
                lit += at(x, y) > e.peak / 4 ? 1 : 0;
            }
        }
        EXPECT_EQ(peak, e.peak) << "type " << e.type;
        EXPECT_LE(border, 14) << "type " << e.type;
        EXPECT_LE(steepest, e.peak / 5) << "type " << e.type << ": feathered, no hard edges";
        EXPECT_GT(lit, puff.Width() * puff.Height() / 4) << "type " << e.type << ": a puff, not a speck";
        // Uneven: across the middle, brightness rises and falls at least twice, where a smooth
        // round blob would rise once and fall once.
        int turns = 0;
        int direction = 0;
        // Flat steps are skipped, and a turn is counted whenever the sign of a step differs from
        // the previous non-zero sign.
        for (int x = 1; x < puff.Width(); ++x) {
            const int step = at(x, puff.Height() / 2) - at(x - 1, puff.Height() / 2);
            if (step == 0) continue;
            const int now = step > 0 ? 1 : -1;
            if (direction != 0 && now != direction) ++turns;
            direction = now;
        }
        EXPECT_GE(turns, 3) << "type " << e.type;
    }
}

}  // namespace
}  // namespace tidepane

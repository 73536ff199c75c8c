/*
 * Checks the twips-to-pixel conversion both ways, including how half pixels round.
 */
#include "dialog/widgets/Twips.h"

#include <gtest/gtest.h>

namespace tidepane {
namespace {

TEST(TwipsTest, ConvertsBetweenTwipsAndLayoutPixels) {
    EXPECT_EQ(TwipsToPixels(kPictureFrameWidthTwips), 333);
    EXPECT_EQ(TwipsToPixels(kPictureFrameHeightTwips), 249);
    // At 15 twips a pixel these are 1.5 and 2.5 pixels, and both round to 2.
    EXPECT_EQ(TwipsToPixels(22.5), 2) << "a half pixel goes to the even neighbour";
    EXPECT_EQ(TwipsToPixels(37.5), 2);
    EXPECT_EQ(PixelsToTwips(333), kPictureFrameWidthTwips);
}

}  // namespace
}  // namespace tidepane

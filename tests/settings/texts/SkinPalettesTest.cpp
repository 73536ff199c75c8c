/*
 * Checks the palette each skin number selects. Skins 0 to 3 each have their own name and four
 * colors, while 4, 5 and -1 get the standard palette.
 */
#include "settings/texts/SkinPalettes.h"

#include <gtest/gtest.h>

namespace tidepane {
namespace {

// Packs red into the lowest byte, green into the next and blue above it. For example, Rgb(140,
// 171, 243) = 140 + 171*256 + 243*65536 = 15969164.
constexpr std::int32_t Rgb(int red, int green, int blue) { return red | green << 8 | blue << 16; }

TEST(SkinPalettes, EachSkinHasItsPaletteAndUnknownNumbersAreStandard) {
    const struct {
        std::int32_t skin;
        const char* name;
        std::int32_t control, text, sliderBase, sliderMiddle;
    } cases[] = {
        {0, "standard", Rgb(140, 171, 243), Rgb(255, 255, 255), Rgb(80, 111, 223), Rgb(255, 255, 255)},
        {1, "white", Rgb(255, 255, 255), Rgb(128, 128, 128), Rgb(128, 128, 128), Rgb(255, 255, 255)},
        {2, "black", Rgb(0, 0, 0), Rgb(255, 255, 255), Rgb(0, 0, 0), Rgb(255, 255, 255)},
        {3, "dark", Rgb(110, 110, 110), Rgb(255, 255, 255), Rgb(0, 0, 0), Rgb(255, 255, 255)},
        {4, "standard", Rgb(140, 171, 243), Rgb(255, 255, 255), Rgb(80, 111, 223), Rgb(255, 255, 255)},
        {5, "standard", Rgb(140, 171, 243), Rgb(255, 255, 255), Rgb(80, 111, 223), Rgb(255, 255, 255)},
        {-1, "standard", Rgb(140, 171, 243), Rgb(255, 255, 255), Rgb(80, 111, 223), Rgb(255, 255, 255)},
    };
    for (const auto& c : cases) {
        const SkinPalette palette = SkinPaletteOf(c.skin);
        EXPECT_EQ(palette.name, c.name) << "skin " << c.skin;
        EXPECT_EQ(palette.controlColor, c.control) << "skin " << c.skin;
        EXPECT_EQ(palette.textColor, c.text) << "skin " << c.skin;
        EXPECT_EQ(palette.sliderBaseColor, c.sliderBase) << "skin " << c.skin;
        EXPECT_EQ(palette.sliderMiddleColor, c.sliderMiddle) << "skin " << c.skin;
    }
}

}  // namespace
}  // namespace tidepane

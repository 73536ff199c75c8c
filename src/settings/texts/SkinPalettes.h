#pragma once
// The colour palettes of the settings window's five skins (0 Standard, 1 White, 2 Black,
// 3 Dark, 4 Winter), compiled in from resources/skins/palettes.txt.

#include <cstdint>
#include <string>

namespace tidepane {

// Colours are 0x00BBGGRR.
struct SkinPalette {
    std::string name;
    std::int32_t controlColor = 0;       // back colour of skinned buttons, panels, the tab control
    std::int32_t textColor = 0;          // fore colour of the about and tip window labels
    std::int32_t sliderBaseColor = 0;    // slider bar colours
    std::int32_t sliderMiddleColor = 0;
};

// The palette of a stored skin number; a number without a skin of its own means Standard.
SkinPalette SkinPaletteOf(std::int32_t skin);

}  // namespace tidepane

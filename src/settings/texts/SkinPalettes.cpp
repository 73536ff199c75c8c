/*
 * Turns the compiled-in palette data into a table from skin number to colours on the first
 * SkinPaletteOf call, and answers later calls from that table. Lines are read top down: palettes
 * are kept by name, and a skin line takes a copy of the palette it names, so a skin must come
 * after its palette, and a later redefinition of that palette does not reach it.
 */
#include "settings/texts/SkinPalettes.h"

#include "base/DataFile.h"
#include "settings/texts/EmbeddedResources.h"
#include "base/Lists.h"
#include "base/NumberConventions.h"

#include <map>
#include <optional>
#include <string_view>

namespace tidepane {

namespace {

constexpr std::int32_t kStandardSkin = 0;

// "red,green,blue" as 0x00BBGGRR; nothing unless all three are numbers in 0 … 255.
std::optional<std::int32_t> ColorOf(std::string_view rgb) {
    // Channel 0 goes to the low byte: "10,20,30" gives 10 | 20 << 8 | 30 << 16 = 0x001E140A.
    if (ListCount(rgb, ",") != 3) return std::nullopt;
    std::int32_t color = 0;
    for (int channel = 0; channel < 3; ++channel) {
        const std::string item = CommaItem(rgb, channel + 1);
        const auto value = ToInt32(NumberOf(item));
        if (!HasNumber(item) || !value || *value < 0 || *value > 255) return std::nullopt;
        color |= *value << (8 * channel);
    }
    return color;
}

// Skin number to palette, from the "palette" and "skin" lines of the data file.
std::map<std::int32_t, SkinPalette> ReadSkins(std::string_view data) {
    std::map<std::string, SkinPalette, std::less<>> palettes;
    std::map<std::int32_t, SkinPalette> skins;
    for (const std::string_view line : DataLines(data)) {
        const auto fields = TabFields(line);
        // A malformed line or a palette with one unreadable colour is skipped without error; a
        // repeated palette name or skin number replaces the earlier one.
        if (fields[0] == "palette" && fields.size() == 6) {
            const auto control = ColorOf(fields[2]), text = ColorOf(fields[3]),
                       base = ColorOf(fields[4]), middle = ColorOf(fields[5]);
            if (control && text && base && middle) {
                palettes[std::string(fields[1])] =
                    SkinPalette{std::string(fields[1]), *control, *text, *base, *middle};
            }
        } else if (fields[0] == "skin" && fields.size() == 4) {
            const auto palette = palettes.find(fields[3]);
            const auto number = ToInt32(NumberOf(fields[1]));
            if (palette != palettes.end() && HasNumber(fields[1]) && number) {
                skins[*number] = palette->second;
            }
        }
    }
    return skins;
}

}  // namespace

SkinPalette SkinPaletteOf(std::int32_t skin) {
    static const auto skins = ReadSkins(embedded::SkinPalettes());
    auto found = skins.find(skin);
    // An unknown number falls back to skin 0; without a skin 0 in the data, the answer is an empty
    // name and all colours 0.
    if (found == skins.end()) found = skins.find(kStandardSkin);
    return found == skins.end() ? SkinPalette{} : found->second;
}

}  // namespace tidepane

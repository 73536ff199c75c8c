#pragma once
// Everything the profile and record writers store, gathered in one place: the motif model,
// the paths' outlines at zoom 1, what the effect pages show, the snow values, the frame rate
// and the two text lines. The settings window fills it from its controls; tools and tests
// build it from a loaded motif.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "settings/motif/BubbleSetting.h"
#include "settings/motif/DeleteSetting.h"
#include "settings/motif/RippleSetting.h"
#include "settings/program/SettingsProg.h"
#include "settings/motif/SettingsMotive.h"
#include "settings/motif/SettingsMotiveText.h"
#include "settings/motif/SmokeSetting.h"
#include "settings/motif/SnowSetting.h"
#include "settings/motif/TextSetting.h"

namespace tidepane {

// A text box of the motif page: the line's text and font. The font's point size may be
// fractional (8.25 points).
struct TextBox {
    std::string Text;
    std::string FontFace = "Arial";
    double FontSize = 24.0;
    bool FontUnderline = false;
    bool FontStrikeOut = false;
    bool FontBold = false;
    bool FontItalic = false;
    std::int32_t FontColor = 0;

    bool operator==(const TextBox&) const = default;
};

// The program values the record stores beside the motif.
struct ProgramValues {
    std::int32_t Language = 1;  // the language menu: 1 German, 2 English, 3 Italian
    clsSettingsProg Settings;

    bool operator==(const ProgramValues&) const = default;
};

struct MotifDocument {
    // Effects come from m_PathPoints, own area settings from m_PathesSettings, the standard
    // records from m_StdSetting*.
    clsSettingsMotive Motive;
    std::array<std::string, kAreaCount> PointStrings;  // zoom 1; index n - 1 is path n

    // The standard settings as the effect pages show them.
    clsRippleSetting RipplePage;
    clsBubbleSetting BubblePage;
    clsSmokeSetting SmokePage;
    clsDeleteSetting DeletePage;

    SnowSetting Snow;
    std::int16_t Framerate = 0;
    std::array<clsTextSetting, 2> TextSettings;
    std::array<TextBox, 2> TextBoxes;

    // Without program values the record writer leaves those in the store as they are.
    std::optional<ProgramValues> Program;

    bool operator==(const MotifDocument&) const = default;
};

// The document as the settings window holds it right after loading the motif and its texts:
// the pages show the standard settings, the text boxes the lines.
MotifDocument MotifDocumentOf(const clsSettingsMotive& motive, const clssettingsMotiveText& texts);

}  // namespace tidepane

#pragma once
// The program-wide settings: language, skin, window mode and place, background picture and
// its scaling, slide show, transition colour, music, frame-rate display and handle size.
// They live in the current user's key "Settings"; the current-motif writer stores them.

#include <cstdint>
#include <string>
#include <string_view>

namespace tidepane {

// The program's key in the current user's store.
inline constexpr std::string_view kProductKeyPath = "HKEY_CURRENT_USER\\Software\\korvani\\tidepane";
// The key of the program settings and of the current-motif record.
inline constexpr std::string_view kSettingsKeyPath =
    "HKEY_CURRENT_USER\\Software\\korvani\\tidepane\\Settings";

class clsSettingsProg {
public:
    std::int32_t m_PathPointSize = 0;  // 0 small handles (75 twips), 1 big (150 twips)
    std::int16_t m_Skin = 0;           // 0 Standard, 1 White, 2 Black, 3 Dark, 4 Winter
    bool m_ShowFPS = false;
    std::int16_t m_ModeApplication = 0;  // 1 runs in a window, 0 full screen
    std::int16_t m_PosX = 0;             // window place and size in pixels
    std::int16_t m_PosY = 0;
    std::int16_t m_PosW = 0;
    std::int16_t m_PosH = 0;
    bool m_Resizable = false;  // the window border shows automatically
    std::string m_BackgroundImage;
    std::string m_BackgroundMTP;  // profile of the picture; set by the settings window, never stored
    bool m_MaximizeBackground = false;  // stretched to the screen, else proportional
    std::int32_t m_ColorBackground = 0;  // 0x00BBGGRR around a proportional picture
    std::int16_t m_SizeBackground = 0;   // percent, proportional pictures only
    std::int16_t m_RestartSec = 0;       // seconds until the slide show's next motif
    bool m_UseTransitionColor = false;
    std::int32_t m_ColorTransition = 0;
    bool m_SortBackground = false;
    bool m_RandomizeBackground = false;
    bool m_ChangeBackground = false;  // the slide show is on
    std::string m_BackgroundSound;
    bool m_LoopSound = false;

    // Fills the record from the registry and sets the current language from "Language".
    // The argument is ignored: program settings never come from a profile. A stored value
    // that does not fit its member leaves the member as it was.
    void LoadSettings(std::string_view a_IniFile = {});

    bool operator==(const clsSettingsProg&) const = default;
};

// The language a stored "Language" value selects: 2 English, 3 Italian, anything else German.
std::int32_t LanguageOfSetting(std::string_view text);

// The language of the windows that have German and English texts only (the display window
// and the transition window): German when the stored "Language" is 1, else English.
std::int32_t StoredGermanOrEnglish();

}  // namespace tidepane

#include "settings/program/SettingsProg.h"

#include "base/NumberConventions.h"
#include "settings/store/RegistryFunctions.h"
#include "settings/store/StoredValues.h"
#include "settings/texts/Texts.h"

#include <utility>

namespace tidepane {

namespace {

std::string ReadSetting(std::string_view name) { return ReadRegistryValue(kSettingsKeyPath, name); }

bool IsOn(std::string_view text) { return NumberOf(text) != 0; }

// Reads an integer value, or gives the member its default when the value is missing.
template <typename Int>
void ReadIntegerOr(std::string_view name, Int& member, Int whenMissing) {
    const std::string text = ReadSetting(name);
    if (text.empty()) member = whenMissing;
    else ReadInteger(text, member);
}

// Reads an integer value; a missing one leaves the member as it was.
template <typename Int>
void ReadIntegerIfPresent(std::string_view name, Int& member) {
    const std::string text = ReadSetting(name);
    if (!text.empty()) ReadInteger(text, member);
}

void ReadSwitchOr(std::string_view name, bool& member, bool whenMissing) {
    const std::string text = ReadSetting(name);
    if (text.empty()) member = whenMissing;
    else ReadSwitch(text, member);
}

void ReadTextIfPresent(std::string_view name, std::string& member) {
    std::string text = ReadSetting(name);
    if (!text.empty()) member = std::move(text);
}

}  // namespace

void clsSettingsProg::LoadSettings(std::string_view /*a_IniFile*/) {
    SetLanguage(LanguageOfSetting(ReadSetting("Language")));

    const std::string pathPointSize = ReadSetting("PathPointSize");
    m_PathPointSize = !pathPointSize.empty() && NumberOf(pathPointSize) == 1 ? 1 : 0;

    ReadIntegerOr<std::int16_t>("Skin", m_Skin, 0);
    ReadIntegerIfPresent("ModeApplication", m_ModeApplication);
    ReadIntegerOr<std::int16_t>("PosX", m_PosX, 50);
    ReadIntegerOr<std::int16_t>("PosY", m_PosY, 50);
    ReadIntegerOr<std::int16_t>("PosW", m_PosW, 540);
    ReadIntegerOr<std::int16_t>("PosH", m_PosH, 380);
    ReadSwitchOr("Resizable", m_Resizable, true);
    ReadTextIfPresent("BackgroundImage", m_BackgroundImage);
    ReadSwitchOr("MaximizeBackground", m_MaximizeBackground, true);
    ReadIntegerIfPresent("ColorBackground", m_ColorBackground);
    ReadIntegerOr<std::int16_t>("SizeBackground", m_SizeBackground, 100);
    ReadIntegerIfPresent("RestartSec", m_RestartSec);
    ReadTextIfPresent("BackgroundSound", m_BackgroundSound);
    const std::string loopSound = ReadSetting("LoopSound");
    if (!loopSound.empty()) ReadSwitch(loopSound, m_LoopSound);

    // An own transition colour is in use exactly when "ColorTransition" is stored, even as "0".
    const std::string colorTransition = ReadSetting("ColorTransition");
    m_UseTransitionColor = !colorTransition.empty();
    if (colorTransition.empty()) m_ColorTransition = 0;
    else ReadInteger(colorTransition, m_ColorTransition);

    m_ShowFPS = IsOn(ReadSetting("ShowFPS"));

    // With the slide show off, random order is preselected for when the user switches it on.
    const bool sort = IsOn(ReadSetting("SortBackground"));
    const bool randomize = IsOn(ReadSetting("RandomizeBackground"));
    if (sort || randomize) {
        m_SortBackground = sort;
        m_RandomizeBackground = randomize;
        m_ChangeBackground = true;
    } else {
        m_ChangeBackground = false;
        m_RandomizeBackground = true;
    }
}

std::int32_t LanguageOfSetting(std::string_view text) {
    const double language = NumberOf(text);
    return language == kLanguageEnglish || language == kLanguageItalian ? static_cast<std::int32_t>(language)
                                                                        : kLanguageGerman;
}

std::int32_t StoredGermanOrEnglish() {
    return NumberOf(ReadSetting("Language")) == kLanguageGerman ? kLanguageGerman : kLanguageEnglish;
}

}  // namespace tidepane

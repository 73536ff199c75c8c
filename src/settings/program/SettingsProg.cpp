/*
 * Reads the program settings from the registry key of the settings, starting with the language and
 * then each row of the program settings table in order. Rows that hold a slide show order are held
 * back and applied together once all rows are read. The file also maps a stored "Language" text to
 * one of the program's languages.
 */
#include "settings/program/SettingsProg.h"

#include "base/NumberConventions.h"
#include "settings/store/RegistryFunctions.h"
#include "settings/program/ProgramSettingsTable.h"
#include "settings/texts/Texts.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace tidepane {

namespace {

std::string ReadSetting(std::string_view name) { return ReadRegistryValue(kSettingsKeyPath, name); }

}  // namespace

void clsSettingsProg::LoadSettings(std::string_view /*a_IniFile*/) {
    SetLanguage(LanguageOfSetting(ReadSetting("Language")));

    // Whether any order is stored on decides whether the orders are applied at all, so the orders
    // can only be set after every row has been read.
    std::vector<std::pair<bool clsSettingsProg::*, bool>> slideShowOrder;
    for (const ProgramSettingField& row : kProgramSettings) {
        const std::string text = ReadSetting(row.key);
        if (row.rule == ProgramValueRule::SlideShowOrder) {
            slideShowOrder.emplace_back(std::get<bool clsSettingsProg::*>(row.member), NumberOf(text) != 0);
        } else {
            ReadProgramSetting(row, text, *this);
        }
    }

    // An order stored on means the slide show runs; with it off, random order is preselected
    // for when the user switches it on.
    m_ChangeBackground = std::any_of(slideShowOrder.begin(), slideShowOrder.end(),
                                     [](const auto& order) { return order.second; });
    if (m_ChangeBackground) {
        // Each order takes its stored flag, so a stored sort 0 and random 1 give sort false and
        // random true.
        for (const auto& [member, on] : slideShowOrder) this->*member = on;
    } else {
        m_RandomizeBackground = true;
    }
}

std::int32_t LanguageOfSetting(std::string_view text) {
    const double language = NumberOf(text);
    // A stored number other than the English or Italian one gives German.
    return language == kLanguageEnglish || language == kLanguageItalian ? static_cast<std::int32_t>(language)
                                                                        : kLanguageGerman;
}

std::int32_t StoredGermanOrEnglish() {
    // Only the German number selects German here, so a stored Italian gives English.
    return NumberOf(ReadSetting("Language")) == kLanguageGerman ? kLanguageGerman : kLanguageEnglish;
}

}  // namespace tidepane

#pragma once
// Every program setting, declared once: the key it is stored under in "Settings", the member of
// clsSettingsProg it fills, what a missing key reads as, the range the settings window offers,
// and the numbers of its caption and tooltip in the text tables. The reader, the current-motif
// writer, the first-run setup, the property pages and the scene's clamps all work from these
// rows. The user's language ("Language") belongs to the text tables and is not a row.

#include <array>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

#include "settings/motif/ParameterRange.h"
#include "settings/motif/SettingFields.h"
#include "settings/program/SettingsProg.h"

namespace tidepane {

// How a row's stored text and its member relate, where it is not the member's own type.
enum class ProgramValueRule {
    Plain,
    HandleSize,      // 1 means big handles; anything else, or nothing, small ones
    SlideShowOrder,  // stored on only while the slide show runs; either stored on turns it on
    StoredMeansOn,   // the own transition colour is in use exactly when its key is stored
};

struct ProgramSettingField {
    using Member = std::variant<std::int16_t clsSettingsProg::*, std::int32_t clsSettingsProg::*,
                                bool clsSettingsProg::*, std::string clsSettingsProg::*>;
    std::string_view key{};
    Member member{};
    // What a missing key reads as; none: a missing key leaves the member as it was.
    std::optional<int> whenMissing{};
    std::optional<ParameterRange> offered{};  // what the settings window offers
    ProgramValueRule rule = ProgramValueRule::Plain;
    bool fromMachineDefaults = false;  // copied from the machine's defaults at the first start
    EditorTexts texts{};
};

// clang-format off
inline constexpr std::array<ProgramSettingField, 19> kProgramSettings{{
    {.key = "PathPointSize", .member = &clsSettingsProg::m_PathPointSize, .whenMissing = 0,
     .rule = ProgramValueRule::HandleSize},
    {.key = "ShowFPS", .member = &clsSettingsProg::m_ShowFPS, .whenMissing = 0},
    {.key = "BackgroundImage", .member = &clsSettingsProg::m_BackgroundImage},
    {.key = "Skin", .member = &clsSettingsProg::m_Skin, .whenMissing = 0},
    {.key = "SortBackground", .member = &clsSettingsProg::m_SortBackground,
     .rule = ProgramValueRule::SlideShowOrder},
    {.key = "RandomizeBackground", .member = &clsSettingsProg::m_RandomizeBackground,
     .rule = ProgramValueRule::SlideShowOrder, .fromMachineDefaults = true},
    {.key = "ModeApplication", .member = &clsSettingsProg::m_ModeApplication},
    {.key = "PosX", .member = &clsSettingsProg::m_PosX, .whenMissing = 50},
    {.key = "PosY", .member = &clsSettingsProg::m_PosY, .whenMissing = 50},
    {.key = "PosW", .member = &clsSettingsProg::m_PosW, .whenMissing = 540, .texts = {.caption = 267}},
    {.key = "PosH", .member = &clsSettingsProg::m_PosH, .whenMissing = 380, .texts = {.caption = 268}},
    {.key = "Resizable", .member = &clsSettingsProg::m_Resizable, .whenMissing = 1, .texts = {.caption = 273}},
    {.key = "MaximizeBackground", .member = &clsSettingsProg::m_MaximizeBackground, .whenMissing = 1,
     .fromMachineDefaults = true, .texts = {.caption = 115, .tooltip = {124}}},
    {.key = "ColorBackground", .member = &clsSettingsProg::m_ColorBackground},
    // Percent of the screen a proportional picture fills.
    {.key = "SizeBackground", .member = &clsSettingsProg::m_SizeBackground, .whenMissing = 100,
     .offered = ParameterRange{50, 100}, .texts = {.caption = 120, .tooltip = {127, 128, 129}}},
    // Seconds until the slide show's next motif; 0 keeps the motif.
    {.key = "RestartSec", .member = &clsSettingsProg::m_RestartSec, .offered = ParameterRange{0, 999},
     .fromMachineDefaults = true, .texts = {.caption = 121, .tooltip = {125, 126}}},
    {.key = "BackgroundSound", .member = &clsSettingsProg::m_BackgroundSound},
    {.key = "LoopSound", .member = &clsSettingsProg::m_LoopSound},
    {.key = "ColorTransition", .member = &clsSettingsProg::m_ColorTransition,
     .rule = ProgramValueRule::StoredMeansOn, .texts = {.caption = 237}},
}};
// clang-format on

// The row stored under that key; asking for a key without a row does not compile where the
// answer is a constant.
constexpr const ProgramSettingField& ProgramSettingRow(std::string_view key) {
    for (const auto& row : kProgramSettings) {
        if (row.key == key) return row;
    }
    throw std::logic_error("no program setting has this key");
}

// The range the settings window offers for the row's setting.
constexpr ParameterRange OfferedRange(std::string_view key) {
    const auto& row = ProgramSettingRow(key);
    if (!row.offered) throw std::logic_error("the settings window offers no range for this key");
    return *row.offered;
}

}  // namespace tidepane

namespace tidepane {

// Reads a row's stored text (empty when the key is missing) into the record. Slide-show order
// rows are read together by the record's loader, not here.
void ReadProgramSetting(const ProgramSettingField& row, std::string_view text, clsSettingsProg& settings);

// The text the row's key is stored with; empty for a value that is stored as missing.
std::string ProgramSettingText(const ProgramSettingField& row, const clsSettingsProg& settings);

}  // namespace tidepane

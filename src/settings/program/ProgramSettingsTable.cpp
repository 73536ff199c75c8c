/*
 * Converts between one row of kProgramSettings and the text stored under its key. Rows with a
 * special rule are handled by the switch first. Plain rows reach their member through std::visit
 * and are read or written according to the member's type.
 */
#include "settings/program/ProgramSettingsTable.h"

#include <type_traits>

#include "base/NumberConventions.h"
#include "settings/store/StoredValues.h"

namespace tidepane {

namespace {

template <typename Value>
void ReadPlainValue(std::string_view text, Value& member) {
    // Strings are taken verbatim, bools go through ReadSwitch, and integers go through
    // ReadInteger.
    if constexpr (std::is_same_v<Value, std::string>) member = std::string(text);
    else if constexpr (std::is_same_v<Value, bool>) ReadSwitch(text, member);
    else ReadInteger(text, member);
}

}  // namespace

void ReadProgramSetting(const ProgramSettingField& row, std::string_view text, clsSettingsProg& settings) {
    switch (row.rule) {
    case ProgramValueRule::HandleSize:
        // Only a stored value that NumberOf reads as 1 gives big handles; empty or any other text
        // gives 0.
        settings.m_PathPointSize = NumberOf(text) == 1 ? 1 : 0;
        return;
    case ProgramValueRule::StoredMeansOn:
        // Stored text turns the own colour on and is read as its value; a missing key turns it off
        // and zeroes the colour.
        settings.m_UseTransitionColor = !text.empty();
        if (text.empty()) settings.m_ColorTransition = 0;
        else ReadInteger(text, settings.m_ColorTransition);
        return;
    case ProgramValueRule::SlideShowOrder:
        // The member is left untouched here.
        return;
    case ProgramValueRule::Plain:
        break;
    }
    std::visit(
        [&](auto member) {
            auto& value = settings.*member;
            using Value = std::remove_reference_t<decltype(value)>;
            // For empty text, a string member keeps its value, and a number or bool takes
            // whenMissing when the row has one; for example, a missing PosW reads as 540, while
            // RestartSec keeps its value.
            if (!text.empty()) {
                ReadPlainValue(text, value);
            } else if constexpr (!std::is_same_v<Value, std::string>) {
                if (row.whenMissing) value = static_cast<Value>(*row.whenMissing);
            }
        },
        row.member);
}

std::string ProgramSettingText(const ProgramSettingField& row, const clsSettingsProg& settings) {
    switch (row.rule) {
    case ProgramValueRule::HandleSize:
        return settings.m_PathPointSize == 1 ? "1" : "0";
    case ProgramValueRule::StoredMeansOn:
        // When the colour is off, the result is empty, so the key is stored as missing, which the
        // reader turns back into off.
        return settings.m_UseTransitionColor ? std::to_string(settings.m_ColorTransition) : "";
    case ProgramValueRule::SlideShowOrder:
        // The value is on only while the slide show runs; std::get relies on both slide-show order
        // rows naming a bool member.
        return SwitchText(settings.m_ChangeBackground && settings.*std::get<bool clsSettingsProg::*>(row.member));
    case ProgramValueRule::Plain:
        break;
    }
    return std::visit(
        [&](auto member) -> std::string {
            const auto& value = settings.*member;
            using Value = std::remove_cvref_t<decltype(value)>;
            if constexpr (std::is_same_v<Value, std::string>) return value;
            else if constexpr (std::is_same_v<Value, bool>) return SwitchText(value);
            else return std::to_string(value);
        },
        row.member);
}

}  // namespace tidepane

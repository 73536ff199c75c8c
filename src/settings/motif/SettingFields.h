#pragma once
// The stored values of the settings records, one row each, and the routines that read and
// write a record through its rows in the order the writers store them. The standard sections
// and the own settings of an area ([Path]n) use the same keys, so one table per record serves
// readers and writers. The effects' tables are in EffectParameters.h.

#include <array>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "settings/motif/MotifStore.h"
#include "settings/motif/ParameterRange.h"
#include "settings/store/StoredValues.h"
#include "settings/motif/TextSetting.h"

namespace tidepane {

// The text-table numbers an editor shows for a parameter (0: none).
struct EditorTexts {
    int caption = 0;
    int lowLabel = 0;   // the label at the slider's low end
    int highLabel = 0;  // the label at its high end
    std::array<int, 3> tooltip{};  // lines of the tooltip, joined by line breaks
};

// One stored value of a settings record. Effect parameters fill every column
// (EffectParameters.h); the text lines use only the key and the member.
template <typename Record>
struct SettingField {
    using Member = std::variant<std::int16_t Record::*, std::int32_t Record::*, bool Record::*>;
    std::string_view key{};
    Member member{};
    int defaultValue = 0;        // a new motif's value; also what a missing standard value reads as
    ParameterRange page{};   // what the effect page offers
    std::optional<ParameterRange> toolbox{};  // what the live toolbox offers, when it differs
    bool clampInScene = true;
    bool wholeNumberInStandard = false;  // [Wave] Asc: the whole text must be a number
    EditorTexts texts{};

    constexpr ParameterRange ToolboxRange() const { return toolbox.value_or(page); }
    // Before a scene is built the value is clamped into what either editor offers, so a value
    // set in the toolbox reaches the scene even where the page stops short of it.
    constexpr ParameterRange SceneRange() const { return page.Hull(ToolboxRange()); }
    constexpr bool IsClampedInScene() const { return clampInScene && !IsSwitch(); }
    constexpr bool IsSwitch() const { return std::holds_alternative<bool Record::*>(member); }
};

// The member's value as a whole number (a switch reads 1 or 0).
template <typename Record>
constexpr int FieldValue(const SettingField<Record>& field, const Record& record) {
    return std::visit([&](auto member) { return static_cast<int>(record.*member); }, field.member);
}

// Sets the member from a whole number (a switch is on for any value but 0); the number must
// fit the member.
template <typename Record>
constexpr void SetFieldValue(const SettingField<Record>& field, int value, Record& record) {
    std::visit(
        [&](auto member) {
            using Value = std::remove_reference_t<decltype(record.*member)>;
            if constexpr (std::is_same_v<Value, bool>) record.*member = value != 0;
            else record.*member = static_cast<Value>(value);
        },
        field.member);
}

// The row of a table that stores the given member.
template <typename Record, std::size_t N, typename Value>
constexpr const SettingField<Record>& FieldOf(const std::array<SettingField<Record>, N>& fields,
                                              Value Record::*member) {
    for (const auto& field : fields) {
        // holds_alternative and get, not get_if: the sanitizer build cannot fold get_if's
        // pointer test at compile time.
        if (std::holds_alternative<Value Record::*>(field.member) &&
            std::get<Value Record::*>(field.member) == member)
            return field;
    }
    throw std::logic_error("no row stores this member");
}

// Timing keys of [Text1] and [Text2]; a missing key leaves the reset value. The text page's
// four sliders take their range, default value and caption from here; the delay and the
// duration are percent of the slide show's seconds.
inline constexpr std::array<SettingField<clsTextSetting>, 9> kTextTimingFields{{
    {.key = "StartDelay", .member = &clsTextSetting::StartDelay, .page = {0, 100}, .texts = {.caption = 244}},
    {.key = "Duration", .member = &clsTextSetting::Duration, .defaultValue = 6, .page = {0, 100}, .texts = {.caption = 245}},
    {.key = "StartTransparency", .member = &clsTextSetting::StartTransparency, .page = {0, 255},
     .texts = {.caption = 241}},
    {.key = "EndTransparency", .member = &clsTextSetting::EndTransparency, .defaultValue = 255, .page = {0, 255},
     .texts = {.caption = 242}},
    {"StartX", &clsTextSetting::StartX},
    {"StartY", &clsTextSetting::StartY},
    {"EndX", &clsTextSetting::endX},
    {"EndY", &clsTextSetting::EndY},
    {.key = "AA", .member = &clsTextSetting::AA, .defaultValue = 1, .texts = {.caption = 247}},
}};

// Which defaults a read applies to missing values.
enum class FieldDefaults {
    Standard,  // the standard section's defaults
    Own,       // an area's own record: missing numbers and switches read as 0
    Present,   // only values that are present change the record
};

template <typename Record>
void ReadField(const SettingField<Record>& field, std::string_view text, bool whole, Record& record) {
    std::visit(
        [&](auto member) {
            auto& target = record.*member;
            if constexpr (std::is_same_v<std::remove_reference_t<decltype(target)>, bool>) {
                ReadSwitch(text, target);
            } else if constexpr (std::is_same_v<std::remove_reference_t<decltype(target)>, std::int16_t>) {
                if (whole) ReadWholeInteger(text, target);
                else ReadInteger(text, target);
            } else {
                ReadInteger(text, target);
            }
        },
        field.member);
}

template <typename Record, std::size_t N>
void ReadFields(const MotifStore& store, std::string_view section,
                const std::array<SettingField<Record>, N>& fields, FieldDefaults defaults, Record& record) {
    for (const auto& field : fields) {
        std::string defaultText;
        if (defaults == FieldDefaults::Standard) {
            defaultText = field.IsSwitch() ? SwitchText(field.defaultValue != 0) : std::to_string(field.defaultValue);
        }
        if (defaults == FieldDefaults::Own && field.key == "DirectionGravity") {
            defaultText = store.OwnGravityDefault();
        }
        std::string text = store.Read(section, field.key, "");
        if (text.empty()) {
            if (defaults == FieldDefaults::Present) continue;
            text = defaultText;
        }
        ReadField(field, text, defaults == FieldDefaults::Standard && field.wholeNumberInStandard, record);
    }
}

template <typename Record>
std::string FieldText(const SettingField<Record>& field, const Record& record) {
    return std::visit(
        [&](auto member) {
            const auto& value = record.*member;
            if constexpr (std::is_same_v<std::remove_cvref_t<decltype(value)>, bool>) {
                return SwitchText(value);
            } else {
                return std::to_string(value);
            }
        },
        field.member);
}

template <typename Record, std::size_t N>
Status WriteFields(MotifStore& store, std::string_view section,
                   const std::array<SettingField<Record>, N>& fields, const Record& record) {
    for (const auto& field : fields) {
        if (Status written = store.Write(section, field.key, FieldText(field, record)); !written) return written;
    }
    return {};
}

}  // namespace tidepane

/*
 * Each table lists a record's stored keys with a pointer to the member, the text a standard
 * section falls back to, and a whole-number flag. ReadFields walks a table and reads every key
 * into a record, choosing the fallback by FieldDefaults; WriteFields walks the same table and
 * stores each member as text. The Member variant lets one table mix 16-bit, 32-bit and switch
 * members, and ReadField and FieldText dispatch on its alternative at compile time.
 */
#pragma once
// The stored keys of each settings record, in the order the writers store them. The
// standard sections ([Wave], [Bubble], [Smoke], [Delete], [Snow]) and the own settings of
// an area ([Path]n) use the same keys, so one table per record serves readers and writers.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "settings/BubbleSetting.h"
#include "settings/DeleteSetting.h"
#include "settings/MotifStore.h"
#include "settings/RippleSetting.h"
#include "settings/SmokeSetting.h"
#include "settings/SnowSetting.h"
#include "settings/StoredValues.h"
#include "settings/TextSetting.h"

namespace tidepane {

template <typename Record>
struct SettingField {
    using Member = std::variant<std::int16_t Record::*, std::int32_t Record::*, bool Record::*>;
    std::string_view key;
    // The member type decides whether the text is parsed as a switch or as an integer.
    Member member;
    std::string_view standardDefault;  // what a missing value of a standard section reads as
    bool wholeNumberInStandard = false;  // [Wave] Asc: the whole text must be a number
};

// Only Asc carries the whole-number flag; the defaults equal the initial values of the m_Wave*
// members.
inline constexpr std::array<SettingField<clsRippleSetting>, 6> kRippleFields{{
    {"Direction", &clsRippleSetting::WaveDirection, "0"},
    {"Count", &clsRippleSetting::WaveCount, "6"},
    {"Freq", &clsRippleSetting::WaveFreq, "30"},
    {"Phase", &clsRippleSetting::WavePhase, "0"},
    {"Amp", &clsRippleSetting::WaveAmp, "2"},
    {"Asc", &clsRippleSetting::WaveAsc, "1", true},
}};

// Row order is also the write order of [Bubble] and of a bubble area's own keys; DirectionGravity
// is the key whose own-record fallback comes from the store.
inline constexpr std::array<SettingField<clsBubbleSetting>, 7> kBubbleFields{{
    {"Count", &clsBubbleSetting::BubbleCount, "50"},
    {"Direction", &clsBubbleSetting::BubbleDirection, "0"},
    {"Lifetime", &clsBubbleSetting::BubbleLifetime, "20"},
    {"Speed", &clsBubbleSetting::BubbleSpeed, "2"},
    {"Transparency", &clsBubbleSetting::BubbleTransparency, "192"},
    {"Turbulence", &clsBubbleSetting::BubbleTurbulence, "0"},
    {"DirectionGravity", &clsBubbleSetting::BubbleGravity, "1"},
}};

inline constexpr std::array<SettingField<clsSmokeSetting>, 7> kSmokeFields{{
    {"Count", &clsSmokeSetting::PuffCount, "10"},
    {"Direction", &clsSmokeSetting::PuffDirection, "0"},
    {"Lifetime", &clsSmokeSetting::PuffLifetime, "20"},
    {"Speed", &clsSmokeSetting::PuffSpeed, "4"},
    {"Transparency", &clsSmokeSetting::PuffTransparency, "192"},
    {"Type", &clsSmokeSetting::PuffType, "0"},
    {"DirectionGravity", &clsSmokeSetting::PuffGravity, "1"},
}};

// DeleteBubble doubles as the marker key that tells whether a barrier area has its own record.
inline constexpr std::array<SettingField<clsDeleteSetting>, 6> kDeleteFields{{
    {"DeleteBubble", &clsDeleteSetting::DeleteBubble, "1"},
    {"DeleteSnow", &clsDeleteSetting::DeleteSnow, "1"},
    {"DeleteSmoke", &clsDeleteSetting::DeleteSmoke, "1"},
    {"HideBubble", &clsDeleteSetting::HideBubble, "0"},
    {"HideSnow", &clsDeleteSetting::HideSnow, "0"},
    {"HideSmoke", &clsDeleteSetting::HideSmoke, "0"},
}};

// AreaSetting has no snow alternative, so this table serves the [Snow] section alone.
inline constexpr std::array<SettingField<SnowSetting>, 6> kSnowFields{{
    {"Direction", &SnowSetting::Direction, "0"},
    {"Count", &SnowSetting::Count, "1000"},
    {"Speed", &SnowSetting::Speed, "2"},
    {"Turbulence", &SnowSetting::Turbulence, "4"},
    {"Transparency", &SnowSetting::Transparency, "192"},
    {"Amount", &SnowSetting::Amount, "500"},
}};

// Timing keys of [Text1] and [Text2]; a missing key leaves the reset value.
inline constexpr std::array<SettingField<clsTextSetting>, 9> kTextTimingFields{{
    {"StartDelay", &clsTextSetting::StartDelay, ""},
    {"Duration", &clsTextSetting::Duration, ""},
    {"StartTransparency", &clsTextSetting::StartTransparency, ""},
    {"EndTransparency", &clsTextSetting::EndTransparency, ""},
    {"StartX", &clsTextSetting::StartX, ""},
    {"StartY", &clsTextSetting::StartY, ""},
    {"EndX", &clsTextSetting::endX, ""},
    {"EndY", &clsTextSetting::EndY, ""},
    {"AA", &clsTextSetting::AA, ""},
}};

// Which defaults a read applies to missing values.
enum class FieldDefaults {
    Standard,  // the standard section's defaults
    Own,       // an area's own record: missing numbers and switches read as 0
    Present,   // only values that are present change the record
};

// Picks the parser from the member type: bool goes through ReadSwitch, a 16-bit integer through
// ReadWholeInteger when whole is set and ReadInteger otherwise, and a 32-bit integer always
// through ReadInteger.
template <typename Record>
void ReadField(const SettingField<Record>& field, std::string_view text, bool whole, Record& record) {
    std::visit(
        [&](auto member) {
            auto& target = record.*member;
            // target is a reference, so the reference is stripped before comparing with the member
            // type.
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

// Every key is read with an empty default, so a missing key and an empty value are treated alike.
// Example: [Wave] without Count under Standard parses "6" into WaveCount; under Own a missing
// DirectionGravity parses the store's own default, "0" for the record and "1" for a profile; under
// Present the member keeps its value.
template <typename Record, std::size_t N>
void ReadFields(const MotifStore& store, std::string_view section,
                const std::array<SettingField<Record>, N>& fields, FieldDefaults defaults, Record& record) {
    for (const auto& field : fields) {
        // Stays empty for Own fields other than DirectionGravity, so those parse empty text.
        std::string_view defaultText;
        if (defaults == FieldDefaults::Standard) defaultText = field.standardDefault;
        if (defaults == FieldDefaults::Own && field.key == "DirectionGravity") {
            defaultText = store.OwnGravityDefault();
        }
        std::string text = store.Read(section, field.key, "");
        if (text.empty()) {
            if (defaults == FieldDefaults::Present) continue;
            text = defaultText;
        }
        // The whole-number parse applies only to standard sections, so an area's own Asc uses the
        // plain parse.
        ReadField(field, text, defaults == FieldDefaults::Standard && field.wholeNumberInStandard, record);
    }
}

// Switches are stored through SwitchText, numbers as decimal text from std::to_string.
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
bool WriteFields(MotifStore& store, std::string_view section,
                 const std::array<SettingField<Record>, N>& fields, const Record& record) {
    for (const auto& field : fields) {
        // Stops at the first failed write; keys earlier in the table stay written.
        if (!store.Write(section, field.key, FieldText(field, record))) return false;
    }
    return true;
}

}  // namespace tidepane

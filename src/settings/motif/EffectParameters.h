#pragma once
// Every effect parameter, declared once: the key it is stored under (in the standard sections
// [Wave], [Bubble], [Smoke], [Delete], [Snow] and in an area's [Path]n), the record member it
// fills, the value a new motif starts with, the range the effect pages and the live toolbox
// offer, and the numbers of its caption, end labels and tooltip in the text tables. The
// profile and record readers and writers, the clamps before a scene is built, the per-frame
// reads, the effect pages and the toolbox all work from these rows.

#include <algorithm>
#include <array>

#include "base/NumberConventions.h"
#include "settings/motif/BubbleSetting.h"
#include "settings/motif/DeleteSetting.h"
#include "settings/motif/RippleSetting.h"
#include "settings/motif/SettingFields.h"
#include "settings/motif/SmokeSetting.h"
#include "settings/motif/SnowSetting.h"

namespace tidepane {

// clang-format off
inline constexpr std::array<SettingField<clsRippleSetting>, 6> kRippleParameters{{
    {.key = "Direction", .member = &clsRippleSetting::WaveDirection, .defaultValue = 0, .page = {0, 1},
     .clampInScene = false,  // 1 starts the wave at the top, 0 at the bottom, others are still
     .texts = {.caption = 8, .lowLabel = 30, .highLabel = 31, .tooltip = {76, 77}}},
    {.key = "Count", .member = &clsRippleSetting::WaveCount, .defaultValue = 6, .page = {0, 32},
     .texts = {.caption = 7, .lowLabel = 32, .highLabel = 33, .tooltip = {78}}},
    {.key = "Freq", .member = &clsRippleSetting::WaveFreq, .defaultValue = 30, .page = {2, 100},
     .texts = {.caption = 10, .lowLabel = 36, .highLabel = 37, .tooltip = {79, 80}}},
    {.key = "Phase", .member = &clsRippleSetting::WavePhase, .defaultValue = 0, .page = {0, 10},
     .texts = {.caption = 983, .lowLabel = 169, .highLabel = 170}},
    {.key = "Amp", .member = &clsRippleSetting::WaveAmp, .defaultValue = 2, .page = {1, 10},
     .texts = {.caption = 6, .lowLabel = 34, .highLabel = 35, .tooltip = {81}}},
    // The smoothing handle: how many percent of the wave's height are smoothed.
    {.key = "Asc", .member = &clsRippleSetting::WaveAsc, .defaultValue = 1, .page = {1, 100},
     .wholeNumberInStandard = true, .texts = {.caption = 112, .tooltip = {99, 100}}},
}};

inline constexpr std::array<SettingField<clsBubbleSetting>, 7> kBubbleParameters{{
    {.key = "Count", .member = &clsBubbleSetting::BubbleCount, .defaultValue = 50, .page = {5, 500},
     .texts = {.caption = 201, .lowLabel = 32, .highLabel = 33, .tooltip = {209}}},
    {.key = "Direction", .member = &clsBubbleSetting::BubbleDirection, .defaultValue = 0, .page = {-8, 8},
     .texts = {.caption = 204, .lowLabel = 179, .highLabel = 180, .tooltip = {212}}},
    {.key = "Lifetime", .member = &clsBubbleSetting::BubbleLifetime, .defaultValue = 20, .page = {1, 150},
     .texts = {.caption = 205, .lowLabel = 32, .highLabel = 33, .tooltip = {213}}},
    {.key = "Speed", .member = &clsBubbleSetting::BubbleSpeed, .defaultValue = 2, .page = {1, 9},
     .toolbox = ParameterRange{1, 18},
     .texts = {.caption = 202, .lowLabel = 37, .highLabel = 36, .tooltip = {210}}},
    {.key = "Transparency", .member = &clsBubbleSetting::BubbleTransparency, .defaultValue = 192, .page = {25, 255},
     .texts = {.caption = 206, .tooltip = {214}}},
    {.key = "Turbulence", .member = &clsBubbleSetting::BubbleTurbulence, .defaultValue = 0, .page = {0, 9},
     .texts = {.caption = 203, .lowLabel = 32, .highLabel = 33, .tooltip = {211}}},
    {.key = "DirectionGravity", .member = &clsBubbleSetting::BubbleGravity, .defaultValue = 1,
     .texts = {.caption = 227}},
}};

inline constexpr std::array<SettingField<clsSmokeSetting>, 7> kSmokeParameters{{
    {.key = "Count", .member = &clsSmokeSetting::PuffCount, .defaultValue = 10, .page = {5, 200},
     .texts = {.caption = 228, .highLabel = 33, .tooltip = {230}}},
    {.key = "Direction", .member = &clsSmokeSetting::PuffDirection, .defaultValue = 0, .page = {-8, 8},
     .texts = {.caption = 204, .lowLabel = 179, .highLabel = 180, .tooltip = {232}}},
    {.key = "Lifetime", .member = &clsSmokeSetting::PuffLifetime, .defaultValue = 20, .page = {1, 150},
     .texts = {.caption = 205, .lowLabel = 32, .highLabel = 33, .tooltip = {233}}},
    {.key = "Speed", .member = &clsSmokeSetting::PuffSpeed, .defaultValue = 4, .page = {1, 18},
     .toolbox = ParameterRange{1, 9},
     .texts = {.caption = 202, .lowLabel = 37, .highLabel = 36, .tooltip = {231}}},
    {.key = "Transparency", .member = &clsSmokeSetting::PuffTransparency, .defaultValue = 192, .page = {25, 255},
     .texts = {.caption = 206, .tooltip = {234}}},
    // 0 wide puff, 1 tall puff, 2 either at random.
    {.key = "Type", .member = &clsSmokeSetting::PuffType, .defaultValue = 0, .page = {0, 2}},
    {.key = "DirectionGravity", .member = &clsSmokeSetting::PuffGravity, .defaultValue = 1,
     .texts = {.caption = 227}},
}};

inline constexpr std::array<SettingField<clsDeleteSetting>, 6> kBarrierParameters{{
    {.key = "DeleteBubble", .member = &clsDeleteSetting::DeleteBubble, .defaultValue = 1, .texts = {.caption = 221}},
    {.key = "DeleteSnow", .member = &clsDeleteSetting::DeleteSnow, .defaultValue = 1, .texts = {.caption = 221}},
    {.key = "DeleteSmoke", .member = &clsDeleteSetting::DeleteSmoke, .defaultValue = 1, .texts = {.caption = 221}},
    {.key = "HideBubble", .member = &clsDeleteSetting::HideBubble, .defaultValue = 0, .texts = {.caption = 222}},
    {.key = "HideSnow", .member = &clsDeleteSetting::HideSnow, .defaultValue = 0, .texts = {.caption = 222}},
    {.key = "HideSmoke", .member = &clsDeleteSetting::HideSmoke, .defaultValue = 0, .texts = {.caption = 222}},
}};

inline constexpr std::array<SettingField<SnowSetting>, 6> kSnowParameters{{
    {.key = "Direction", .member = &SnowSetting::Direction, .defaultValue = 0, .page = {-2, 2},
     .texts = {.caption = 176, .lowLabel = 179, .highLabel = 180, .tooltip = {184}}},
    {.key = "Count", .member = &SnowSetting::Count, .defaultValue = 1000, .page = {10, 5000},
     .texts = {.caption = 173, .lowLabel = 32, .highLabel = 33, .tooltip = {181}}},
    {.key = "Speed", .member = &SnowSetting::Speed, .defaultValue = 2, .page = {2, 6},
     .texts = {.caption = 174, .lowLabel = 37, .highLabel = 36, .tooltip = {182}}},
    {.key = "Turbulence", .member = &SnowSetting::Turbulence, .defaultValue = 4, .page = {0, 9},
     .texts = {.caption = 175, .lowLabel = 32, .highLabel = 33, .tooltip = {183}}},
    {.key = "Transparency", .member = &SnowSetting::Transparency, .defaultValue = 192, .page = {25, 255},
     .texts = {.caption = 178, .tooltip = {186}}},
    // The snow depth: how many flakes may settle.
    {.key = "Amount", .member = &SnowSetting::Amount, .defaultValue = 500, .page = {100, 2000},
     .texts = {.caption = 177, .lowLabel = 32, .highLabel = 33, .tooltip = {185}}},
}};
// clang-format on

// The motif's frames per second ([Animation] Framerate), as the motif page and the toolbox
// offer it; a motif without a valid stored rate runs at the default value.
inline constexpr ParameterRange kFrameRateRange{1, 100};
inline constexpr int kDefaultFrameRate = 20;
inline constexpr std::array<int, 3> kFrameRateTooltip{82, 83, 84};

// The frame rate a motif runs at: a stored rate below 1 (or none) gives the default value.
constexpr int FrameRateToRun(int stored) {
    return stored < kFrameRateRange.Min ? kDefaultFrameRate : kFrameRateRange.Clamp(stored);
}

// The frame timer's interval for a frame rate, in whole milliseconds (at least 1 frame per second).
inline int FrameIntervalMs(int framerate) { return NearestInt(1000.0 / std::max(framerate, 1)); }

// A record with every member at its default value.
template <typename Record, std::size_t N>
constexpr Record DefaultValues(const std::array<SettingField<Record>, N>& parameters) {
    Record record{};
    for (const auto& parameter : parameters) SetFieldValue(parameter, parameter.defaultValue, record);
    return record;
}

// Clamps every member of the record into the range that either editor offers; directions and
// switches keep what they hold.
template <typename Record, std::size_t N>
constexpr void ClampToEditorRanges(const std::array<SettingField<Record>, N>& parameters, Record& record) {
    for (const auto& parameter : parameters) {
        if (!parameter.IsClampedInScene()) continue;
        SetFieldValue(parameter, parameter.SceneRange().Clamp(FieldValue(parameter, record)), record);
    }
}

}  // namespace tidepane

/*
 * Copies the motif's common ripple, bubble and smoke settings, together with each own area setting
 * whose class matches its path's effect, and gives them back on OK. IsSettingOf maps a setting's
 * variant index to an effect name through kEffectOfSetting, so that table must follow the order of
 * AreaSetting's alternatives. GiveBackWorkSettings first clears every own area setting, so
 * afterwards only the copies it puts back exist.
 */
#include "dialog/toolbox/ToolboxWorkCopies.h"

#include <array>

#include "effects/Scene.h"

namespace tidepane {

namespace {

// The effect of each alternative of AreaSetting, in its order.
constexpr std::array<std::string_view, std::variant_size_v<AreaSetting>> kEffectOfSetting{
    AreaEffect::Ripple, AreaEffect::Bubble, AreaEffect::Smoke, AreaEffect::Delete};

// These are the effects whose paths may have own settings; a path with any other effect is skipped
// when copying.
constexpr std::array<std::string_view, 4> kEffectsWithSettings{AreaEffect::Ripple, AreaEffect::Bubble,
                                                               AreaEffect::Smoke, AreaEffect::Delete};

// Puts the copies of the paths of the effect back into the motif's own settings.
void GiveBackPathsOf(std::string_view effect, const PathesSettings& copies, clsSettingsMotive& motive) {
    // Paths are numbered from 1: path n sits at index n - 1 of m_PathPoints and under AreaKey(n).
    for (int path = 1; path <= kAreaCount; ++path) {
        if (motive.m_PathPoints[static_cast<std::size_t>(path - 1)].Effect != effect) continue;
        const auto copy = copies.find(AreaKey(path));
        // A copy whose class does not match the path's current effect is not given back.
        if (copy != copies.end() && IsSettingOf(copy->second, effect)) motive.m_PathesSettings.insert(*copy);
    }
}

}  // namespace

bool IsSettingOf(const AreaSetting& setting, std::string_view effect) {
    // The variant's index picks the effect name; e.g. a setting holding the second alternative
    // matches only "Bubble".
    return kEffectOfSetting[setting.index()] == effect;
}

ToolboxWorkCopies CopyWorkSettings(const clsSettingsMotive& motive) {
    ToolboxWorkCopies copies{motive.m_StdSettingRipple, motive.m_StdSettingBubble, motive.m_StdSettingSmoke, {}};
    for (int path = 1; path <= kAreaCount; ++path) {
        const std::string& effect = motive.m_PathPoints[static_cast<std::size_t>(path - 1)].Effect;
        // Example: a path whose effect is none of the four gets no entry in the copies, even if
        // the motif holds an own setting for it.
        if (std::find(kEffectsWithSettings.begin(), kEffectsWithSettings.end(), effect) == kEffectsWithSettings.end()) {
            continue;
        }
        const auto own = motive.m_PathesSettings.find(AreaKey(path));
        // An own setting of a different class from the path's effect, e.g. a bubble setting under
        // a ripple path, is left out.
        if (own != motive.m_PathesSettings.end() && IsSettingOf(own->second, effect)) {
            copies.WorkAreaSettings.insert(*own);
        }
    }
    return copies;
}

void GiveBackWorkSettings(const ToolboxWorkCopies& copies,
                          const std::function<bool(std::string_view effect)>& allAreas,
                          clsSettingsMotive& motive) {
    // This removes every own setting, including any the toolbox never copied; only what
    // GiveBackPathsOf inserts afterwards remains.
    motive.m_PathesSettings.clear();
    const auto giveBack = [&](std::string_view effect, auto& common, const auto& commonCopy) {
        // With the group box on, only the common setting is replaced, and that effect's paths get
        // no own settings back.
        if (allAreas(effect)) common = commonCopy;
        else GiveBackPathsOf(effect, copies.WorkAreaSettings, motive);
    };
    giveBack(AreaEffect::Ripple, motive.m_StdSettingRipple, copies.WorkStdRipple);
    giveBack(AreaEffect::Bubble, motive.m_StdSettingBubble, copies.WorkStdBubble);
    giveBack(AreaEffect::Smoke, motive.m_StdSettingSmoke, copies.WorkStdSmoke);
    // Delete has no common copy, so with its box on its paths are left without own settings.
    if (!allAreas(AreaEffect::Delete)) GiveBackPathsOf(AreaEffect::Delete, copies.WorkAreaSettings, motive);
}

}  // namespace tidepane

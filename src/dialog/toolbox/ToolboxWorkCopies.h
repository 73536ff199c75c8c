#pragma once
// The live preview toolbox's working copies of the effect settings: the motif's common wave,
// bubble and mystic settings and the own settings of single areas. The toolbox edits them
// while the preview runs; OK gives them back to the settings window, Cancel drops them.

#include <functional>
#include <string_view>

#include "settings/motif/SettingsMotive.h"

namespace tidepane {

struct ToolboxWorkCopies {
    clsRippleSetting WorkStdRipple;
    clsBubbleSetting WorkStdBubble;
    clsSmokeSetting WorkStdSmoke;
    // Own area settings under the keys of PathesSettings ("0" for path 1 ...).
    PathesSettings WorkAreaSettings;
};

// Whether an own area setting is of the class the effect's areas use ("Ripple", "Bubble",
// "Smoke", "Delete").
bool IsSettingOf(const AreaSetting& setting, std::string_view effect);

// Copies of the common settings, and of every own area setting of a wave, bubble, mystic or
// barrier path that is of its path's class.
ToolboxWorkCopies CopyWorkSettings(const clsSettingsMotive& motive);

// OK: the own area settings are rebuilt. Each of waves, bubbles and mystic with its group box
// on (allAreas) takes the common copy as the motif's common setting; with it off, each of its
// paths gets its copy back, if it has one. Barrier paths keep their own settings when the
// barrier group box is off; the toolbox does not change them.
void GiveBackWorkSettings(const ToolboxWorkCopies& copies,
                          const std::function<bool(std::string_view effect)>& allAreas,
                          clsSettingsMotive& motive);

}  // namespace tidepane

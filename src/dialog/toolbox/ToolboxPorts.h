#pragma once
// What the live preview toolbox works on: the animation that runs in the display window, and
// the settings window whose values it copies and gives back.

#include <cstdint>
#include <string_view>

#include "effects/Scene.h"
#include "settings/motif/SettingsMotive.h"
#include "settings/motif/SnowSetting.h"

namespace tidepane {

// The running animation as the toolbox changes it.
class RunningAnimation {
public:
    virtual ~RunningAnimation() = default;

    // The scene the frames are drawn from; null when no animation runs.
    virtual Scene* LiveScene() = 0;
    // Both text lines start again from their first frame; the effects go on.
    virtual void RestartText() = 0;
    // The display window's frame timer: no ticks while paused.
    virtual void PauseFrames() = 0;
    virtual void ResumeFrames() = 0;
    virtual void SetFrameInterval(int milliseconds) = 0;
    // The forced stop: the animation ends and the display window closes.
    virtual void End() = 0;
};

// The settings window as the toolbox reads it at opening and writes it on OK.
class ToolboxHost {
public:
    virtual ~ToolboxHost() = default;

    // The working motif: its paths, common settings and own area settings (PathesSettings).
    virtual clsSettingsMotive& Motive() = 0;
    // Whether the effect page's "Flächengruppe" / "Alle Flächen" box is on ("Ripple",
    // "Bubble", "Smoke" or "Delete").
    virtual bool AllAreas(std::string_view effect) const = 0;
    // The motif page's frame rate.
    virtual int Framerate() const = 0;
    virtual void SetFramerate(int framerate) = 0;
    // The six snow sliders.
    virtual SnowSetting SnowValues() const = 0;
    virtual void SetSnowValues(const SnowSetting& snow) = 0;
    // The stored skin number of the settings window.
    virtual std::int32_t Skin() const = 0;
    // The area-change handler of the effect page on the current tab (waves, bubbles, mystic),
    // so the page shows what the toolbox gave back.
    virtual void RefreshCurrentPage() = 0;
};

}  // namespace tidepane

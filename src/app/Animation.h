#pragma once
// What the display window drives: the animation engine seen from the window. A start sizes
// the canvas, sets the scene up and composes the background; every frame-timer tick runs
// one frame cycle and says what the window has to do next.

#include <QRegion>
#include <QSize>

#include <optional>
#include <string>

#include "effects/PixelArray.h"
#include "engine/ViewMode.h"
#include "settings/program/RunOverrides.h"

namespace tidepane {

class Engine;
class clsSettingsProg;
class clsSettingsMotive;
class clssettingsMotiveText;

// The settings objects a live preview lends the window; all null when the scene reads its
// own from the settings store.
struct LentSettings {
    clsSettingsProg* prog = nullptr;
    clsSettingsMotive* motive = nullptr;
    clssettingsMotiveText* text = nullptr;
};

// The window's part of one frame cycle.
struct FrameOrders {
    bool present = false;               // show Frame() now
    std::optional<QRegion> changed;     // the part of Frame() new since the last tick; none: all
    bool showFps = false;               // the frame-rate caption is visible
    std::optional<std::string> fpsText; // a new frame-rate caption
    bool checkMouse = false;            // mouse movement ends the screen saver from now on
    bool hideCursor = false;            // full screen: the cursor goes
    bool startFadeOut = false;          // the motif's last second has begun
    bool nextMotif = false;             // the motif's time is up
    bool stop = false;                  // the stop rule ends the animation
    bool resumeRunning = false;         // the stop rule keeps a young, manually started motif going
};

class Animation {
public:
    virtual ~Animation() = default;

    // Settings of the command line that replace the stored ones at every later start.
    virtual void SetRunOverrides(const RunOverrides& overrides) = 0;

    // Canvas sizing, scene setup and background composition for a (re)start in viewMode.
    virtual void Prepare(ViewMode viewMode, QSize canvas, const LentSettings& settings) = 0;
    // The scene's values the window needs after Prepare.
    virtual int FrameRate() = 0;  // 1 ... 255
    virtual std::string BackgroundSound() = 0;
    virtual bool LoopSound() = 0;

    // One frame cycle; running is the window's running flag.
    virtual FrameOrders FrameTick(ViewMode viewMode, bool startedManual, bool running) = 0;
    // The frame to present, canvas-sized.
    virtual const PixelArray& Frame() const = 0;

    // Ends the current motif so that the next Prepare chooses a new picture and the next
    // tick builds its scene.
    virtual void EndMotif() = 0;

    // The engine behind the frames, which the live preview's toolbox changes while it runs;
    // none for an animation without one.
    virtual Engine* RunningEngine() { return nullptr; }
};

}  // namespace tidepane

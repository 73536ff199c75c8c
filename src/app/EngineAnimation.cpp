/*
 * Adapts the engine to the display window's Animation interface. It forwards settings and ticks to
 * the engine and turns the engine's frame actions into the window's FrameOrders. EndMotif only
 * sets a flag, and the motif changes at the next Prepare. That Prepare either moves the engine to
 * its next motif or, when the canvas kept its size and no picture is available, restarts the
 * current motif.
 */
#include "app/EngineAnimation.h"

#include "engine/SlideShow.h"
#include "base/Trace.h"

#include <filesystem>
#include <system_error>
#include <utility>

namespace tidepane {

EngineAnimation::EngineAnimation(PicturesOnScreens* screens) : engine_(graphics_, clock_, random_) {
    if (screens) engine_.ShareScreensWith(*screens);
}

void EngineAnimation::SetRunOverrides(const RunOverrides& overrides) { engine_.SetRunOverrides(overrides); }

void EngineAnimation::Prepare(ViewMode viewMode, QSize canvas, const LentSettings& settings) {
    // std::exchange reads and clears the flag in one step, so each EndMotif is handled by exactly
    // one Prepare.
    if (std::exchange(motifEnded_, false)) {
        // The restart applies only to an unchanged canvas; a new size always goes on to the next
        // motif and the full layout below.
        if (canvas == canvas_ && !NextPictureAvailable()) {
            Trace("No picture for the next motif; the current motif goes on");
            // Returning here leaves the canvas, global settings and background of the running
            // motif as they were.
            engine_.RestartMotif();
            return;
        }
        engine_.NextMotif();
    }
    canvas_ = canvas;
    engine_.SizeCanvas(canvas.width(), canvas.height());
    engine_.SetGlobalSettings(viewMode, settings.prog, settings.motive,
                              settings.text);
    engine_.ComposeBackground();
}

int EngineAnimation::FrameRate() { return engine_.scene().FrameRate; }

std::string EngineAnimation::BackgroundSound() { return engine_.values().BackgroundSound; }

bool EngineAnimation::LoopSound() { return engine_.values().LoopSound; }

FrameOrders EngineAnimation::FrameTick(ViewMode viewMode, bool startedManual, bool running) {
    const FrameActions actions =
        engine_.FrameTick(viewMode, startedManual, running);
    FrameOrders orders;
    orders.present = actions.Present;
    const DirtyRegion& changed = engine_.ChangedRegion();
    // A whole-frame change leaves orders.changed empty, which the window reads as a full repaint;
    // otherwise each dirty rectangle joins one QRegion, e.g. Left 10, Top 20, Width 30, Height 40
    // becomes QRect(10, 20, 30, 40).
    if (!changed.IsWhole()) {
        QRegion& region = orders.changed.emplace();
        for (const PixelRect& rect : changed.Rects()) region += QRect(rect.Left, rect.Top, rect.Width(), rect.Height());
    }
    orders.showFps = actions.ShowFps;
    orders.fpsText = actions.FpsCaption;
    orders.checkMouse = actions.CheckMouse;
    orders.hideCursor = actions.HideCursor;
    orders.startFadeOut = actions.StartFadeOut;
    orders.nextMotif = actions.NextMotif;
    // Stop and ResumeRunning are two values of one decision, so at most one of stop and
    // resumeRunning is set per tick.
    orders.stop = actions.Stop == StopDecision::Stop;
    orders.resumeRunning = actions.Stop == StopDecision::ResumeRunning;
    return orders;
}

const PixelArray& EngineAnimation::Frame() const { return engine_.CombinePixels(); }

void EngineAnimation::EndMotif() { motifEnded_ = true; }

bool EngineAnimation::NextPictureAvailable() {
    const MotifValues& values = engine_.values();
    // A null prog, or any error is_regular_file reports into error, counts as no picture.
    if ((values.RandomizeBackground || values.SortBackground) && CountPictureProfiles(MotifFolder()) >= 2) {
        return true;
    }
    const clsSettingsProg* prog = engine_.prog();
    std::error_code error;
    return prog && std::filesystem::is_regular_file(prog->m_BackgroundImage, error);
}

}  // namespace tidepane

// One tick of the frame timer: the first-frame build of a motif, the frame-rate figure, the
// frame itself, the start logo and the slide-show clock.

#include "engine/Engine.h"
#include "base/NumberConventions.h"
#include "base/UserDecimal.h"

namespace tidepane {

namespace {

constexpr double LogoFullLevel = 128.0;
constexpr int LogoFirstMotifSeconds = 5;
constexpr double FpsWindowSeconds = 2.0;
constexpr int LogoTop = 1;

// A time in whole seconds, as the slide-show clock and the logo count them.
long long WholeSeconds(double seconds) { return static_cast<long long>(nearest(seconds)); }

}  // namespace

void Engine::StartMotifIfNew() {
    if (motifStart_) return;
    ++motifCounter_;
    state_.LogoLevel = LogoFullLevel;
    state_.LogoStart = clock_.Now();
    state_.FadeOutStarted = false;
    SceneBuild();
    motifStart_ = clock_.Now();  // taken after the build
}

FrameActions Engine::FrameTick(ViewMode viewMode, bool startedManually, bool running) {
    FrameActions actions;
    StartMotifIfNew();

    const double now = clock_.Now();
    actions.ShowFps = values_.ShowFPS;
    if (!state_.FpsStart) state_.FpsStart = now;
    ++state_.FpsFrames;
    if (now - *state_.FpsStart >= FpsWindowSeconds) {
        // Always the count over two, however long the window lasted.
        if (values_.ShowFPS) actions.FpsCaption = "Framerate:" + UserDecimalText(state_.FpsFrames / 2.0, 1) + "fps";
        state_.FpsStart = now;
        state_.FpsFrames = 0;
    }

    RenderFrame();
    DrawLogo(clock_.Now());
    actions.Present = true;
    SlideShowClock(viewMode, clock_.Now(), actions);
    actions.Stop = StopRule(startedManually, running);
    return actions;
}

// The logo stands at half intensity near the top-left corner for LogoDuration seconds (5 on
// the first motif), then fades over 128 frames while it slides 128 pixels to the right. It
// shows on the 1st, 6th, 11th ... motif, or on every motif with a LogoDuration above 0.
void Engine::DrawLogo(double now) {
    logoDrawn_ = LogoPlace();
    if (logoDrawn_.IsEmpty()) return;
    if (motifCounter_ == 1) values_.LogoDuration = LogoFirstMotifSeconds;
    if (WholeSeconds(now) > WholeSeconds(state_.LogoStart + values_.LogoDuration)) state_.LogoLevel -= 1.0;
    logo_.Draw(combine_, logoDrawn_.Left, logoDrawn_.Top, static_cast<int>(nearest(state_.LogoLevel)));
}

PixelRect Engine::LogoPlace() const {
    if (startLogoHidden_ || state_.LogoLevel <= 0.0 || !(motifCounter_ % 5 == 1 || values_.LogoDuration > 0)) return {};
    const int x = static_cast<int>(nearest(LogoFullLevel - state_.LogoLevel));
    return {x, LogoTop, x + logo_.Width(), LogoTop + logo_.Height()};
}

void Engine::SlideShowClock(ViewMode viewMode, double now, FrameActions& actions) {
    const bool slideShow = values_.RestartSec != 0 && viewMode != ViewMode::Preview &&
                           (values_.RandomizeBackground || values_.SortBackground);
    if (slideShow) {
        const long long e = WholeSeconds(now) - WholeSeconds(*motifStart_);
        if (values_.RestartSec - 1 <= e && e < values_.RestartSec) {
            if (!state_.FadeOutStarted) {
                actions.StartFadeOut = true;
                state_.FadeOutStarted = true;
            }
            return;
        }
        if (e > values_.RestartSec) {
            state_.LogoLevel = LogoFullLevel;
            state_.FadeOutStarted = false;
            actions.NextMotif = true;
            return;
        }
    }
    actions.CheckMouse = true;
    actions.HideCursor = viewMode == ViewMode::FullScreen;
}

StopDecision Engine::StopRule(bool startedManually, bool running) {
    if (running) return StopDecision::None;
    if (!startedManually || !motifStart_) return StopDecision::Stop;
    return WholeSeconds(clock_.Now()) - WholeSeconds(*motifStart_) < 2 ? StopDecision::ResumeRunning
                                                                        : StopDecision::Stop;
}

}  // namespace tidepane

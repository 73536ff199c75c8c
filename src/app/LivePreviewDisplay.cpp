/*
 * Runs each live preview in a new MainForm over one shared Animation and Sound, and exposes the
 * engine only while that form's animation runs.
 */
#include "app/LivePreviewDisplay.h"

#include "engine/Engine.h"

namespace tidepane {

LivePreviewDisplay::LivePreviewDisplay(Animation& animation, Sound& sound) : animation_(animation), sound_(sound) {}

LivePreviewDisplay::~LivePreviewDisplay() = default;

void LivePreviewDisplay::Start(std::optional<QRect> place, clsSettingsProg& prog, clsSettingsMotive& motive,
                               clssettingsMotiveText& texts, std::function<void()> ended) {
    // Assigning the new form destroys the previous preview's form.
    form_ = std::make_unique<MainForm>(animation_, sound_);
    form_->SetSettings(&prog, &motive, &texts);
    form_->SetPreviewEnded(std::move(ended));
    if (place) form_->PlaceApplicationWindow(*place);
    else form_->PlaceFullScreen();
    // The first frame starts the motif afresh.
    if (Engine* engine = animation_.RunningEngine()) engine->RestartMotif();
    // In preview mode StartScreenSaver plays no background music and puts up no fade cover.
    form_->StartScreenSaver(ViewMode::Preview, false);
}

Engine* LivePreviewDisplay::RunningEngine() {
    // With no form, or a form whose run has stopped, this gives null, so the toolbox calls below
    // then do nothing.
    return form_ && form_->IsRunning() ? animation_.RunningEngine() : nullptr;
}

Scene* LivePreviewDisplay::LiveScene() {
    Engine* engine = RunningEngine();
    return engine ? &engine->scene() : nullptr;
}

void LivePreviewDisplay::RestartText() {
    if (Engine* engine = RunningEngine()) engine->texts().Restart();
}

void LivePreviewDisplay::PauseFrames() {
    if (form_) form_->PauseAnimationTimer();
}

void LivePreviewDisplay::ResumeFrames() {
    if (form_) form_->ResumeAnimationTimer();
}

void LivePreviewDisplay::SetFrameInterval(int milliseconds) {
    if (form_) form_->SetFrameInterval(milliseconds);
}

void LivePreviewDisplay::End() {
    // A forced end stops the preview although it is not full screen; the close that follows calls
    // the ended callback.
    if (form_) form_->EndScreenSaver(true);
}

}  // namespace tidepane

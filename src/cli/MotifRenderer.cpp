/*
 * Sets up an Engine off screen from a MotifSource and steps it one frame per call. Each frame
 * advances a stepped clock by the frame period instead of real time, so the output depends on the
 * frame count and not on the machine's speed. The constructor loads settings and the motif, sets
 * overrides and canvas size, then composes the background and starts the motif before any frame is
 * drawn.
 */
#include "cli/MotifRenderer.h"

#include "base/NumberConventions.h"
#include "engine/PictureLoading.h"
#include "settings/motif/MotifLoading.h"
#include "settings/program/FirstRunSetup.h"
#include "settings/program/RunOverrides.h"

namespace tidepane {

namespace {

// With a seed the random sequence, and so every frame, repeats from run to run; without one
// DefaultRandom is default-constructed.
std::unique_ptr<Random> RandomOf(const std::optional<std::uint64_t>& seed) {
    return seed ? std::make_unique<DefaultRandom>(*seed) : std::make_unique<DefaultRandom>();
}

}  // namespace

// random_ is declared before engine_, as are graphics_ and clock_, so *random_ already exists when
// engine_ is built from it.
MotifRenderer::MotifRenderer(const MotifSource& source)
    : random_(RandomOf(source.seed)), engine_(graphics_, clock_, *random_) {
    // First-run setup is only needed for the current motif; a profile brings its own settings.
    if (source.profile.empty()) FirstRunSetup();
    prog_.LoadSettings();
    prog_.m_ChangeBackground = false;  // one motif, never the slide show's
    LoadMotif(source.profile, motive_, texts_);
    // Only a profile takes the given picture; the current motif keeps the picture in its stored
    // settings.
    if (!source.profile.empty()) prog_.m_BackgroundImage = source.picture;
    RunOverrides overrides;
    overrides.frameRate = source.framesPerSecond;
    engine_.SetRunOverrides(overrides);
    if (!source.startLogo) engine_.HideStartLogo();
    engine_.SizeCanvas(source.width, source.height);
    engine_.SetGlobalSettings(ViewMode::Window, &prog_, &motive_, &texts_);
    engine_.ComposeBackground();
    engine_.StartMotifIfNew();
    // Read after StartMotifIfNew, so these are the values the started motif actually uses.
    picture_ = engine_.values().BackgroundImage;
    music_ = engine_.values().BackgroundSound;
    // The frame timer's period, so the animation does not depend on this machine's speed.
    period_ = nearest(1000.0 / engine_.scene().FrameRate) / 1000.0;
}

std::string MotifRenderer::PictureProblem() const {
    return PictureProblemText(picture_, engine_.PictureLoadProblem());
}

const PixelArray& MotifRenderer::NextFrame() {
    const auto started = std::chrono::steady_clock::now();
    engine_.FrameTick(ViewMode::Window, false, true);
    // Only FrameTick is timed; CombinePixels is left out of composing_.
    composing_ += std::chrono::steady_clock::now() - started;
    // The clock moves on after the tick, so the next frame sees a time one period later, e.g. 0.04
    // s at 25 frames per second.
    clock_.Advance(period_);
    return engine_.CombinePixels();
}

}  // namespace tidepane

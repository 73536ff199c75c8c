#pragma once
// The animation engine behind the display window: the engine with the Qt graphics, the
// steady clock and a clock-seeded random generator. A motif change that would find no
// picture to show (the motif folder and the configured picture gone) keeps the current
// motif on the screen instead of an empty background. Engines of windows on different
// screens share what the screens show, so their slide shows choose different pictures.

#include "app/Animation.h"
#include "engine/Clock.h"
#include "engine/Engine.h"
#include "engine/SlideShow.h"
#include "platform/QtGraphics.h"

namespace tidepane {

class EngineAnimation final : public Animation {
public:
    explicit EngineAnimation(PicturesOnScreens* screens = nullptr);

    void SetRunOverrides(const RunOverrides& overrides) override;
    void Prepare(ViewMode viewMode, QSize canvas, const LentSettings& settings) override;
    int FrameRate() override;
    std::string BackgroundSound() override;
    bool LoopSound() override;
    FrameOrders FrameTick(ViewMode viewMode, bool startedManual, bool running) override;
    const PixelArray& Frame() const override;
    void EndMotif() override;
    Engine* RunningEngine() override { return &engine_; }

private:
    // Whether the next motif has a picture: two or more motifs in the motif folder for the
    // slide show to choose from, or the configured picture.
    bool NextPictureAvailable();

    QtGraphics graphics_;
    SteadyClock clock_;
    DefaultRandom random_;
    Engine engine_;
    bool motifEnded_ = false;
    QSize canvas_;
};

}  // namespace tidepane

#pragma once
// The animation engine behind the display window: the engine with the Qt graphics, the
// steady clock and a clock-seeded random generator.

#include "app/Animation.h"
#include "engine/Clock.h"
#include "engine/Engine.h"
#include "platform/QtGraphics.h"

namespace tidepane {

class EngineAnimation final : public Animation {
public:
    EngineAnimation();

    void Prepare(int viewMode, QSize canvas, const LentSettings& settings) override;
    int FrameRate() override;
    std::string BackgroundSound() override;
    bool LoopSound() override;
    FrameOrders FrameTick(int viewMode, bool startedManual, bool running) override;
    const PixelArray& Frame() const override;
    void EndMotif() override;

    Engine& engine() { return engine_; }

private:
    QtGraphics graphics_;
    SteadyClock clock_;
    DefaultRandom random_;
    Engine engine_;
};

}  // namespace tidepane

#pragma once
// An animation for window tests: a canvas-sized frame of one colour, a frame rate and music
// the test chooses, and frame orders the test scripts.

#include "app/Animation.h"

#include <QRect>

#include <algorithm>
#include <deque>
#include <optional>

namespace tidepane::testing {

class FakeAnimation final : public Animation {
public:
    int frameRate = 20;
    std::string music;
    bool loop = false;
    std::uint32_t colour = 0x00336699;  // 0x00RRGGBB as it lands in the frame
    // Orders for the next ticks; when empty, every tick presents and shows the motif running.
    std::deque<FrameOrders> script;

    int prepares = 0;
    int endedMotifs = 0;
    int ticks = 0;
    std::optional<ViewMode> lastViewMode;
    QSize lastCanvas;
    LentSettings lastSettings;
    RunOverrides overrides;

    void SetRunOverrides(const RunOverrides& given) override { overrides = given; }

    void Prepare(ViewMode viewMode, QSize canvas, const LentSettings& settings) override {
        ++prepares;
        lastViewMode = viewMode;
        lastCanvas = canvas;
        lastSettings = settings;
        frame_.Resize(canvas.width(), canvas.height());
        Fill(QRect(0, 0, canvas.width(), canvas.height()), colour);
    }
    // Paints a part of the frame in one colour (0x00RRGGBB).
    void Fill(QRect part, std::uint32_t rgb) {
        part &= QRect(0, 0, frame_.Width(), frame_.Height());
        for (int y = part.top(); y <= part.bottom(); ++y) {
            auto* row = reinterpret_cast<std::uint32_t*>(frame_.Row(y));
            std::fill(row + part.left(), row + part.right() + 1, rgb);
        }
    }
    int FrameRate() override { return frameRate; }
    std::string BackgroundSound() override { return music; }
    bool LoopSound() override { return loop; }
    FrameOrders FrameTick(ViewMode /*viewMode*/, bool /*startedManual*/, bool /*running*/) override {
        ++ticks;
        if (script.empty()) {
            FrameOrders orders;
            orders.present = true;
            orders.checkMouse = true;
            orders.hideCursor = lastViewMode == ViewMode::FullScreen;
            return orders;
        }
        FrameOrders orders = script.front();
        script.pop_front();
        return orders;
    }
    const PixelArray& Frame() const override { return frame_; }
    void EndMotif() override { ++endedMotifs; }

private:
    PixelArray frame_;
};

}  // namespace tidepane::testing

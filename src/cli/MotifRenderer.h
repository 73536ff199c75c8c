#pragma once
// A motif rendered frame by frame without a display, at the pace of its frame timer: the
// current motif (set up first in a fresh home, as the screen saver's first start would) or a
// profile with its picture, on a canvas of any size; with a seed the frames are the same at
// every run. Needs a QGuiApplication (fonts and pictures).

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "effects/PixelArray.h"
#include "effects/Random.h"
#include "engine/Clock.h"
#include "engine/Engine.h"
#include "platform/QtGraphics.h"
#include "settings/motif/SettingsMotive.h"
#include "settings/motif/SettingsMotiveText.h"
#include "settings/program/SettingsProg.h"

namespace tidepane {

struct MotifSource {
    std::string profile;  // "" for the current motif
    std::string picture;  // with a profile
    int width = 1280;
    int height = 720;
    std::optional<std::uint64_t> seed;
    std::optional<int> framesPerSecond;  // instead of the motif's own rate
    bool startLogo = true;
};

class MotifRenderer {
public:
    explicit MotifRenderer(const MotifSource& source);

    // The picture the motif shows, and why it could not be loaded ("" when it was).
    const std::string& Picture() const { return picture_; }
    std::string PictureProblem() const;
    // The music the motif plays, "" for none.
    const std::string& Music() const { return music_; }
    int FramesPerSecond() const { return engine_.scene().FrameRate; }

    // The share of the text lines' opacity drawn from the next frame on, 0 ... 1.
    void SetTextOpacity(double share) { engine_.texts().SetOpacityShare(share); }
    // Draws the next frame and returns it.
    const PixelArray& NextFrame();
    // The frame drawn last.
    const PixelArray& LastFrame() const { return engine_.CombinePixels(); }
    // The time spent drawing frames so far.
    std::chrono::steady_clock::duration ComposingTime() const { return composing_; }

private:
    clsSettingsProg prog_;
    clsSettingsMotive motive_;
    clssettingsMotiveText texts_;
    QtGraphics graphics_;
    SteppedClock clock_;
    std::unique_ptr<Random> random_;
    Engine engine_;
    double period_ = 0.04;
    std::string picture_;
    std::string music_;
    std::chrono::steady_clock::duration composing_{};
};

}  // namespace tidepane

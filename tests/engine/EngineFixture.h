#pragma once
// An engine on a small canvas with a fixed clock and seed, and helpers to describe a motif in
// canvas pixels: the tests set the three settings objects, then Start() runs canvas sizing,
// scene setup and background composition as the display window does.

#include <QColor>
#include <QImage>
#include <QString>

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "effects/Random.h"
#include "engine/Clock.h"
#include "engine/Engine.h"
#include "platform/QtGraphics.h"
#include "support/TestHome.h"

namespace tidepane::testing {

class EngineFixture : public ::testing::Test {
protected:
    static constexpr int Width = 320;
    static constexpr int Height = 240;
    static constexpr std::uint32_t BackgroundColour = 0x00336699;  // 0x00BBGGRR

    EngineFixture() {
        prog.m_ColorBackground = static_cast<std::int32_t>(BackgroundColour);
        prog.m_SizeBackground = 100;
        prog.m_MaximizeBackground = true;
        prog.m_BackgroundImage = WritePicture("motif.png", Width, Height);
        motive.m_Framerate = 20;
    }

    // A picture with a horizontal colour ramp, so moved rows show.
    std::string WritePicture(const std::string& name, int width, int height) {
        QImage image(width, height, QImage::Format_RGB32);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) image.setPixel(x, y, qRgb((x * 7) % 256, (y * 5) % 256, 128));
        }
        const std::string path = (home.root() / name).string();
        image.save(QString::fromStdString(path));
        return path;
    }

    // Path n as a rectangle in canvas pixels of a maximised picture on the canvas.
    void Area(int n, const std::string& effect, int left, int top, int right, int bottom) {
        const auto twipsX = [](int x) { return std::to_string(static_cast<int>(x * 4995.0 / Width - 97.5)); };
        const auto twipsY = [](int y) { return std::to_string(static_cast<int>(y * 3735.0 / Height - 97.5)); };
        cPathpoints& path = motive.m_PathPoints[static_cast<std::size_t>(n - 1)];
        path.Effect = effect;
        path.SetPathPointString(twipsX(left) + "," + twipsY(top) + ";" + twipsX(right) + "," + twipsY(top) + ";" +
                                twipsX(right) + "," + twipsY(bottom) + ";" + twipsX(left) + "," + twipsY(bottom));
    }

    Engine& Start(ViewMode mode = ViewMode::Window) {
        if (!engine) engine = std::make_unique<Engine>(graphics, clock, random);
        engine->SizeCanvas(Width, Height);
        engine->SetGlobalSettings(mode, &prog, &motive, &texts);
        engine->ComposeBackground();
        return *engine;
    }

    // One tick, then the clock moves on by step seconds.
    FrameActions Tick(double step = 0.05, ViewMode mode = ViewMode::Window) {
        const FrameActions actions = engine->FrameTick(mode, false, true);
        clock.Advance(step);
        return actions;
    }

    TestHome home;
    QtGraphics graphics;
    SteppedClock clock{100.0};
    DefaultRandom random{7};
    clsSettingsProg prog;
    clsSettingsMotive motive;
    clssettingsMotiveText texts;
    std::unique_ptr<Engine> engine;
};

// Blue, green and red of a pixel as 0x00RRGGBB for readable failures.
inline std::uint32_t Rgb(const PixelArray& pixels, int x, int y) {
    const std::uint8_t* p = pixels.PixelAt(x, y);
    return static_cast<std::uint32_t>(p[ChannelRed]) << 16 | static_cast<std::uint32_t>(p[ChannelGreen]) << 8 |
           p[ChannelBlue];
}

}  // namespace tidepane::testing

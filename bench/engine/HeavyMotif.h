#pragma once
// The reference heavy motif of the engine benchmarks and an engine that runs it: four wave
// areas over a third of the canvas, 5001 flakes over a pile of up to 2000, four bubble areas of
// 501 bubbles, four smoke areas of 201 puffs, two barrier areas and two text lines on a
// 1920 x 1080 picture.

#include <QImage>
#include <QString>

#include <filesystem>
#include <random>
#include <string>

#include "effects/Random.h"
#include "engine/Clock.h"
#include "engine/Engine.h"
#include "platform/QtGraphics.h"

namespace tidepane::bench {

inline constexpr int BaseWidth = 1920;
inline constexpr int BaseHeight = 1080;

// A noisy picture file, so the decoder and the scaler do real work.
inline std::string PictureFile(int width, int height) {
    const auto path = std::filesystem::temp_directory_path() /
                      ("tidepane-bench-" + std::to_string(width) + "x" + std::to_string(height) + ".jpg");
    if (!std::filesystem::exists(path)) {
        QImage image(width, height, QImage::Format_RGB32);
        std::mt19937 generator(1);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                image.setPixel(x, y, qRgb((x + static_cast<int>(generator() % 64)) % 256, (y * 3) % 256,
                                          static_cast<int>(generator() % 256)));
            }
        }
        image.save(QString::fromStdString(path.string()), "JPG", 90);
    }
    return path.string();
}

// Path n as a rectangle given in pixels of the 1920 x 1080 reference canvas.
inline void Rectangle(clsSettingsMotive& motive, int n, const char* effect, int left, int top, int right, int bottom) {
    const auto x = [](int px) { return std::to_string(static_cast<int>(px * 4995.0 / BaseWidth - 97.5)); };
    const auto y = [](int px) { return std::to_string(static_cast<int>(px * 3735.0 / BaseHeight - 97.5)); };
    cPathpoints& path = motive.m_PathPoints[static_cast<std::size_t>(n - 1)];
    path.Effect = effect;
    path.SetPathPointString(x(left) + "," + y(top) + ";" + x(right) + "," + y(top) + ";" + x(right) + "," +
                            y(bottom) + ";" + x(left) + "," + y(bottom));
}

struct HeavyMotif {
    clsSettingsProg prog;
    clsSettingsMotive motive;
    clssettingsMotiveText texts;

    HeavyMotif() {
        prog.m_MaximizeBackground = true;
        prog.m_BackgroundImage = PictureFile(BaseWidth, BaseHeight);
        motive.m_Framerate = 25;
        for (int i = 0; i < 4; ++i) {
            Rectangle(motive, 1 + i, "Ripple", i * 480, 600, (i + 1) * 480, 960);
            Rectangle(motive, 5 + i, "Bubble", 100 + i * 480, 880, 300 + i * 480, 940);
            Rectangle(motive, 9 + i, "Smoke", 150 + i * 480, 420, 300 + i * 480, 460);
        }
        Rectangle(motive, 13, "Snow", 0, 1000, BaseWidth - 1, 1040);
        Rectangle(motive, 14, "Delete", 700, 150, 1100, 300);
        Rectangle(motive, 15, "Delete", 1400, 200, 1700, 350);
        motive.m_PathesSettings[AreaKey(14)] = clsDeleteSetting{.DeleteSnow = true, .HideSmoke = true};
        motive.m_PathesSettings[AreaKey(15)] = clsDeleteSetting{.DeleteBubble = true, .HideSnow = true};
        motive.m_Snow.Count = 5000;
        motive.m_Snow.Amount = 2000;
        motive.m_StdSettingBubble.BubbleCount = 500;
        motive.m_StdSettingBubble.BubbleLifetime = 60;
        motive.m_StdSettingSmoke.PuffCount = 200;
        motive.m_StdSettingSmoke.PuffType = 2;
        for (clsTextline* line : {&texts.m_Textline1, &texts.m_Textline2}) {
            line->Text = "Water, snow, bubbles and smoke";
            line->FontSize = 48;
            line->FontColor = 0x00FFFFFF;
        }
        texts.m_TextSettings["0"] = clsTextSetting{};
        texts.m_TextSettings["1"] = clsTextSetting{.StartY = 10, .EndY = 60};
    }
};

class EngineRun {
public:
    EngineRun(int width, int height) : random_(17), engine_(graphics_, clock_, random_) {
        engine_.SizeCanvas(width, height);
        engine_.SetGlobalSettings(ViewMode::Window, &motif_.prog, &motif_.motive, &motif_.texts);
        engine_.ComposeBackground();
    }

    void Tick() {
        engine_.FrameTick(ViewMode::Window, false, true);
        clock_.Advance(0.04);
    }
    Engine& engine() { return engine_; }

private:
    HeavyMotif motif_;
    QtGraphics graphics_;
    SteppedClock clock_;
    DefaultRandom random_;
    Engine engine_;
};

}  // namespace tidepane::bench

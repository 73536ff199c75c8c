// The text lines: frame counts, stepping, clipping at the canvas and drawing.

#include "engine/TextAnimation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/QtGraphics.h"

namespace tidepane {
namespace {

// Measures every character 10 pixels wide and a line 20 high, and draws the text's box as a
// block whose red byte is the column within the text, so a test sees which part landed where.
class BlockGraphics : public Graphics {
public:
    // Every byte of text counts as one character, so "Abcd" measures 40 x 20.
    static constexpr int CharacterWidth = 10;
    static constexpr int LineHeight = 20;
    static constexpr std::uint8_t Ink = 0xEE;  // the blue byte of drawn pixels

    // Reports every path as not a picture, so nothing in these tests depends on loading files.
    PictureProblem LoadPicture(const std::filesystem::path&, PixelArray&) override {
        return PictureProblem::NotAPicture;
    }
    void DrawScaled(const PixelArray&, PixelArray&, int, int, int, int) override {}
    // Records each measured text in order, which lets a test see what was measured, such as the
    // "Abc-" of an italic line.
    TextSize MeasureText(const TextFont&, std::string_view text) override {
        measured.emplace_back(text);
        return {static_cast<float>(CharacterWidth * text.size()), static_cast<float>(LineHeight)};
    }
    // Clips each pixel to the target and ignores font and colour. The red byte holds the column
    // within the text, so a clipped draw shows which columns landed on the canvas (up to 99 here,
    // within a byte).
    void DrawText(PixelArray& target, int x, int y, const TextFont&, std::string_view text,
                  std::uint32_t, int alpha, bool) override {
        ++draws;
        lastAlpha = alpha;
        const int width = CharacterWidth * static_cast<int>(text.size());
        for (int row = 0; row < LineHeight; ++row) {
            for (int column = 0; column < width; ++column) {
                if (!Inside(target, x + column, y + row)) continue;
                std::uint8_t* pixel = target.PixelAt(x + column, y + row);
                pixel[ChannelBlue] = Ink;
                pixel[ChannelRed] = static_cast<std::uint8_t>(column);
            }
        }
    }

    // Every text passed to MeasureText, oldest first.
    std::vector<std::string> measured;
    int draws = 0;
    // Stays -1 until the first DrawText call.
    int lastAlpha = -1;

private:
    static bool Inside(const PixelArray& p, int x, int y) {
        return x >= 0 && y >= 0 && x < p.Width() && y < p.Height();
    }
};

// Only the first text line gets text. The given setting goes under key "0", which the tests read
// back through Line(0) and Text(0), and a default setting goes under "1".
clssettingsMotiveText OneLine(const std::string& text, const clsTextSetting& setting) {
    clssettingsMotiveText texts;
    texts.m_Textline1.Text = text;
    texts.m_TextSettings["0"] = setting;
    texts.m_TextSettings["1"] = clsTextSetting{};
    return texts;
}

TEST(TextAnimation, FrameCountsGrowWithTheSquareOfTheFrameRate) {
    struct Case {
        int Fps;
        std::int16_t Duration;
        std::int16_t StartDelay;
        std::int32_t MotionFrames;
        std::int32_t DelayFrames;
    };
    // Frames are fps x fps x value / 100: at 25 fps a duration of 10 gives 62.5, which becomes 62.
    // A zero or negative duration still gives one motion frame, and a delay of 5 at 20 fps gives
    // 20 delay frames.
    for (const Case c : {Case{20, 10, 0, 40, 0}, Case{25, 10, 0, 62, 0},  // 62.5 to even
                         Case{25, 0, 0, 1, 0}, Case{20, 10, 5, 40, 20}, Case{20, -10, 0, 1, 0}}) {
        clsTextSetting setting;
        setting.Duration = c.Duration;
        setting.StartDelay = c.StartDelay;
        BlockGraphics graphics;
        const TextLineState line = PrepareTextLine(setting, clsTextline{}, c.Fps, 800, 600, graphics);
        EXPECT_EQ(line.MotionFrames, c.MotionFrames) << c.Fps << " fps, duration " << c.Duration;
        EXPECT_EQ(line.DelayFrames, c.DelayFrames) << c.Fps << " fps, delay " << c.StartDelay;
    }
}

TEST(TextAnimation, FontAndMeasuredTextOfALine) {
    clsTextline line;
    line.Text = "Abc";
    line.FontSize = 24;
    line.FontBold = true;
    BlockGraphics graphics;
    const TextLineState upright = PrepareTextLine(clsTextSetting{}, line, 25, 800, 600, graphics);
    EXPECT_EQ(upright.Font.Height, -32);  // 24 points at 20 twips a point, 15 twips a pixel
    EXPECT_EQ(upright.Font.Weight, 700);
    EXPECT_FLOAT_EQ(upright.TextWidth, 30.0F);

    line.FontItalic = true;
    const TextLineState italic = PrepareTextLine(clsTextSetting{}, line, 25, 800, 600, graphics);
    EXPECT_EQ(graphics.measured.back(), "Abc-");  // room for the slant
    EXPECT_FLOAT_EQ(italic.TextWidth, 40.0F);
    EXPECT_TRUE(italic.Font.Italic);
}

TEST(TextAnimation, PositionGridSpansTheCanvasPlusTheText) {
    // Canvas plus text is 1170 x 760 pixels: 10 pixels a grid step on the 117 x 76 grid. A
    // grid value is a marker's left or top edge; its centre, 2.5 further, places the text's
    // bottom-right corner.
    clsTextSetting setting;
    setting.StartX = 56;
    setting.StartY = 36;
    setting.endX = -2;
    setting.EndY = 74;
    clsTextline line;
    line.Text = "Abcd";  // 40 x 20
    BlockGraphics graphics;
    // The canvas is 1130 x 740 here, so canvas plus text is 1170 x 760.
    const TextLineState state = PrepareTextLine(setting, line, 25, 1130, 740, graphics);
    EXPECT_DOUBLE_EQ(state.StartX, 585.0 - 40);
    EXPECT_DOUBLE_EQ(state.StartY, 385.0 - 20);
    EXPECT_DOUBLE_EQ(state.EndX, 5.0 - 40);   // all but 5 pixels left of the canvas
    EXPECT_DOUBLE_EQ(state.EndY, 765.0 - 20);  // wholly below the canvas
    // The step is the whole distance split evenly over the motion frames.
    EXPECT_DOUBLE_EQ(state.StepX, (state.EndX - state.StartX) / state.MotionFrames);
}

TEST(TextAnimation, LineWaitsThenMovesAndFadesToItsEndAndRests) {
    clsTextSetting setting;
    setting.StartDelay = 4;  // 20 x 0.04 x 20 = 16 frames
    setting.Duration = 10;   // 40 frames
    setting.StartTransparency = 0;
    setting.EndTransparency = 255;
    setting.StartX = 100;  // right to left
    setting.endX = 10;
    setting.StartY = 10;  // top to bottom
    setting.EndY = 60;
    BlockGraphics graphics;
    // The references taken from Line(0) and Text(0) below must stay valid across every frame and
    // across Restart.
    TextAnimation animation(graphics);
    animation.Setup(OneLine("Tide", setting), 20, 640, 480);
    PixelArray combine(640, 480);
    const TextLineState& line = animation.Line(0);
    const clsText& text = animation.Text(0);

    // During the 16 delay frames the text stays at its start with its start opacity.
    for (int frame = 1; frame <= 16; ++frame) animation.TextFrame(combine);
    EXPECT_EQ(text.X, line.StartX);
    EXPECT_EQ(text.Transparency, 0.0);

    // The 17th frame is the first motion frame: one step of position and one fortieth of the
    // opacity change.
    animation.TextFrame(combine);
    EXPECT_NEAR(text.Transparency, 255.0 / 40, 1e-9);
    EXPECT_NEAR(text.X, line.StartX + line.StepX, 1e-9);

    // This runs through frame 81, which is 25 frames past the end of the motion, so the text must
    // stay at its end rather than overshoot.
    for (int frame = 18; frame <= 16 + 40 + 25; ++frame) animation.TextFrame(combine);
    EXPECT_NEAR(text.X, line.EndX, 1e-6);
    EXPECT_NEAR(text.Y, line.EndY, 1e-6);
    EXPECT_EQ(text.Transparency, 255.0);
    EXPECT_EQ(graphics.lastAlpha, 255);

    // Restart puts the frame counter, position and opacity back to their start values without a
    // new Setup.
    animation.Restart();
    EXPECT_EQ(line.Frame, 0);
    EXPECT_EQ(text.X, line.StartX);
    EXPECT_EQ(text.Transparency, 0.0);
}

TEST(TextAnimation, EqualOpacitiesNeverChange) {
    clsTextSetting setting;
    setting.StartTransparency = 128;
    setting.EndTransparency = 128;
    BlockGraphics graphics;
    TextAnimation animation(graphics);
    animation.Setup(OneLine("Tide", setting), 20, 640, 480);
    PixelArray combine(640, 480);
    for (int frame = 0; frame < 60; ++frame) {
        animation.TextFrame(combine);
        ASSERT_EQ(animation.Text(0).Transparency, 128.0) << "frame " << frame;
    }
    // With the default start and end grid values the line does move, so the constant opacity is
    // not just a frozen line.
    EXPECT_NE(animation.Text(0).X, animation.Line(0).StartX);  // while the line did move
    EXPECT_EQ(graphics.lastAlpha, 128);
}

TEST(TextAnimation, DurationZeroJumpsToTheEndRightAfterTheDelay) {
    clsTextSetting setting;
    setting.Duration = 0;
    setting.StartDelay = 10;  // 25 x 0.1 x 25 = 62.5: 62 frames
    setting.StartX = 7;
    setting.endX = 93;  // not exactly representable: the jump must still land on the end
    BlockGraphics graphics;
    TextAnimation animation(graphics);
    animation.Setup(OneLine("Tide", setting), 25, 1001, 333);
    PixelArray combine(1001, 333);
    // All 62 delay frames leave the text exactly at its start.
    for (int frame = 0; frame < 62; ++frame) animation.TextFrame(combine);
    EXPECT_EQ(animation.Text(0).X, animation.Line(0).StartX);
    // The first frame after the delay must land exactly on the end, compared with equality rather
    // than within a tolerance.
    animation.TextFrame(combine);
    EXPECT_EQ(animation.Text(0).X, animation.Line(0).EndX);
    EXPECT_EQ(animation.Text(0).Y, animation.Line(0).EndY);
    // The default end opacity is reached in that same frame.
    EXPECT_EQ(animation.Text(0).Transparency, 255.0);
}

// A line that does not move, placed so that its box starts at the given grid values.
struct Placement {
    const char* Name;
    std::int32_t GridX;
    std::int32_t GridY;
};

class ClipsAtTheCanvas : public ::testing::TestWithParam<Placement> {};

TEST_P(ClipsAtTheCanvas, DrawsOnlyTheVisiblePartOfTheText) {
    constexpr int W = 100;
    constexpr int H = 40;
    clsTextSetting setting;
    // Equal start and end values keep the line still, so every frame draws it in the same place.
    setting.StartX = setting.endX = GetParam().GridX;
    setting.StartY = setting.EndY = GetParam().GridY;
    setting.StartTransparency = setting.EndTransparency = 255;
    BlockGraphics graphics;
    TextAnimation animation(graphics);
    animation.Setup(OneLine("Abcdefghij", setting), 25, W, H);  // 100 x 20 text
    // The work buffer is no larger than the canvas, however far off the canvas the text is placed.
    EXPECT_LE(animation.TextPixels().Width(), W);
    EXPECT_LE(animation.TextPixels().Height(), H);
    PixelArray combine(W, H);
    const std::uint8_t* workBuffer = animation.TextPixels().Data();
    animation.TextFrame(combine);
    animation.TextFrame(combine);
    // The pointer compared here shows that TextFrame reuses the buffer made by Setup.
    EXPECT_EQ(animation.TextPixels().Data(), workBuffer);  // sized once, not per frame

    // The box is taken at the rounded text position, the same rounding the drawing uses.
    const int left = static_cast<int>(std::nearbyint(animation.Text(0).X));
    const int top = static_cast<int>(std::nearbyint(animation.Text(0).Y));
    int drawn = 0;
    for (int y = 0; y < H; ++y) {
        for (int x = 0; x < W; ++x) {
            const std::uint8_t* pixel = combine.PixelAt(x, y);
            const bool inBox = x >= left && x < left + 100 && y >= top && y < top + 20;
            // Ink must appear exactly inside the visible part of the 100 x 20 box. The red byte
            // then shows the clipped text was not shifted: the canvas pixel at x came from text
            // column x - left.
            ASSERT_EQ(pixel[ChannelBlue] == BlockGraphics::Ink, inBox) << x << "," << y;
            if (!inBox) continue;
            ASSERT_EQ(pixel[ChannelRed], x - left) << "text column at " << x << "," << y;
            ++drawn;
        }
    }
    // A line wholly off the canvas must not call DrawText at all.
    if (drawn == 0) {
        EXPECT_EQ(graphics.draws, 0);
    }
}

// With W = 100, H = 40 and a 100 x 20 text, x = 200 / 117 x (grid + 2.5) - 100 and
// y = 60 / 76 x (grid + 2.5) - 20.
INSTANTIATE_TEST_SUITE_P(
    TextAnimation, ClipsAtTheCanvas,
    ::testing::Values(Placement{"Inside", 56, 30},           // x = 0, y = 6
                      Placement{"EnteringFromTheLeft", 20, 30},   // x = -62
                      Placement{"LeavingToTheRight", 90, 30},     // x = 50
                      Placement{"AboveTheTop", 56, 2},            // y = -16
                      Placement{"BelowTheBottom", 56, 70},        // y = 35
                      Placement{"WhollyLeft", -2, 30},            // x = -99
                      Placement{"WhollyRight", 115, 30},          // x = 101
                      Placement{"WhollyBelow", 56, 76}),          // y = 42
    [](const auto& testInfo) { return std::string(testInfo.param.Name); });

TEST(TextAnimation, DrawsGlyphsWhereTheTextIsAndNothingElse) {
    constexpr int W = 240;
    constexpr int H = 80;
    struct Case {
        bool AA;
        std::int16_t Opacity;
    };
    // Anti-aliased at full opacity, then plain at full and at half opacity.
    for (const Case c : {Case{true, 255}, Case{false, 255}, Case{false, 128}}) {
        clsTextSetting setting;
        setting.AA = c.AA;
        setting.StartTransparency = setting.EndTransparency = c.Opacity;
        setting.StartX = setting.endX = 40;
        setting.StartY = setting.EndY = 30;
        clssettingsMotiveText texts = OneLine("Tidepane", setting);
        texts.m_Textline1.FontSize = 18;
        // White text, so the red byte of a lit pixel shows the glyph's coverage scaled by the
        // opacity.
        texts.m_Textline1.FontColor = 0x00FFFFFF;
        // The real Qt renderer, so these checks cover actual glyph drawing.
        QtGraphics graphics;
        TextAnimation animation(graphics);
        animation.Setup(texts, 25, W, H);
        PixelArray combine(W, H);
        animation.TextFrame(combine);

        const TextLineState& line = animation.Line(0);
        const int left = static_cast<int>(std::nearbyint(animation.Text(0).X));
        const int top = static_cast<int>(std::nearbyint(animation.Text(0).Y));
        int lit = 0;
        int partial = 0;
        int brightest = 0;
        for (int y = 0; y < H; ++y) {
            for (int x = 0; x < W; ++x) {
                const std::uint8_t* pixel = combine.PixelAt(x, y);
                // The fourth byte must stay zero everywhere, inside the glyphs too.
                ASSERT_EQ(pixel[ChannelUnused], 0);
                if (pixel[ChannelRed] == 0) continue;
                // The box is the text's rounded position plus its measured size rounded up.
                ASSERT_TRUE(x >= left && x < left + static_cast<int>(std::ceil(line.TextWidth)) && y >= top &&
                            y < top + static_cast<int>(std::ceil(line.TextHeight)))
                    << "lit pixel outside the text box at " << x << "," << y;
                ++lit;
                brightest = std::max<int>(brightest, pixel[ChannelRed]);
                // A pixel below the opacity, allowing one step of rounding, counts as a smoothed
                // edge.
                if (pixel[ChannelRed] < c.Opacity - 1) ++partial;
            }
        }
        const std::string name = std::string(c.AA ? "anti-aliased" : "plain") + " at " +
                                 std::to_string(c.Opacity);
        EXPECT_GT(lit, 50) << name;
        // The most covered glyph pixel reaches the line's opacity, within one.
        EXPECT_NEAR(brightest, c.Opacity, 1) << name;
        if (c.AA) {
            EXPECT_GT(partial, 0) << name;  // smoothed edges
        } else {
            // Without anti-aliasing each glyph pixel is either fully drawn at the opacity or left
            // untouched.
            EXPECT_EQ(partial, 0) << name;  // every glyph pixel at the full opacity
        }
    }
}

TEST(TextAnimation, ItalicLineIsMeasuredWiderThanUpright) {
    QtGraphics graphics;
    clsTextline line;
    line.Text = "Tidepane";
    const float upright = PrepareTextLine(clsTextSetting{}, line, 25, 800, 600, graphics).TextWidth;
    line.FontItalic = true;
    const float italic = PrepareTextLine(clsTextSetting{}, line, 25, 800, 600, graphics).TextWidth;
    TextFont font;
    font.Height = -32;
    EXPECT_GT(upright, 50.0F);
    // The italic width must exceed the upright width by more than half a "-" at the 24-point
    // height of -32, which matches the extra "-" measured for italic lines.
    EXPECT_GT(italic, upright + 0.5F * graphics.MeasureText(font, "-").Width);
}

}  // namespace
}  // namespace tidepane

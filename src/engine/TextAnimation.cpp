#include "engine/TextAnimation.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "base/NumberConventions.h"

namespace tidepane {

namespace {

constexpr double TwipsPerPixel = 15.0;
// The position grid of the text page's miniature screen.
constexpr double GridWidth = 117.0;
constexpr double GridHeight = 76.0;
// Offset from a marker's top-left corner to its centre on the grid.
constexpr double MarkerCentre = 2.5;

std::int32_t FrameCount(std::int16_t hundredths, double fps) {
    const double frames = nearest(fps * (hundredths / 100.0 * fps));
    return static_cast<std::int32_t>(frames);
}

// Canvas position of a grid value: the marker centre at 0 puts the text just outside the
// leading edge, at the grid's far end just outside the trailing edge.
double CanvasPosition(double canvasSize, double textSize, double gridSize, std::int32_t value) {
    return (canvasSize + textSize) / gridSize * (value + MarkerCentre) - textSize;
}

// One step of value from start towards end; once at end it stays there and never passes it.
void Advance(double& value, double step, double start, double end) {
    if (start < end) value = std::min(value + step, end);
    else if (start > end) value = std::max(value + step, end);
}

void CopyBlock(const PixelArray& source, int sourceX, int sourceY, PixelArray& target,
               int targetX, int targetY, int width, int height) {
    const std::size_t bytes = static_cast<std::size_t>(width) * PixelBytes;
    for (int row = 0; row < height; ++row) {
        std::memcpy(target.PixelAt(targetX, targetY + row), source.PixelAt(sourceX, sourceY + row),
                    bytes);
    }
}

}  // namespace

TextLineState PrepareTextLine(const clsTextSetting& setting, const clsTextline& line,
                              int frameRate, int canvasWidth, int canvasHeight,
                              Graphics& graphics) {
    const double fps = frameRate;
    TextLineState state;
    state.DelayFrames = FrameCount(setting.StartDelay, fps);
    state.MotionFrames = std::max(FrameCount(setting.Duration, fps), 1);
    state.Frame = 0;

    state.StartTransparency = setting.StartTransparency;
    state.EndTransparency = setting.EndTransparency;
    state.TransparencyStep =
        (state.EndTransparency - state.StartTransparency) / state.MotionFrames;

    state.Font.FaceName = line.FontFace;
    state.Font.Weight = line.FontBold ? 700 : 400;
    state.Font.Italic = line.FontItalic;
    state.Font.Underline = line.FontUnderline;
    state.Font.StrikeOut = line.FontStrikeOut;
    state.Font.Height = static_cast<std::int32_t>(nearest(-(20.0 / TwipsPerPixel * line.FontSize)));
    state.Colour = static_cast<std::uint32_t>(line.FontColor);
    state.Text = line.Text;
    state.AA = setting.AA;

    const TextSize size =
        graphics.MeasureText(state.Font, line.FontItalic ? line.Text + "-" : line.Text);
    state.TextWidth = size.Width;
    state.TextHeight = size.Height;

    const double w = canvasWidth;
    const double h = canvasHeight;
    state.StartX = CanvasPosition(w, size.Width, GridWidth, setting.StartX);
    state.StartY = CanvasPosition(h, size.Height, GridHeight, setting.StartY);
    state.EndX = CanvasPosition(w, size.Width, GridWidth, setting.endX);
    state.EndY = CanvasPosition(h, size.Height, GridHeight, setting.EndY);
    state.StepX = (state.EndX - state.StartX) / state.MotionFrames;
    state.StepY = (state.EndY - state.StartY) / state.MotionFrames;
    return state;
}

void TextAnimation::Setup(const clssettingsMotiveText& texts, int frameRate, int canvasWidth,
                          int canvasHeight) {
    canvasWidth_ = std::max(canvasWidth, 0);
    canvasHeight_ = std::max(canvasHeight, 0);
    const std::array<const clsTextline*, LineCount> textlines = {&texts.m_Textline1,
                                                                 &texts.m_Textline2};
    float widest = 0.0F;
    float highest = 0.0F;
    for (int k = 0; k < LineCount; ++k) {
        const auto found = texts.m_TextSettings.find(std::to_string(k));
        const clsTextSetting setting =
            found != texts.m_TextSettings.end() ? found->second : clsTextSetting{};
        Line(k) = PrepareTextLine(setting, *textlines[static_cast<std::size_t>(k)], frameRate,
                                  canvasWidth_, canvasHeight_, graphics_);
        widest = std::max(widest, Line(k).TextWidth);
        highest = std::max(highest, Line(k).TextHeight);
    }
    // A line is never drawn beyond the canvas, so the work buffer needs no more than that.
    textPixels_.Resize(std::min(static_cast<int>(std::ceil(widest)), canvasWidth_),
                       std::min(static_cast<int>(std::ceil(highest)), canvasHeight_));
    CreateTextObjects();
}

void TextAnimation::CreateTextObjects() {
    for (int k = 0; k < LineCount; ++k) {
        const TextLineState& line = Line(k);
        texts_[static_cast<std::size_t>(k)] = clsText{line.StartX, line.StartY, line.StartTransparency};
    }
}

void TextAnimation::Restart() {
    for (TextLineState& line : lines_) line.Frame = 0;
    CreateTextObjects();
}

void TextAnimation::TextFrame(PixelArray& combine) {
    for (int k = 0; k < LineCount; ++k) {
        StepLine(k);
        DrawLine(k, combine);
    }
}

void TextAnimation::StepLine(int k) {
    TextLineState& line = Line(k);
    clsText& text = texts_[static_cast<std::size_t>(k)];
    // The counter stops growing once it could overflow; the motion has long ended by then.
    if (line.Frame < std::numeric_limits<std::int32_t>::max()) ++line.Frame;
    if (line.Frame <= line.DelayFrames) return;
    Advance(text.Transparency, line.TransparencyStep, line.StartTransparency, line.EndTransparency);
    Advance(text.X, line.StepX, line.StartX, line.EndX);
    Advance(text.Y, line.StepY, line.StartY, line.EndY);
}

void TextAnimation::DrawLine(int k, PixelArray& combine) {
    const TextLineState& line = Line(k);
    const clsText& text = texts_[static_cast<std::size_t>(k)];
    const int width = std::min(canvasWidth_, combine.Width());
    const int height = std::min(canvasHeight_, combine.Height());
    if (line.Text.empty() || text.X >= width || text.Y >= height) return;
    if (text.X + line.TextWidth <= 0.0 || text.Y + line.TextHeight <= 0.0) return;

    // The part of the canvas the text box covers, cut to the canvas and to the work buffer.
    const int x = NearestInt(text.X);
    const int y = NearestInt(text.Y);
    const int left = std::max(x, 0);
    const int top = std::max(y, 0);
    const int right = std::min({x + NearestInt(line.TextWidth), width, left + textPixels_.Width()});
    const int bottom =
        std::min({y + NearestInt(line.TextHeight), height, top + textPixels_.Height()});
    if (right <= left || bottom <= top) return;

    // Draw on a copy of that part, so the text blends with the frame under it, and put it back.
    CopyBlock(combine, left, top, textPixels_, 0, 0, right - left, bottom - top);
    const int alpha = std::clamp(NearestInt(text.Transparency * opacityShare_), 0, 255);
    graphics_.DrawText(textPixels_, x - left, y - top, line.Font, line.Text, line.Colour, alpha,
                       line.AA);
    CopyBlock(textPixels_, 0, 0, combine, left, top, right - left, bottom - top);
}

}  // namespace tidepane

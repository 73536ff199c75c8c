#pragma once
// The two text lines that glide over the picture while their opacity changes. Each line waits
// its delay, then moves in equal steps from its start point to its end point and fades from
// its start opacity to its end opacity, and rests there until the next motif.
//
// Life cycle:
//   Setup(texts, frameRate, W, H)  once per motif (scene setup): frame counts, steps, fonts,
//       measured text sizes and start/end points of both lines; sizes TextPixels; puts the
//       text objects at their start.
//   CreateTextObjects()  at the first frame of a motif: both lines back to their start point
//       and start opacity; Restart() also sets the frame counters to 0 (the live preview's
//       "restart the text animation").
//   TextFrame(combine)  once per frame, after every other effect: steps both lines and draws
//       each onto the part of the frame it covers. Allocates nothing.

#include <array>
#include <cstdint>
#include <string>

#include "effects/PixelArray.h"
#include "engine/Graphics.h"
#include "settings/motif/SettingsMotiveText.h"

namespace tidepane {

// What text setup prepares for one line.
struct TextLineState {
    std::int32_t DelayFrames = 0;   // frames before the motion starts
    std::int32_t MotionFrames = 1;  // frames of the motion, at least 1
    std::int32_t Frame = 0;         // frames counted since the motif started

    double StartTransparency = 0.0;  // opacity 0 ... 255
    double EndTransparency = 0.0;
    double TransparencyStep = 0.0;

    // Top-left of the text on the canvas, in pixels.
    double StartX = 0.0;
    double StartY = 0.0;
    double EndX = 0.0;
    double EndY = 0.0;
    double StepX = 0.0;
    double StepY = 0.0;

    TextFont Font;
    std::uint32_t Colour = 0;  // 0x00BBGGRR
    std::string Text;
    bool AA = true;  // draw anti-aliased

    float TextWidth = 0.0F;  // measured box of the text
    float TextHeight = 0.0F;
};

// The moving state of one line.
struct clsText {
    double X = 0.0;  // top-left of the text on the canvas
    double Y = 0.0;
    double Transparency = 0.0;  // current opacity
};

// Text setup of one line: frame counts from the frame rate (both grow with its square),
// the font with its pixel height, the text measured through graphics (an italic line with
// "-" appended, to allow for the slant) and the start and end points on a canvasWidth x
// canvasHeight canvas.
TextLineState PrepareTextLine(const clsTextSetting& setting, const clsTextline& line,
                              int frameRate, int canvasWidth, int canvasHeight,
                              Graphics& graphics);

class TextAnimation {
public:
    static constexpr int LineCount = 2;

    explicit TextAnimation(Graphics& graphics) : graphics_(graphics) {}

    void Setup(const clssettingsMotiveText& texts, int frameRate, int canvasWidth,
               int canvasHeight);
    void CreateTextObjects();
    void Restart();
    void TextFrame(PixelArray& combine);

    // Line k (0 or 1); the live preview may change a prepared line while it runs.
    TextLineState& Line(int k) { return lines_[static_cast<std::size_t>(k)]; }
    const TextLineState& Line(int k) const { return lines_[static_cast<std::size_t>(k)]; }
    const clsText& Text(int k) const { return texts_[static_cast<std::size_t>(k)]; }
    // The share of each line's own opacity that is drawn, 0 ... 1 (1 unless set; an exported
    // loop fades the lines out around its seam).
    void SetOpacityShare(double share) { opacityShare_ = share; }
    // The work buffer a line is drawn in: as large as the larger measured line, at most the canvas.
    const PixelArray& TextPixels() const { return textPixels_; }

private:
    void StepLine(int k);
    void DrawLine(int k, PixelArray& combine);

    Graphics& graphics_;
    int canvasWidth_ = 0;
    int canvasHeight_ = 0;
    std::array<TextLineState, LineCount> lines_{};
    std::array<clsText, LineCount> texts_{};
    PixelArray textPixels_;
    double opacityShare_ = 1.0;
};

}  // namespace tidepane

// Composing one frame: the still background, the wave rows, the live preview's marked areas,
// then snow, bubbles, smoke and the text lines on top.

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/Engine.h"

namespace tidepane {

namespace {

// The colour the live preview marks an area with.
constexpr std::uint32_t MarkColour = 0x00FF0000;  // blue

// Copies columns x ... x + length - 1 of row y from source into target, cut at the borders.
void CopySegment(const PixelArray& source, PixelArray& target, int x, int y, int length) {
    if (y < 0 || y >= target.Height()) return;
    const int from = std::max(x, 0);
    const int to = std::min(x + length, target.Width());
    if (from >= to) return;
    std::memcpy(target.PixelAt(from, y), source.PixelAt(from, y), static_cast<std::size_t>(to - from) * PixelBytes);
}

void PaintSegment(PixelArray& target, int x, int y, int length) {
    if (y < 0 || y >= target.Height()) return;
    const int to = std::min(x + length, target.Width());
    for (int column = std::max(x, 0); column < to; ++column) SetPixelColour(target, column, y, MarkColour);
}

// Calls paint(x, y, length) in canvas pixels for every slice of the area.
template <typename Paint>
void ForEachSliceOf(const AreaSlices& slices, int area, const Scene& scene, Paint paint) {
    const auto found = slices.find(area);
    if (found == slices.end()) return;
    for (const clsSlice& slice : found->second.GetSlices()) {
        const CanvasStart start = SliceStartOnCanvas(slice, scene.AreasLeft, scene.AreasTop);
        paint(start.X, start.Y, slice.Length());
    }
}

}  // namespace

void Engine::RenderFrame() {
    if (combine_.SizeInBytes() != background_.SizeInBytes()) return;  // no scene built for this canvas
    FindChangedRegion();
    if (changed_.IsWhole()) {
        std::memcpy(combine_.Data(), background_.Data(), background_.SizeInBytes());
    } else {
        // Inside the wave box only the wave rows change, and they write every slice of a wave
        // area anew; the slices of an area that no longer waves go back to the still picture.
        for (const PixelRect& rect : movingRects_) {
            for (int y = rect.Top; y < rect.Bottom; ++y) CopySegment(background_, combine_, rect.Left, y, rect.Width());
        }
        for (const auto& [area, slices] : slices_.WaveSlices) {
            if (wave_.WritesSlicesOf(area - 1)) continue;
            ForEachSliceOf(slices_.WaveSlices, area, scene_,
                           [this](int x, int y, int length) { CopySegment(background_, combine_, x, y, length); });
        }
    }
    const auto& effects = scene_.AreaEffects;
    if (std::find(effects.begin(), effects.begin() + kAreaCount, AreaEffect::Ripple) != effects.begin() + kAreaCount) {
        wave_.frame(combine_);
    }
    PaintMarks();
    if (snowActive_) snow_.frame(combine_, barriers_, random_);
    bubbles_.frame(combine_, barriers_, random_);
    smoke_.frame(combine_, barriers_, random_);
    text_.TextFrame(combine_);
    for (int k = 0; k < TextAnimation::LineCount; ++k) textDrawn_[static_cast<std::size_t>(k)] = TextPlace(k);
}

// Only the wave rows, the logo and the text lines move in a frame without snow, bubbles,
// smoke or marks; anything else, and the first frame after it or after a new background or
// scene, changes the whole canvas.
void Engine::FindChangedRegion() {
    const bool drawsAnywhere = DrawsAnywhere();
    if (wholeFrames_ || wholeFrameDue_ || drawsAnywhere || drewAnywhere_) {
        changed_.SetWhole(scene_.CanvasWidth, scene_.CanvasHeight);
    } else {
        changed_.SetEmpty(scene_.CanvasWidth, scene_.CanvasHeight);
        // The logo moves by a pixel at most: its old and its new place make one rectangle.
        movingRects_[0] = logoDrawn_.United(LogoPlace());
        for (int k = 0; k < TextAnimation::LineCount; ++k) {
            movingRects_[static_cast<std::size_t>(k) + 1] = textDrawn_[static_cast<std::size_t>(k)].United(TextReach(k));
        }
        changed_.Add(waveBox_);
        for (const PixelRect& rect : movingRects_) changed_.Add(rect);
    }
    wholeFrameDue_ = false;
    drewAnywhere_ = drawsAnywhere;
}

namespace {

// The box of a width x height text at (x, y), a pixel wider on every side for the rounding.
PixelRect TextBox(double x, double y, double width, double height) {
    return {static_cast<int>(std::floor(x)) - 1, static_cast<int>(std::floor(y)) - 1,
            static_cast<int>(std::ceil(x + width)) + 1, static_cast<int>(std::ceil(y + height)) + 1};
}

}  // namespace

PixelRect Engine::TextPlace(int k) const {
    const TextLineState& line = text_.Line(k);
    if (line.Text.empty()) return {};
    return TextBox(text_.Text(k).X, text_.Text(k).Y, line.TextWidth, line.TextHeight);
}

// A step takes a line a step further or onto its end point, so the next frame draws it
// inside the box of its place now, a step on and its end point.
PixelRect Engine::TextReach(int k) const {
    const TextLineState& line = text_.Line(k);
    if (line.Text.empty()) return {};
    const clsText& now = text_.Text(k);
    return TextPlace(k)
        .United(TextBox(now.X + line.StepX, now.Y + line.StepY, line.TextWidth, line.TextHeight))
        .United(TextBox(line.EndX, line.EndY, line.TextWidth, line.TextHeight));
}

bool Engine::DrawsAnywhere() const {
    if (snowActive_ || !slices_.BubbleSlices.empty() || !slices_.SmokeSlices.empty()) return true;
    for (int area = 1; area <= kAreaCount; ++area) {
        if (scene_.EffectOf(area).starts_with("Mark")) return true;
    }
    return false;
}

// The live preview marks an area by naming it "Mark..." for a moment: its slices (or, for
// snow, every snow span) turn blue. A marked snow area ends the pass, so wave areas with a
// higher number stay undrawn in that frame.
void Engine::PaintMarks() {
    int lastArea = kAreaCount;
    for (int area = 1; area <= kAreaCount; ++area) {
        if (scene_.EffectOf(area) == AreaEffect::MarkSnow) {
            lastArea = area;
            break;
        }
    }
    for (int area = lastArea + 1; area <= kAreaCount; ++area) {
        if (scene_.EffectOf(area) != AreaEffect::Ripple) continue;
        ForEachSliceOf(slices_.WaveSlices, area, scene_,
                       [this](int x, int y, int length) { CopySegment(background_, combine_, x, y, length); });
    }
    const auto paint = [this](int x, int y, int length) { PaintSegment(combine_, x, y, length); };
    for (int area = 1; area <= lastArea; ++area) {
        const std::string_view effect = scene_.EffectOf(area);
        if (effect == AreaEffect::MarkRipple) ForEachSliceOf(slices_.WaveSlices, area, scene_, paint);
        if (effect == AreaEffect::MarkBubble) ForEachSliceOf(slices_.BubbleSlices, area, scene_, paint);
        if (effect == AreaEffect::MarkSmoke) ForEachSliceOf(slices_.SmokeSlices, area, scene_, paint);
        if (effect == AreaEffect::MarkSnow) {
            for (const clsSlice& span : snowSpans_) paint(span.StartX - 1, span.Y - 1, span.Length());
        }
    }
}

}  // namespace tidepane

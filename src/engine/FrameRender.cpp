// Composing one frame: the still background, the wave rows, the live preview's marked areas,
// then snow, bubbles, smoke and the text lines on top.

#include <algorithm>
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
        paint(slice.StartX - 1 + scene.AreasLeft, slice.Y - 1 + scene.AreasTop, slice.Length());
    }
}

}  // namespace

void Engine::RenderFrame() {
    if (combine_.SizeInBytes() != background_.SizeInBytes()) return;  // no scene built for this canvas
    std::memcpy(combine_.Data(), background_.Data(), background_.SizeInBytes());
    const auto& effects = scene_.AreaEffects;
    if (std::find(effects.begin(), effects.begin() + AreaCount, AreaEffect::Ripple) != effects.begin() + AreaCount) {
        wave_.frame(combine_);
    }
    PaintMarks();
    if (snowActive_) snow_.frame(combine_, barriers_, random_);
    bubbles_.frame(combine_, barriers_, random_);
    smoke_.frame(combine_, barriers_, random_);
    text_.TextFrame(combine_);
}

// The live preview marks an area by naming it "Mark..." for a moment: its slices (or, for
// snow, every snow span) turn blue. A marked snow area ends the pass, so wave areas with a
// higher number stay undrawn in that frame.
void Engine::PaintMarks() {
    int lastArea = AreaCount;
    for (int area = 1; area <= AreaCount; ++area) {
        if (scene_.EffectOf(area) == AreaEffect::MarkSnow) {
            lastArea = area;
            break;
        }
    }
    for (int area = lastArea + 1; area <= AreaCount; ++area) {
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

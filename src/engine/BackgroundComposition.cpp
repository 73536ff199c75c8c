// Background composition: the motif's picture drawn on the background colour becomes the
// still frame that every frame starts from.

#include <cstring>

#include "engine/Engine.h"
#include "engine/PictureLoading.h"

namespace tidepane {

namespace {

void FillColour(PixelArray& pixels, std::uint32_t colour) {
    if (pixels.IsEmpty()) return;
    for (int x = 0; x < pixels.Width(); ++x) SetPixelColour(pixels, x, 0, colour);
    for (int y = 1; y < pixels.Height(); ++y) std::memcpy(pixels.Row(y), pixels.Row(0), pixels.Stride());
}

}  // namespace

void Engine::ComposeBackground() {
    FillColour(background_, values_.ColorBackground);
    DrawPictureScaled(graphics_, scene_.PictureLeft, scene_.PictureTop, scene_.PictureWidth, scene_.PictureHeight,
                      picture_, background_);
    // The picture at its own size is needed no more until the next setup loads it again.
    picture_.Release();
}

}  // namespace tidepane

/*
 * Construction, teardown, canvas sizing and motif change of the engine; sizing and motif change
 * both make the next frame a whole copy of the background.
 */
#include "engine/Engine.h"

#include <algorithm>

#include "engine/StartLogo.h"

namespace tidepane {

Engine::Engine(Graphics& graphics, Clock& clock, Random& random)
    : graphics_(graphics), clock_(clock), random_(random), text_(graphics), logo_(StartLogoPicture()) {}

Engine::~Engine() {
    if (screens_) screens_->Leave(this);
}

void Engine::SizeCanvas(int width, int height) {
    // Negative sizes become 0, so the canvases come out empty.
    scene_.CanvasWidth = std::max(width, 0);
    scene_.CanvasHeight = std::max(height, 0);
    for (PixelArray* canvas : {&background_, &combine_}) canvas->Resize(scene_.CanvasWidth, scene_.CanvasHeight);
    wholeFrameDue_ = true;
}

void Engine::NextMotif() {
    // Without a start, the next FrameTick rebuilds the scene through StartMotifIfNew.
    motifStart_.reset();
    values_.BackgroundImage.clear();
    combine_.Clear();
    ++motifCounter_;
    wholeFrameDue_ = true;
}

}  // namespace tidepane

/*
 * Runs the bubble particles. Setup makes one emitter per sliced bubble area and fills it. Each
 * frame reads every area's clamped parameters anew and lets AdvanceEmitter create bubbles and move
 * each one. MoveAndDraw moves a bubble, tests it against the barrier matrix and draws it. Birth
 * serves both the first creation and every rebirth.
 */
#include "effects/BubbleEffect.h"

#include <algorithm>
#include <cmath>

#include "base/NumberConventions.h"
#include "effects/Sprites.h"

namespace tidepane {

void BubbleEffect::setup(const Scene& scene, const AreaSlices& bubbleSlices, Random& rnd) {
    scene_ = &scene;
    sprite_ = BlendSprite(BubbleDotPicture());
    emitters_ = MakeEmitters<clsBubble>(bubbleSlices, kMaxBubbles);
    for (Emitter& emitter : emitters_) CreateBubbles(emitter, emitter.Particles, rnd);
}

std::span<const clsBubble> BubbleEffect::Bubbles(int area) const { return ParticlesOf(emitters_, area); }

clsBubbleSetting BubbleEffect::ParametersOf(const Emitter& emitter) const {
    // With StdBubbleForAll every area reads entry 0; otherwise area n reads entry n - 1, and
    // LimitedBubble clamps the index.
    return LimitedBubble(*scene_, scene_->StdBubbleForAll ? 0 : emitter.Area - 1);
}

void BubbleEffect::CreateBubbles(const Emitter& emitter, std::vector<clsBubble>& bubbles,
                                 Random& rnd) const {
    rnd.Randomize();
    const clsBubbleSetting parameters = ParametersOf(emitter);
    bubbles.clear();
    // The loop includes BubbleCount, so a count of 0 still makes one bubble and a count of 9 makes
    // ten.
    for (int number = 0; number <= parameters.BubbleCount; ++number) {
        clsBubble& bubble = bubbles.emplace_back();
        bubble.Idx = number;
        Birth(emitter, parameters, bubble, rnd);
    }
}

void BubbleEffect::Birth(const Emitter& emitter, const clsBubbleSetting& parameters,
                         clsBubble& bubble, Random& rnd) const {
    const BirthPoint point = RandomBirthPoint(emitter.Slices, scene_->AreasLeft, scene_->AreasTop,
                                              sprite_.Width() / 2.0, sprite_.Height() / 2.0, rnd);
    bubble.Y = point.Y;
    bubble.X = point.X;
    const double speed = parameters.BubbleSpeed;
    // The rise is speed plus a random extra, rounded to hundredths. For example, speed 1.5 with
    // Rnd() = 0.25 gives nearest(75) / 100 + 1.5 = 2.25.
    bubble.YMov = nearest(rnd.Rnd() * 2 * speed * 100) / 100 + speed;
    // Example: lifetime 100 with Rnd() = 0.5 gives 100 - floor(49) = 51.
    bubble.LifeTime = parameters.BubbleLifetime - std::floor(rnd.Rnd() * parameters.BubbleLifetime - 1);
    bubble.Intensity = 0;
    bubble.XGrav = 0.0;
    bubble.YGrav = 0.0;
}

void BubbleEffect::frame(PixelArray& combine, const BarrierMatrix& barriers, Random& rnd) {
    if (scene_ == nullptr) return;
    for (Emitter& emitter : emitters_) {
        const clsBubbleSetting parameters = ParametersOf(emitter);
        AdvanceEmitter(
            emitter, static_cast<std::size_t>(parameters.BubbleCount) + 1,
            [&](std::vector<clsBubble>& bubbles) { CreateBubbles(emitter, bubbles, rnd); },
            [&](clsBubble& bubble) { MoveAndDraw(emitter, parameters, bubble, combine, barriers, rnd); });
    }
}

void BubbleEffect::MoveAndDraw(const Emitter& emitter, const clsBubbleSetting& parameters,
                               clsBubble& bubble, PixelArray& combine, const BarrierMatrix& barriers,
                               Random& rnd) const {
    const int turbulence = parameters.BubbleTurbulence;
    // Adding Idx gives each bubble its own phase, so bubbles at one height sway differently.
    // Turbulence sets the amplitude and, through 50 - 5 * turbulence, how fast the phase changes
    // with Y.
    const double sway = nearest(
        std::cos(bubble.Y / (50 - 5 * turbulence) + bubble.Idx) * turbulence);
    bubble.X += bubble.XGrav;
    bubble.X += sway;
    // With BubbleGravity the drift grows by a tenth of the direction each frame; without it, the
    // drift is the direction itself.
    bubble.XGrav = parameters.BubbleGravity ? bubble.XGrav + parameters.BubbleDirection / 10.0
                                           : static_cast<double>(parameters.BubbleDirection);
    bubble.Y -= bubble.YMov;
    bubble.Y -= bubble.YGrav;
    bubble.YGrav = parameters.BubbleSpeed;
    if (bubble.Intensity < parameters.BubbleTransparency) {
        bubble.Intensity = std::min<std::int32_t>(bubble.Intensity + 10, parameters.BubbleTransparency);
    }

    const int width = sprite_.Width();
    const std::uint8_t flags = barriers.Test(NearestInt(bubble.X), NearestInt(bubble.Y), width);
    // A rebirth happens after the move, so a reborn bubble is drawn this frame at its new point
    // with intensity 0.
    if ((flags & BarrierDeleteBubble) != 0 || bubble.LifeTime <= 0) {
        Birth(emitter, parameters, bubble, rnd);
    } else {
        bubble.LifeTime -= 0.5;
    }

    // Only a sprite that lies wholly inside combine is drawn. The hide test uses the current
    // position, which a rebirth may have changed.
    if (bubble.X > 0 && bubble.X + width < combine.Width() && bubble.Y > 0 &&
        bubble.Y + sprite_.Height() < combine.Height()) {
        const int x = NearestInt(bubble.X);
        const int y = NearestInt(bubble.Y);
        if ((barriers.Test(x, y, width) & BarrierHideBubble) == 0) {
            sprite_.Draw(combine, x, y, bubble.Intensity);
        }
    }
}

}  // namespace tidepane

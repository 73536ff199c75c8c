/*
 * Runs the smoke. setup makes one emitter per smoke area and fills it with puffs, and frame moves,
 * fades and draws every puff into combine. The parameters are fetched again for each emitter on
 * every frame, so a live change of PuffCount rebuilds that area's puffs through the emitter's
 * spare list. A puff whose life ends, or that enters a delete-smoke barrier, fades out and is then
 * born again at a random point of its area.
 */
#include "effects/SmokeEffect.h"

#include <algorithm>
#include <cmath>

#include "base/NumberConventions.h"

namespace tidepane {

namespace {
constexpr int RandomPuffType = 2;
}  // namespace

void SmokeEffect::setup(const Scene& scene, const AreaSlices& smokeSlices, Random& rnd) {
    // The scene is kept by pointer and read on every frame, so it must outlive the effect until
    // the next setup.
    scene_ = &scene;
    emitters_ = MakeEmitters<clsPuff>(smokeSlices, kMaxPuffs);
    // The puff sprites are prepared with the first motif that has smoke, and kept.
    if (!emitters_.empty() && sprites_[0].Width() == 0) {
        for (int type = 0; type < PuffTypes; ++type) {
            sprites_[static_cast<std::size_t>(type)] = BlendSprite(PuffPicture(type));
        }
    }
    for (Emitter& emitter : emitters_) CreatePuffs(emitter, emitter.Particles, rnd);
}

std::span<const clsPuff> SmokeEffect::Puffs(int area) const { return ParticlesOf(emitters_, area); }

clsSmokeSetting SmokeEffect::ParametersOf(const Emitter& emitter) const {
    return LimitedPuff(*scene_, scene_->StdSmokeForAll ? 0 : emitter.Area - 1);
}

void SmokeEffect::CreatePuffs(const Emitter& emitter, std::vector<clsPuff>& puffs, Random& rnd) const {
    rnd.Randomize();
    const clsSmokeSetting parameters = ParametersOf(emitter);
    puffs.clear();
    // This runs PuffCount + 1 times, the count frame checks against, so the first frame does not
    // rebuild the puffs.
    for (int number = 0; number <= parameters.PuffCount; ++number) {
        Birth(emitter, parameters, 0, puffs.emplace_back(), rnd);
    }
}

void SmokeEffect::Birth(const Emitter& emitter, const clsSmokeSetting& parameters, int pictureType,
                        clsPuff& puff, Random& rnd) const {
    const BirthPoint point =
        RandomBirthPoint(emitter.Slices, scene_->AreasLeft, scene_->AreasTop,
                         SpriteOf(pictureType).Width() / 2.0, SpriteOf(0).Height() / 2.0, rnd);
    puff.Y = point.Y;
    puff.X = point.X;
    const double speed = parameters.PuffSpeed;
    // The rise lies between speed / 2 and 1.5 x speed, in steps of 0.01. With speed 4, a draw of
    // 0.25 gives 100 / 100 + 2 = 3.
    puff.YMov = nearest(rnd.Rnd() * 2 * speed / 2 * 100) / 100 + speed / 2;
    puff.XGrav = 0.0;
    puff.YGrav = 0.0;
    // With PuffLifetime 20, the life lies between 2 (a draw near 1) and 21 (a draw near 0).
    puff.LifeTime = parameters.PuffLifetime - std::floor(rnd.Rnd() * parameters.PuffLifetime - 1);
    puff.Intensity = 0;
    // Twice a draw below 1 truncates to 0 or 1.
    puff.PuffType = parameters.PuffType == RandomPuffType ? static_cast<int>(2 * rnd.Rnd()) : parameters.PuffType;
}

void SmokeEffect::frame(PixelArray& combine, const BarrierMatrix& barriers, Random& rnd) {
    if (scene_ == nullptr) return;
    for (Emitter& emitter : emitters_) {
        const clsSmokeSetting parameters = ParametersOf(emitter);
        AdvanceEmitter(
            emitter, static_cast<std::size_t>(parameters.PuffCount) + 1,
            [&](std::vector<clsPuff>& puffs) { CreatePuffs(emitter, puffs, rnd); },
            [&](clsPuff& puff) { MoveAndDraw(emitter, parameters, puff, combine, barriers, rnd); });
    }
}

void SmokeEffect::MoveAndDraw(const Emitter& emitter, const clsSmokeSetting& parameters, clsPuff& puff,
                              PixelArray& combine, const BarrierMatrix& barriers, Random& rnd) const {
    puff.X += puff.XGrav;
    // With gravity, the drift grows by Direction / 10 each frame, so the path curves; without
    // gravity, the drift is Direction itself. The move above uses the previous frame's drift.
    puff.XGrav = parameters.PuffGravity ? puff.XGrav + parameters.PuffDirection / 10.0
                                         : static_cast<double>(parameters.PuffDirection);
    puff.Y -= puff.YMov;

    const std::uint8_t flags =
        barriers.Test(NearestInt(puff.X), NearestInt(puff.Y), SpriteOf(puff.PuffType).Width());
    if (puff.LifeTime <= 0 || (flags & BarrierDeleteSmoke) != 0) {
        // Fading out; a puff already faded out moves on unchanged until it leaves the barrier.
        if (puff.Intensity > 0) {
            // The puff fades by 10 a frame. Below 1 it is reborn, centred using the width of its
            // current picture.
            puff.Intensity -= 10;
            if (puff.Intensity < 1) Birth(emitter, parameters, puff.PuffType, puff, rnd);
        }
    } else {
        puff.Intensity = std::min<std::int32_t>(puff.Intensity + 10, parameters.PuffTransparency);
        // Life drops by 0.5 a frame, so a life of 11 lasts 22 frames.
        puff.LifeTime -= 0.5;
    }

    const BlendSprite& sprite = SpriteOf(puff.PuffType);
    // The puff is drawn only when the whole sprite lies strictly inside combine, tested on the
    // unrounded position.
    if (puff.Y > 0 && puff.Y + sprite.Height() < combine.Height() && puff.X > 0 &&
        puff.X + sprite.Width() < combine.Width()) {
        const int x = NearestInt(puff.X);
        const int y = NearestInt(puff.Y);
        if ((barriers.Test(x, y, sprite.Width()) & BarrierHideSmoke) == 0) {
            sprite.Draw(combine, x, y, puff.Intensity);
        }
    }
}

}  // namespace tidepane

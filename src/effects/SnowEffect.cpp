/*
 * Snowfall over the canvas, with snow that settles. Flakes fall with a cosine sway. A flake at
 * full intensity that lands on snowed cells of matrix_ joins settled_ and marks its own cells, so
 * the pile grows upward. setup fills matrix_ with the snow areas and keeps a copy in snowAreas_,
 * and TrimSettled restores matrix_ from that copy. frame resizes the flake list when Count
 * changes, updates every flake, then draws the settled ones.
 */
#include "effects/SnowEffect.h"

#include <algorithm>
#include <cmath>

#include "base/NumberConventions.h"
#include "effects/Sprites.h"
#include "effects/WhiteRuns.h"

namespace tidepane {

namespace {
}  // namespace

void SnowEffect::setup(const Scene& scene, const PixelArray& snowMatrixPixels, Random& rnd) {
    scene_ = &scene;
    // Without any snow area, frame does nothing, although the flakes are still prepared.
    active_ = std::find(scene.AreaEffects.begin(), scene.AreaEffects.end(), AreaEffect::Snow) !=
              scene.AreaEffects.end();
    width_ = scene.CanvasWidth;
    height_ = scene.CanvasHeight;
    sprite_ = BlendSprite(SnowDotPicture());

    matrix_.Setup(width_, height_);
    const SnowSetting snow = LimitedSnow(scene);
    flakes_.reserve(kMaxFlakes);
    // There are Count + 1 flakes, the size frame checks against. The reserve lets the list grow up
    // to kMaxFlakes without reallocating.
    flakes_.resize(static_cast<std::size_t>(snow.Count) + 1);
    rnd.Randomize();
    StartFlakes(0, snow, rnd);
    settled_.clear();
    settled_.reserve(kMaxSettledFlakes);

    // The snow areas: every white run of the picture, one cell beyond its right end included.
    ForEachWhiteRun(snowMatrixPixels, [&](int x1, int x2, int y) { matrix_.Fill(x1, x2, y, y, 1); });
    // This copy is taken before any flake settles, so it holds only the snow areas.
    snowAreas_ = matrix_;
}

void SnowEffect::StartFlakes(std::size_t first, const SnowSetting& snow, Random& rnd) {
    for (std::size_t i = first; i < flakes_.size(); ++i) {
        SnowFlake& flake = flakes_[i];
        flake.Index = static_cast<std::int32_t>(i);
        // X runs from 1 to width + 28 and Y from 1 to AreasBottom - 2, so the first flakes are
        // spread over the sky instead of starting in a row.
        flake.X = static_cast<int>(std::floor(rnd.Rnd() * (width_ + 28) + 1));
        flake.Y = static_cast<int>(std::floor(rnd.Rnd() * (scene_->AreasBottom - 2) + 1));
        flake.Intensity = snow.Transparency == 255 ? 255 : 0;
    }
}

void SnowEffect::frame(PixelArray& combine, const BarrierMatrix& barriers, Random& rnd) {
    if (scene_ == nullptr || !active_) return;
    const SnowSetting snow = LimitedSnow(*scene_);

    const std::size_t count = static_cast<std::size_t>(snow.Count) + 1;
    if (flakes_.size() != count) {
        // Only the flakes from the old size on are started; a smaller count drops the highest
        // indices.
        const std::size_t before = flakes_.size();
        flakes_.resize(count);
        rnd.Randomize();
        StartFlakes(before, snow, rnd);
    }

    for (SnowFlake& flake : flakes_) UpdateFlake(flake, snow, combine, barriers, rnd);

    for (const clsSnowball& ball : settled_) {
        if (ball.Y + sprite_.Height() < height_ && ball.Y > 0 && ball.X > 0 &&
            ball.X + sprite_.Width() < width_) {
            sprite_.Draw(combine, ball.X, ball.Y, ball.Intensity);
        }
    }
}

bool SnowEffect::Visible(const SnowFlake& flake, const BarrierMatrix& barriers) const {
    return flake.X > 0 && flake.X + sprite_.Width() < width_ && flake.Y > 0 &&
           flake.Y + sprite_.Height() < height_ &&
           (barriers.Test(flake.X, flake.Y, sprite_.Width()) & BarrierHideSnow) == 0;
}

void SnowEffect::UpdateFlake(SnowFlake& flake, const SnowSetting& snow, PixelArray& combine,
                             const BarrierMatrix& barriers, Random& rnd) {
    const int turbulence = snow.Turbulence;
    // The index shifts the cosine's phase, so the flakes do not sway in step. With Turbulence 2
    // the divisor is 40.
    flake.X += NearestInt(std::cos(flake.Y / static_cast<double>(50 - 5 * turbulence) + flake.Index) *
                           turbulence +
                       snow.Direction);
    // The low quarter of the indices falls a pixel slower, the high quarter a pixel faster.
    flake.Y += NearestInt(flake.Index / (snow.Count / 2.0) - 1) + snow.Speed;
    if (flake.Intensity < snow.Transparency) {
        flake.Intensity = std::min<std::int32_t>(flake.Intensity + 10, snow.Transparency);
    }
    // Wraps with a margin on each side, so a flake leaves one edge off-screen and comes in at the
    // other.
    if (flake.X > width_ + 32) {
        flake.X = -2;
    } else if (flake.X < -4) {
        flake.X = width_ + 30;
    }

    const int landing = LandingOffset(flake.X, flake.Y);
    const auto draw = [&] {
        if (Visible(flake, barriers)) sprite_.Draw(combine, flake.X, flake.Y, flake.Intensity);
    };
    if (landing == NotLanded) draw();

    // Only a flake at full intensity can settle; one still fading in falls through the pile.
    if (flake.Intensity == snow.Transparency && landing != NotLanded) {
        const auto amount = static_cast<std::size_t>(snow.Amount);
        if (settled_.size() < amount) {
            // MarkedY keeps the row where the cells were marked, which TrimSettled needs to mark
            // them again.
            settled_.push_back({flake.X, flake.Y, flake.Intensity, flake.Y + landing});
            Mark(flake.X, flake.Y + landing, 1);
            // The flake respawns with X in [-10, width + 40) and Y in [-height / 4, 3 x height /
            // 4). One placed above -2 starts at the top edge and is already fully visible.
            flake.X = static_cast<int>(rnd.Rnd() * (width_ + 50) - 10);
            flake.Y = static_cast<int>(rnd.Rnd() * height_ - height_ / 4.0);
            if (flake.Y < -2) {
                flake.Y = -2;
                flake.Intensity = snow.Transparency;
            } else {
                flake.Intensity = 0;
            }
        } else if (settled_.size() > amount) {
            // The amount was lowered below the pile size. This frame's flake neither settles nor
            // is drawn.
            TrimSettled(amount);
        } else {
            draw();  // the pile is full: the flake falls on
        }
    }

    // Reaching the bottom row or a delete-snow barrier sends the flake back to the top, fully
    // visible.
    if (flake.Y >= height_ - 1 ||
        (barriers.Test(flake.X, flake.Y, sprite_.Width()) & BarrierDeleteSnow) != 0) {
        flake.X = static_cast<int>(rnd.Rnd() * (width_ + 50) - 10);
        flake.Y = -2;
        flake.Intensity = snow.Transparency;
    }
}

int SnowEffect::LandingOffset(int x, int y) const {
    const double halfHeight = sprite_.Height() / 2.0;
    const int yEnd = std::min(NearestInt(halfHeight + y), matrix_.LastRow());
    const int xEnd = std::min(NearestInt(sprite_.Width() / 2.0 + x + 1), matrix_.LastColumn());
    const int xStart = std::max(x - 1, 0);
    if (xStart > xEnd) return NotLanded;
    for (int i = y; i <= yEnd; ++i) {
        if (!matrix_.RowIsMarked(i)) continue;
        bool snowed = true;
        for (int j = xStart; j <= xEnd && snowed; ++j) snowed = matrix_.Cell(j, i) != 0;
        // A row counts only when every cell from x - 1 to one past the sprite's middle is snowed.
        // With sprite height 4, y 10 and row 12 as the first full row, the offset is NearestInt(2
        // - 2) = 0.
        if (snowed) return NearestInt((i - y) - halfHeight);
    }
    return NotLanded;
}

void SnowEffect::Mark(int x, int y, std::uint8_t value) {
    const double halfHeight = sprite_.Height() / 2.0;
    // A flake whose mark would reach below the matrix marks nothing.
    if (halfHeight + y - 1 > matrix_.LastRow()) return;
    const double right = sprite_.Width() / 2.0 + x;
    const int xLast = right > matrix_.LastColumn() ? matrix_.LastColumn() : NearestInt(right);
    matrix_.Fill(x, xLast, y, NearestInt(halfHeight + y - 1), value);
}

void SnowEffect::TrimSettled(std::size_t amount) {
    // The newest flakes from position amount on go; the matrix goes back to the snow areas and
    // the remaining flakes mark their cells again, so shared cells stay snowed.
    settled_.resize(amount > 0 ? amount - 1 : 0);
    matrix_ = snowAreas_;
    for (const clsSnowball& ball : settled_) Mark(ball.X, ball.MarkedY, 1);
}

}  // namespace tidepane

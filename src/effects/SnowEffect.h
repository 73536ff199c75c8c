#pragma once
// Snow falling over the whole canvas when the motif has a snow area. The snow areas are where
// snow settles: a flake that reaches the top of a snow area, or of the snow already lying
// there, stays, and the pile grows upward until SnowAmount flakes lie. A barrier that deletes
// snow (bit 1) sends a flake back to the top; one that hides snow (bit 4) keeps it from being
// drawn.
//
// Life cycle:
//   setup(scene, snowMatrixPixels, rnd)  once per motif: the snow matrix from the snow areas
//       (filled white into a canvas-sized picture), SnowCount + 1 flakes at random places, no
//       settled snow.
//   frame(combine, barriers, rnd)  once per frame: follows a live change of SnowCount, moves,
//       lands, settles or restarts every falling flake and draws it, then draws the settled
//       flakes, oldest first. A motif without a snow area draws nothing.
//
// The snow values are read from the scene every frame, so a live change shows at once.
// Lowering SnowAmount while running removes the newest settled flakes; the cells they marked
// when they settled are freed, while cells that a remaining flake or a snow area covers stay.

#include <cstdint>
#include <span>
#include <vector>

#include "effects/BarrierMatrix.h"
#include "effects/MarginGrid.h"
#include "effects/ParameterLimits.h"
#include "effects/PixelArray.h"
#include "effects/Random.h"
#include "effects/Scene.h"
#include "effects/SpriteBlender.h"

namespace tidepane {

// A falling flake; X and Y are the sprite's top-left pixel on the canvas.
struct SnowFlake {
    std::int32_t Index = 0;  // gives the flake its own sway phase and speed class
    std::int32_t X = 0;
    std::int32_t Y = 0;
    std::int32_t Intensity = 0;  // current intensity, up to SnowTransparency
};

// A settled flake, drawn with the intensity it had when it settled.
struct clsSnowball {
    std::int32_t X = 0;
    std::int32_t Y = 0;
    std::int32_t Intensity = 0;
    std::int32_t MarkedY = 0;  // the row from which it marked the snow matrix when it settled
};

// Where snow lies: 1 for a cell of a snow area or of settled snow, over columns -30 ... W + 30
// and rows -30 ... H. Cells outside read 0 and ignore writes.
using SnowMatrix = MarginGrid;

class SnowEffect {
public:
    // The value of the landing test for a flake that has not landed.
    static constexpr int NotLanded = -255;

    void setup(const Scene& scene, const PixelArray& snowMatrixPixels, Random& rnd);
    void frame(PixelArray& combine, const BarrierMatrix& barriers, Random& rnd);

    std::span<const SnowFlake> Flakes() const { return flakes_; }
    std::span<const clsSnowball> Settled() const { return settled_; }
    const SnowMatrix& Matrix() const { return matrix_; }

private:
    void StartFlakes(std::size_t first, const SnowSetting& snow, Random& rnd);
    void UpdateFlake(SnowFlake& flake, const SnowSetting& snow, PixelArray& combine,
                     const BarrierMatrix& barriers, Random& rnd);
    bool Visible(const SnowFlake& flake, const BarrierMatrix& barriers) const;
    // Offset from Y of the first fully snowed row under the flake, or NotLanded.
    int LandingOffset(int x, int y) const;
    void Mark(int x, int y, std::uint8_t value);
    void TrimSettled(std::size_t amount);

    const Scene* scene_ = nullptr;
    bool active_ = false;
    int width_ = 0;
    int height_ = 0;
    BlendSprite sprite_;
    std::vector<SnowFlake> flakes_;
    std::vector<clsSnowball> settled_;
    SnowMatrix matrix_;
    SnowMatrix snowAreas_;  // the matrix before any snow settled, to go back to
};

}  // namespace tidepane

/*
 * Random birth points for particle emitters.
 */
#include "effects/ParticleEmitter.h"

#include <algorithm>

#include "base/NumberConventions.h"

namespace tidepane {

BirthPoint RandomBirthPoint(std::span<const clsSlice> slices, int areasLeft, int areasTop,
                            double halfWidth, double halfHeight, Random& rnd) {
    const auto count = static_cast<double>(slices.size());
    // A 1-based slice number in 1 ... count: with 4 slices, a draw of 0.9 gives 3.7, which rounds
    // to slice 4.
    const auto position = static_cast<std::size_t>(NearestInt(rnd.Rnd() * (count - 1) + 1));
    const clsSlice& slice = slices[std::clamp<std::size_t>(position, 1, slices.size()) - 1];
    BirthPoint point;
    point.Y = (slice.Y + areasTop) - halfHeight;
    // A column from StartX + 1 up to endX of the slice, moved onto the canvas.
    point.X = rnd.Rnd() * (slice.endX - slice.StartX - 1) + (slice.StartX + areasLeft) + 1 - halfWidth;
    return point;
}

}  // namespace tidepane

#pragma once
// The wave function: for each row i = 0 ... H of a wave it gives the row b of the still picture
// that the row shows. The phase grows with the square of the distance from the wave's start,
// so the waves get shorter toward the far end, and the amplitude ramps up linearly over the
// first WaveAsc percent of the height. Table mode feeds the wave effect; drawing mode gives
// the curve that the effect pages and the toolbox show as a preview.

#include <cstdint>
#include <span>
#include <vector>

#include "effects/ParameterLimits.h"

namespace tidepane {

// The frame counter's value at the start of a motif: WaveFreq / 10 x WavePhase, nearest.
std::int32_t WaveCounterStart(int freq, int phase);

// Source row b of row i (0 ... H) at frame counter t, clamped to 0 ... H - 1. A parameter of 0
// that the formula would divide by is taken as "no such term": amplitude 0 or height 0 give
// no displacement, frequency 0 a wave that stands still.
int WaveSourceRow(int i, std::int32_t t, const clsRippleSetting& wave, int H);

// Table mode: column[i] = b for i = 0 ... H, with 1 in place of 0. column must hold H + 1 rows.
void WaveFunction(std::int32_t t, const clsRippleSetting& wave, int H, std::span<std::int32_t> column);

// One stroke of the preview curve, in pixels of the preview picture.
struct WaveLine {
    int X1 = 0;
    int Y1 = 0;
    int X2 = 0;
    int Y2 = 0;
    friend bool operator==(const WaveLine&, const WaveLine&) = default;
};

// Drawing mode: the preview draws row i at x = i and y = pictureHeight / 2 + (b - i); a stroke
// joins two points where y changes. H is the preview's width in pixels.
std::vector<WaveLine> WaveCurve(std::int32_t t, const clsRippleSetting& wave, int H, int pictureHeight);

}  // namespace tidepane

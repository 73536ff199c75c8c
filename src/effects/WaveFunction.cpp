#include "effects/WaveFunction.h"

#include <algorithm>
#include <cmath>

#include "base/NumberConventions.h"

namespace tidepane {

namespace {
// The constants as the wave has always used them, so stored motifs move exactly as before.
constexpr double EightPi = 25.132741228718;
constexpr double TwoPi = 6.2831853071796;
}  // namespace

std::int32_t WaveCounterStart(int freq, int phase) {
    return NearestInt(freq / 10.0 * phase);
}

int WaveSourceRow(int i, std::int32_t t, const clsRippleSetting& wave, int H) {
    double b = i;
    if (wave.WaveDirection == 0 || wave.WaveDirection == 1) {
        const int u = wave.WaveDirection == 1 ? i : H - i;
        const double dampedRows = H / 100.0 * wave.WaveAsc;
        double x = 0.0;
        if (wave.WaveAmp != 0 && H != 0) x = wave.WaveCount * EightPi * u * u / wave.WaveAmp / H / H;
        // The counter enters the phase as a 16-bit value.
        if (wave.WaveFreq != 0) x -= static_cast<std::int16_t>(t) * TwoPi / wave.WaveFreq;
        const double ramp = u < dampedRows ? u / dampedRows : 1.0;
        const double a = nearest(wave.WaveAmp * std::sin(x));
        b = nearest(a * ramp + i);
    }
    if (b < 0) b = 0;
    if (b > H - 1) b = H - 1;
    return static_cast<int>(b);
}

void WaveFunction(std::int32_t t, const clsRippleSetting& wave, int H, std::span<std::int32_t> column) {
    const int rows = std::min(H + 1, static_cast<int>(column.size()));
    for (int i = 0; i < rows; ++i) {
        const int b = WaveSourceRow(i, t, wave, H);
        column[static_cast<std::size_t>(i)] = b > 0 ? b : 1;
    }
}

std::vector<WaveLine> WaveCurve(std::int32_t t, const clsRippleSetting& wave, int H, int pictureHeight) {
    std::vector<WaveLine> lines;
    const int middle = NearestInt(pictureHeight / 2.0);
    // The previous point counts as not yet set while both its coordinates are 0.
    int lastX = 0;
    int lastY = 0;
    for (int i = 0; i <= H; ++i) {
        const int y = middle + (WaveSourceRow(i, t, wave, H) - i);
        if (lastX == 0 && lastY == 0) {
            lastX = i;
            lastY = y;
        } else if (y != lastY) {
            lines.push_back({lastX, lastY, i, y});
            lastX = i;
            lastY = y;
        }
    }
    return lines;
}

}  // namespace tidepane

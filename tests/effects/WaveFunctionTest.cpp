#include "effects/WaveFunction.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace tidepane {
namespace {

// A wave's parameters in the order the effect pages show them.
clsRippleSetting Wave(int count, int freq, int amp, int phase, int asc, int direction) {
    const auto v = [](int value) { return static_cast<std::int16_t>(value); };
    return {.WaveFreq = v(freq), .WavePhase = v(phase), .WaveDirection = v(direction), .WaveCount = v(count),
            .WaveAmp = v(amp), .WaveAsc = v(asc)};
}

std::vector<std::int32_t> Column(std::int32_t t, const clsRippleSetting& wave, int H) {
    std::vector<std::int32_t> column(static_cast<std::size_t>(H) + 1, -7);
    WaveFunction(t, wave, H, column);
    return column;
}

TEST(WaveFunction, KnownRowsOfAWave) {
    // Six waves over 100 rows, amplitude 2: at row 25 the phase is 3/2 pi, so the sine is -1
    // and the row shows the row two above; half a period later (t = 15 of 30) it is +1.
    const clsRippleSetting wave = Wave(6, 30, 2, 0, 1, 1);
    EXPECT_EQ(WaveSourceRow(25, 0, wave, 100), 23);
    EXPECT_EQ(WaveSourceRow(25, 15, wave, 100), 27);
    // The start row never moves (the damping ramp is 0 there).
    EXPECT_EQ(WaveSourceRow(0, 15, wave, 100), 0);
}

TEST(WaveFunction, StillWaveShowsEveryRowItselfAndStoresOneForRowZero) {
    const clsRippleSetting still = Wave(6, 30, 10, 0, 1, 2);
    const std::vector<std::int32_t> column = Column(3, still, 20);
    EXPECT_EQ(column[0], 1);
    for (int i = 1; i < 20; ++i) EXPECT_EQ(column[static_cast<std::size_t>(i)], i) << i;
    EXPECT_EQ(column[20], 19);  // clamped to H - 1
}

TEST(WaveFunction, DampedStartRampsTheDisplacementFromTheStartSide) {
    const int H = 200;
    for (const int direction : {0, 1}) {
        const clsRippleSetting wave = Wave(32, 30, 10, 0, 100, direction);
        const int start = direction == 1 ? 0 : H;
        for (int t = 0; t < 30; ++t) {
            for (int i = 0; i <= H; ++i) {
                const int distance = std::abs(i - start);
                const int allowed = static_cast<int>(10.0 * distance / H + 1.0);
                const int b = WaveSourceRow(i, t, wave, H);
                ASSERT_LE(std::abs(b - i), allowed) << "direction " << direction << " row " << i;
                ASSERT_GE(b, 0);
                ASSERT_LE(b, H - 1);
            }
        }
    }
}

TEST(WaveFunction, ZeroParametersFromAHandEditedProfileGiveNoDisplacement) {
    struct Case {
        const char* name;
        clsRippleSetting wave;
        int H;
    };
    const Case cases[] = {
        {"amplitude 0", Wave(6, 30, 0, 0, 1, 1), 50},
        {"frequency 0, flat wave", Wave(0, 0, 4, 0, 1, 1), 50},
        {"all 0", Wave(0, 0, 0, 0, 0, 0), 50},
    };
    for (const Case& c : cases) {
        const std::vector<std::int32_t> column = Column(5, c.wave, c.H);
        for (int i = 1; i < c.H; ++i) ASSERT_EQ(column[static_cast<std::size_t>(i)], i) << c.name;
    }
    // Height 0: a single row, stored as 1.
    EXPECT_EQ(Column(5, Wave(6, 30, 2, 0, 1, 1), 0), std::vector<std::int32_t>{1});
}

TEST(WaveFunction, CounterStartIsHalfEvenRoundedPhase) {
    EXPECT_EQ(WaveCounterStart(30, 5), 15);
    EXPECT_EQ(WaveCounterStart(25, 1), 2);  // 2.5 goes to the even 2
    EXPECT_EQ(WaveCounterStart(35, 1), 4);  // 3.5 goes to the even 4
    EXPECT_EQ(WaveCounterStart(30, 0), 0);
}

TEST(WaveCurve, StillWaveIsOneStrokeToTheClampedLastRow) {
    const std::vector<WaveLine> lines = WaveCurve(0, {6, 30, 2, 0, 1, 2}, 10, 21);
    // Rows 0 ... 9 lie on the middle line (21 / 2 = 10.5 rounds to 10); row 10 is one higher.
    EXPECT_EQ(lines, (std::vector<WaveLine>{{0, 10, 10, 9}}));
}

TEST(WaveCurve, StrokesJoinUpAndFollowTheTable) {
    const clsRippleSetting wave = Wave(6, 30, 5, 0, 20, 1);
    const int H = 120;
    const int pictureHeight = 21;
    const std::vector<WaveLine> lines = WaveCurve(7, wave, H, pictureHeight);
    ASSERT_GT(lines.size(), 10U);
    for (std::size_t k = 0; k < lines.size(); ++k) {
        const WaveLine& line = lines[k];
        EXPECT_LT(line.X1, line.X2);
        EXPECT_NE(line.Y1, line.Y2);
        EXPECT_EQ(line.Y2, 10 + WaveSourceRow(line.X2, 7, wave, H) - line.X2);
        if (k > 0) {
            EXPECT_EQ(line.X1, lines[k - 1].X2);
            EXPECT_EQ(line.Y1, lines[k - 1].Y2);
        }
    }
}

}  // namespace
}  // namespace tidepane

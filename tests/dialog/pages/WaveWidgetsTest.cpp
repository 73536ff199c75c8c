/*
 * Checks three small widgets of the wave pages and the pure functions behind the smoothing bar.
 * The `WaveSmoothing` helpers map between a stored value and a handle position on a 1935-twip
 * strip, and `WaveSmoothingBar` is expected to use that same mapping when a mouse press moves its
 * handle. `WavePreview` steps a phase on each `Tick`, and the test compares its rendering with the
 * lines `WaveCurve` computes at half the widget size. `PuffTypePicker` is checked for how it
 * clamps its type and for the size of each type's picture.
 */
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

#include "dialog/pages/PuffTypePicker.h"
#include "dialog/pages/WavePreview.h"
#include "dialog/pages/WaveSmoothingBar.h"
#include "effects/WaveFunction.h"

namespace tidepane {
namespace {

using namespace WaveSmoothing;

TEST(WaveSmoothingTest, CountsFromTheSideTheWavesStartFrom) {
    struct Case {
        double left;
        int direction;
        int waveAsc;
    };
    // 1935-twip strip, 165-twip handle: 1 at the starting side, 92 at the other end.
    for (const Case& c : {Case{0, 1, 1}, Case{1770, 1, 92}, Case{967.5, 1, 51}, Case{0, 0, 92}, Case{1770, 0, 1},
                          Case{100, 0, 87}}) {
        // The handle can travel from 0 to 1935 - 165 = 1770 twips, so each case stays inside that
        // range. Direction 1 counts from the left and direction 0 counts from the right, which is
        // why left 0 gives 1 in one direction and 92 in the other.
        EXPECT_EQ(WaveAscAt(c.left, c.direction), c.waveAsc) << c.left << " direction " << c.direction;
    }
    // One stored unit is 1935 / 100 = 19.35 twips, so a value of 10 puts the left edge at 193.5.
    EXPECT_DOUBLE_EQ(HandleLeftFor(10, 1), 193.5);
    EXPECT_DOUBLE_EQ(HandleLeftFor(10, 0), 1935 - 165 - 193.5);
    EXPECT_DOUBLE_EQ(HandleLeftFor(100, 1), 1770) << "a stored 100 keeps the handle on the strip";
    EXPECT_DOUBLE_EQ(HandleLeftFor(100, 0), 0);
    // The pointer marks the handle's middle, so half the handle (82.5) is taken off and the result
    // is clamped to 0..1770. For example, 1000 becomes 917.5.
    EXPECT_DOUBLE_EQ(DraggedLeft(-500), 0);
    EXPECT_DOUBLE_EQ(DraggedLeft(1000), 1000 - 82.5);
    EXPECT_DOUBLE_EQ(DraggedLeft(5000), 1770);
}

TEST(WaveSmoothingBarTest, DraggingSetsTheValueAndTheDirectionMovesTheHandle) {
    WaveSmoothingBar bar;
    // A width of 387 pixels over 1935 twips gives 0.2 pixels per twip, so pixel 100 lies at 500
    // twips.
    bar.resize(387, 20);  // 0.2 pixels per twip
    bar.show();
    bar.SetDirection(1);
    bar.setValue(10);
    EXPECT_DOUBLE_EQ(bar.HandleLeft(), 193.5);
    bar.SetDirection(0);
    EXPECT_DOUBLE_EQ(bar.HandleLeft(), 1576.5) << "the same value counted from the right";

    // A mouse move with no button pressed must not emit `valueChanged`. The press moves the handle
    // at once, and the single signal is counted only after the release.
    QSignalSpy changes(&bar, &QAbstractSlider::valueChanged);
    QTest::mouseMove(&bar, QPoint(100, 10));
    EXPECT_EQ(changes.count(), 0) << "passing over the strip changes nothing";
    QTest::mousePress(&bar, Qt::LeftButton, {}, QPoint(100, 10));
    // The handle's middle at 500 twips: left 417.5, counted from the right.
    EXPECT_DOUBLE_EQ(bar.HandleLeft(), 417.5);
    // The value is derived from the handle position, counted from the right because the direction
    // was set to 0.
    EXPECT_EQ(bar.value(), WaveAscAt(417.5, 0));
    EXPECT_EQ(bar.value(), 70);
    QTest::mouseRelease(&bar, Qt::LeftButton, {}, QPoint(100, 10));
    ASSERT_EQ(changes.count(), 1);
    EXPECT_DOUBLE_EQ(bar.HandleLeft(), 417.5) << "the dragged handle stays where it was let go";
}

TEST(WavePreviewTest, DrawsTheCurveOfTheWaveAndWrapsItsPhaseAtTheFrequency) {
    WavePreview preview;
    clsRippleSetting wave{.WaveFreq = 3, .WavePhase = 0, .WaveDirection = 1, .WaveCount = 6, .WaveAmp = 5, .WaveAsc = 1};
    preview.SetWave(wave);
    preview.resize(258, 42);
    preview.show();
    std::vector<std::int32_t> phases;
    for (int tick = 0; tick < 4; ++tick) {
        preview.Tick();
        phases.push_back(preview.Phase());
    }
    // With `WaveFreq` 3 the phase goes up by one on each tick and wraps back to 0 at the
    // frequency.
    EXPECT_EQ(phases, (std::vector<std::int32_t>{1, 2, 0, 1}));

    // Where the curve bends, the picture shows black at twice the designed size.
    const QImage shown = preview.grab().toImage();
    // The curve is computed at half the widget size (129 x 21 against 258 x 42), so each end point
    // is doubled to find its pixel. X is clamped to the last column because doubling can reach the
    // width.
    const std::vector<WaveLine> lines = WaveCurve(preview.Phase(), wave, 129, 21);
    ASSERT_FALSE(lines.empty());
    int dark = 0;
    for (const WaveLine& line : lines) {
        if (qGray(shown.pixel(std::min(line.X2 * 2, shown.width() - 1), line.Y2 * 2)) < 128) ++dark;
    }
    // Anti-aliasing can lighten some end points, so the test only asks that more than half of them
    // read darker than mid-grey.
    EXPECT_GT(dark, static_cast<int>(lines.size()) / 2);
}

TEST(PuffTypePickerTest, ShowsThePictureOfTheChosenType) {
    PuffTypePicker picker;
    QSignalSpy changes(&picker, &PuffTypePicker::TypeChanged);
    picker.SetType(2);
    // Type 7 is out of range and is ignored. The type stays 2 and no second `TypeChanged` is
    // emitted.
    picker.SetType(7);
    EXPECT_EQ(picker.Type(), 2) << "three types only";
    ASSERT_EQ(changes.count(), 1);
    EXPECT_EQ(PuffTypePicker::PictureOf(0).size(), QSize(100, 48));
    EXPECT_EQ(PuffTypePicker::PictureOf(1).size(), QSize(52, 58));
    // Type 2's picture is 152 = 100 + 52 wide and as tall as the taller of the other two (58),
    // which fits both pictures side by side.
    EXPECT_EQ(PuffTypePicker::PictureOf(2).size(), QSize(152, 58)) << "either at random shows both";
}

}  // namespace
}  // namespace tidepane

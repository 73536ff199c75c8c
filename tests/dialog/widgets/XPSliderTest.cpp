/*
 * Exercises XPSlider, a range control whose bar and two arrow buttons are reached through
 * accessors. The tests cover clamping and the Change signal, then stepping by button, key and
 * wheel. They also check painting in two given colours and the accessible names. Each test starts
 * from the fixture's range of 1 to 100 at value 20.
 */
#include "dialog/widgets/XPSlider.h"

#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

namespace tidepane {
namespace {

class XPSliderTest : public ::testing::Test {
protected:
    XPSliderTest() {
        slider.SetMin(1);
        slider.SetMax(100);
        slider.SetValue(20);
        // Shown at a fixed size so the bar has a real geometry for the wheel position and the
        // grabbed images.
        slider.resize(300, 30);
        slider.show();
    }
    XPSlider slider;
};

TEST_F(XPSliderTest, ClampsValuesAndRaisesChangeOncePerChange) {
    QSignalSpy changes(&slider, &XPSlider::Change);
    // 250 is above the maximum and clamps to 100. The second SetValue(100) changes nothing and so
    // emits nothing, and -3 clamps to 1, which makes two signals in all.
    slider.SetValue(250);
    EXPECT_EQ(slider.Value(), 100);
    slider.SetValue(100);
    slider.SetValue(-3);
    EXPECT_EQ(slider.Value(), 1);
    ASSERT_EQ(changes.count(), 2) << "setting the same value again raises nothing";
    EXPECT_EQ(changes.at(0).at(0).toInt(), 100);
    EXPECT_EQ(changes.at(1).at(0).toInt(), 1);

    slider.SetValue(50);
    // Lowering the maximum below the current 50 clamps the value to the new maximum.
    slider.SetMax(30);
    EXPECT_EQ(slider.Value(), 30) << "a smaller maximum pulls the value along";
}

TEST_F(XPSliderTest, ArrowButtonsStepByOne) {
    QTest::mouseClick(&slider.IncreaseButton(), Qt::LeftButton);
    EXPECT_EQ(slider.Value(), 21);
    QTest::mouseClick(&slider.DecreaseButton(), Qt::LeftButton);
    QTest::mouseClick(&slider.DecreaseButton(), Qt::LeftButton);
    EXPECT_EQ(slider.Value(), 19);
}

TEST_F(XPSliderTest, KeyboardAndWheelMoveTheBar) {
    QTest::keyClick(&slider.Bar(), Qt::Key_Right);
    EXPECT_EQ(slider.Value(), 21);
    QTest::keyClick(&slider.Bar(), Qt::Key_PageUp);
    // The range 1 to 100 spans 99, and a tenth of that takes the value from 21 to 30.
    EXPECT_EQ(slider.Value(), 30) << "a page is a tenth of the range";
    QTest::keyClick(&slider.Bar(), Qt::Key_End);
    EXPECT_EQ(slider.Value(), 100);
    QTest::keyClick(&slider.Bar(), Qt::Key_Home);
    EXPECT_EQ(slider.Value(), 1);

    const QPointF centre(slider.Bar().width() / 2.0, slider.Bar().height() / 2.0);
    // An angle delta of 120 is one standard upward wheel notch. Only the direction is checked, not
    // the step size.
    QWheelEvent wheel(centre, slider.Bar().mapToGlobal(centre), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&slider.Bar(), &wheel);
    EXPECT_GT(slider.Value(), 1) << "the wheel moves the bar";
}

TEST_F(XPSliderTest, PaintsTheBarInTheSkinColoursUpToTheHandle) {
    // With both colours red and the handle at the far right, the filled part covers the point a
    // quarter of the way along.
    slider.SetBarColors(QColor(255, 0, 0), QColor(255, 0, 0));
    slider.SetValue(100);
    const QImage full = slider.Bar().grab().toImage();
    const int middle = full.height() / 2;
    EXPECT_EQ(QColor(full.pixel(full.width() / 4, middle)), QColor(255, 0, 0));

    slider.SetBarColors(QColor(0, 0, 0), QColor(0, 255, 0));
    slider.SetValue(1);
    const QImage empty = slider.Bar().grab().toImage();
    // At value 1 the handle sits at the left, so the point three quarters along is unfilled and
    // does not take the full second colour.
    EXPECT_NE(QColor(empty.pixel(empty.width() * 3 / 4, middle)), QColor(0, 255, 0))
        << "right of the handle the bar is only faintly coloured";
}

TEST_F(XPSliderTest, NamesItsPartsForScreenReaders) {
    slider.SetAccessibleTexts(QStringLiteral("Wave count"), QStringLiteral("Changes the number of waves."));
    EXPECT_EQ(slider.Bar().accessibleName(), QStringLiteral("Wave count"));
    EXPECT_EQ(slider.Bar().accessibleDescription(), QStringLiteral("Changes the number of waves."));
    EXPECT_TRUE(slider.IncreaseButton().accessibleName().startsWith(QStringLiteral("Wave count")));
    // Keyboard focus given to the slider passes to the bar, which carries the accessible name and
    // description.
    EXPECT_EQ(slider.focusProxy(), &slider.Bar());
}

}  // namespace
}  // namespace tidepane

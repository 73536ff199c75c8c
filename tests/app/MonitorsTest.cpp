/*
 * Checks two monitor helpers against fixed rectangles: ChooseMonitorRects, which picks one of two
 * lists of monitor rectangles, and CoversAMonitor, which decides whether a window fills some
 * monitor. The cases show that the second list wins only when it has more entries than the first.
 */
#include "app/Monitors.h"

#include <gtest/gtest.h>

namespace tidepane {
namespace {

TEST(MonitorsTest, XineramaCountsWhereItKnowsMoreMonitorsThanTheScreens) {
    const std::vector<QRect> oneScreen{QRect(0, 0, 1120, 480)};
    const std::vector<QRect> twoHeads{QRect(0, 0, 640, 480), QRect(640, 0, 480, 360)};
    EXPECT_EQ(ChooseMonitorRects(oneScreen, twoHeads), twoHeads) << "Xephyr with +xinerama";
    EXPECT_EQ(ChooseMonitorRects(twoHeads, {}), twoHeads) << "no Xinerama";
    // The second list has one entry against two, so the first list stays even though the second is
    // not empty.
    EXPECT_EQ(ChooseMonitorRects(twoHeads, {QRect(0, 0, 1120, 480)}), twoHeads) << "RandR knows more";
}

TEST(MonitorsTest, AWindowBlanksAMonitorOnlyWhenItCoversItWhole) {
    const std::vector<QRect> monitors{QRect(0, 0, 1920, 1080), QRect(1920, 0, 1280, 1024)};
    const struct {
        QRect window;
        bool covers;
    } cases[] = {
        {QRect(0, 0, 1920, 1080), true},       // XScreenSaver's window on the first monitor
        {QRect(1920, 0, 1280, 1024), true},    // on the second
        {QRect(0, 0, 3200, 1080), true},       // over both
        {QRect(0, 0, 1919, 1080), false},      // one column short
        {QRect(2000, 100, 300, 200), false},   // the settings' preview
        {QRect(), false},
    };
    // A monitor must lie entirely inside the window: 1919 wide stops one column short of the first
    // monitor's edge at 1920, and the preview sits inside the second monitor without filling it.
    for (const auto& c : cases) {
        EXPECT_EQ(CoversAMonitor(c.window, monitors), c.covers)
            << c.window.x() << "," << c.window.y() << " " << c.window.width() << "x" << c.window.height();
    }
    // A null QRect as a monitor is never counted as covered.
    EXPECT_FALSE(CoversAMonitor(QRect(0, 0, 100, 100), {QRect()})) << "an empty monitor is covered by nothing";
}

}  // namespace
}  // namespace tidepane

// Which windows hide a monitor of the wallpaper.

#include "app/HiddenArea.h"

#include <gtest/gtest.h>

namespace tidepane {
namespace {

// The cases pin that a window hides the monitor when it covers it whole, or when it is marked true
// and lies almost all on the monitor, even below a panel or a few pixels beyond it; unmarked, a
// window that leaves the top 30 rows free does not hide it.
TEST(HiddenAreaTest, WindowsThatHideAMonitorAndWindowsThatDoNot) {
    const QRect left(0, 0, 400, 600);
    const struct {
        const char* what;
        WindowAbove window;
        bool hidden;
    } cases[] = {
        {"a full-screen window on the monitor", {QRect(0, 0, 400, 600), true}, true},
        {"a window covering both monitors", {QRect(0, 0, 800, 600), false}, true},
        {"a maximised window below a panel", {QRect(0, 30, 400, 570), true}, true},
        {"a maximised frame a little beyond the monitor", {QRect(-4, -4, 408, 608), true}, true},
        {"an ordinary window almost as large", {QRect(0, 30, 400, 570), false}, false},
        {"a full-screen window on the other monitor", {QRect(400, 0, 400, 600), true}, false},
        {"a maximised window mostly on the other monitor", {QRect(250, 0, 400, 600), true}, false},
        {"a small window", {QRect(10, 10, 100, 100), false}, false},
    };
    // Each case is checked as the only window above the monitor.
    for (const auto& c : cases) EXPECT_EQ(IsHidden(left, {c.window}), c.hidden) << c.what;
    EXPECT_FALSE(IsHidden(left, {})) << "no windows";
    // The order of the windows does not matter: here the hiding window comes second.
    EXPECT_TRUE(IsHidden(left, {cases[5].window, cases[0].window})) << "any one window that hides it is enough";
}

}  // namespace
}  // namespace tidepane

#pragma once
// Whether other windows hide an area of the desktop (a monitor the wallpaper draws on): a
// window that contains the whole area hides it, and so does a full-screen or maximised
// window whose centre lies in it (a maximised window leaves the panels free, and its frame
// may reach a little beyond the monitor).

#include <QRect>

#include <vector>

namespace tidepane {

struct WindowAbove {
    QRect rect;                 // on the root window, in device pixels
    bool fillsMonitor = false;  // full screen, or maximised both ways
};

bool IsHidden(const QRect& area, const std::vector<WindowAbove>& windows);

}  // namespace tidepane

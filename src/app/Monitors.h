#pragma once
// The monitors the screen saver covers, and whether a window covers one of them whole (a
// window hosted by XScreenSaver that does blanks a monitor; a smaller one is the settings'
// preview). The monitors are Qt's screens, except where the X server's Xinerama knows more
// monitors than Qt shows: when RandR and Xinerama disagree (Xephyr with +xinerama, older
// multi-head drivers), Xinerama's monitors count, as XScreenSaver counts them too.

#include <QRect>

#include <vector>

class QScreen;

namespace tidepane {

struct Monitor {
    QScreen* screen = nullptr;  // the Qt screen the monitor belongs to
    QRect geometry;             // in that screen's logical coordinates
};

std::vector<Monitor> Monitors();

// The monitors' rectangles in device pixels.
std::vector<QRect> MonitorRects();

// The monitors in device pixels: Qt's screens, or Xinerama's heads when there are more of them.
std::vector<QRect> ChooseMonitorRects(const std::vector<QRect>& screens, const std::vector<QRect>& xineramaHeads);

bool CoversAMonitor(const QRect& window, const std::vector<QRect>& monitors);

}  // namespace tidepane

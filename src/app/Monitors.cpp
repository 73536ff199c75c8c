/*
 * Builds the list of monitors the screen saver covers. Qt's screens are turned into device-pixel
 * rectangles and set beside Xinerama's heads, and the longer list wins. Monitors returns each
 * monitor in its Qt screen's logical coordinates, paired with that screen. MonitorRects and
 * CoversAMonitor work in device pixels, so a window's rectangle is tested against scaled monitors.
 */
#include "app/Monitors.h"

#include "app/ForeignWindow.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

namespace tidepane {

namespace {

QRect Scaled(const QRect& rect, qreal scale) {
    return QRectF(rect.x() * scale, rect.y() * scale, rect.width() * scale, rect.height() * scale).toRect();
}

// Qt's screens with their rectangles in device pixels.
std::vector<std::pair<QScreen*, QRect>> ScreensInDevicePixels() {
    std::vector<std::pair<QScreen*, QRect>> screens;
    for (QScreen* screen : QGuiApplication::screens()) {
        screens.emplace_back(screen, Scaled(screen->geometry(), screen->devicePixelRatio()));
    }
    return screens;
}

}  // namespace

std::vector<QRect> ChooseMonitorRects(const std::vector<QRect>& screens, const std::vector<QRect>& xineramaHeads) {
    // A tie keeps Qt's screens; Xinerama wins only with strictly more heads.
    return xineramaHeads.size() > screens.size() ? xineramaHeads : screens;
}

std::vector<Monitor> Monitors() {
    const auto screens = ScreensInDevicePixels();
    std::vector<QRect> screenRects;
    for (const auto& [screen, rect] : screens) screenRects.push_back(rect);
    const std::vector<QRect> heads = XConnection().XineramaMonitors();
    // Equal means Qt's screens were chosen, so their logical geometry is returned unchanged.
    if (ChooseMonitorRects(screenRects, heads) == screenRects) {
        std::vector<Monitor> monitors;
        for (const auto& [screen, rect] : screens) monitors.push_back({screen, screen->geometry()});
        return monitors;
    }
    // Xinerama's heads, each on the screen that holds its middle (the primary one if none does).
    std::vector<Monitor> monitors;
    for (const QRect& head : heads) {
        const auto holder = std::find_if(screens.begin(), screens.end(),
                                         [&](const auto& s) { return s.second.contains(head.center()); });
        QScreen* screen = holder != screens.end() ? holder->first : QGuiApplication::primaryScreen();
        // A head comes in device pixels; dividing by the holder's ratio brings it back into that
        // screen's logical coordinates.
        monitors.push_back({screen, Scaled(head, 1.0 / screen->devicePixelRatio())});
    }
    return monitors;
}

std::vector<QRect> MonitorRects() {
    std::vector<QRect> rects;
    for (const Monitor& monitor : Monitors()) {
        rects.push_back(Scaled(monitor.geometry, monitor.screen->devicePixelRatio()));
    }
    return rects;
}

bool CoversAMonitor(const QRect& window, const std::vector<QRect>& monitors) {
    // An empty monitor never counts, so an empty list gives false.
    return std::any_of(monitors.begin(), monitors.end(),
                       [&](const QRect& monitor) { return !monitor.isEmpty() && window.contains(monitor); });
}

}  // namespace tidepane

/*
 * Clamps a window rectangle into the bounding box of all screens, and lists Qt's screen geometries
 * to pass to it.
 */
#include "platform/ScreenPlace.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

namespace tidepane {

QRect KeepOnScreens(const QRect& place, const std::vector<QRect>& screens) {
    if (screens.empty()) return place;
    // Starts as a null rectangle; uniting it with the first screen gives that screen.
    QRect extent;
    int largestWidth = 0;
    int largestHeight = 0;
    for (const QRect& screen : screens) {
        extent = extent.united(screen);
        largestWidth = std::max(largestWidth, screen.width());
        largestHeight = std::max(largestHeight, screen.height());
    }
    // Two 1920x1080 screens side by side give an extent of 3840x1080, so a 5000x3000 place at
    // (-100,50) becomes 3840x1080 at (0,0). std::max(1, …) keeps clamp's upper bound at or above
    // its lower bound.
    const int width = std::clamp(place.width(), 1, std::max(1, std::min(extent.width(), 2 * largestWidth)));
    const int height = std::clamp(place.height(), 1, std::max(1, std::min(extent.height(), 2 * largestHeight)));
    // QRect's right() is left plus width minus one, hence the +1.
    const int left = std::clamp(place.x(), extent.left(), std::max(extent.left(), extent.right() + 1 - width));
    const int top = std::clamp(place.y(), extent.top(), std::max(extent.top(), extent.bottom() + 1 - height));
    return {left, top, width, height};
}

std::vector<QRect> ScreenGeometries() {
    std::vector<QRect> geometries;
    for (const QScreen* screen : QGuiApplication::screens()) geometries.push_back(screen->geometry());
    return geometries;
}

}  // namespace tidepane

#pragma once
// A window's place held to the screens of the desktop, wherever a stored or typed place is
// used: the window mode, the live preview, the settings window's boxes and the store.

#include <QRect>

#include <vector>

namespace tidepane {

// The place held to the screens (their geometries on the desktop): at least one pixel and at
// most the extent of all screens together, and no more than twice the largest screen, on each
// side, moved as little as needed to lie within that extent. A hand-edited or typed size
// cannot make the window cost more memory than a screen or two. Unchanged without screens.
QRect KeepOnScreens(const QRect& place, const std::vector<QRect>& screens);

// The geometries of Qt's screens.
std::vector<QRect> ScreenGeometries();

}  // namespace tidepane

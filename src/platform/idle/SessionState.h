#pragma once
// What the desktop says against starting the screen saver now: an application that inhibits
// idle (GNOME's session manager) or a locked screen / the desktop's own screen saver
// (org.freedesktop.ScreenSaver, org.gnome.ScreenSaver). Services that are not there say nothing.
// The Wayland idle protocols need no asking: the compositor holds their timers while an
// application inhibits idle.

#include <QString>

namespace tidepane::idle {

// Why the screen saver must not start now; empty when nothing holds it back.
QString ReasonToHoldBack();

}  // namespace tidepane::idle

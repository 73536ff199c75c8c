#pragma once
// Picks the first source of the session's idle time that answers, in this order: the Wayland
// protocols ext-idle-notify-v1 and org_kde_kwin_idle, GNOME's org.gnome.Mutter.IdleMonitor,
// org.freedesktop.ScreenSaver, X11's MIT-SCREEN-SAVER extension.

#include "platform/idle/IdleSource.h"

#include <memory>

namespace tidepane::idle {

// nullptr when the session offers none of them.
std::unique_ptr<IdleSource> FindIdleSource();

}  // namespace tidepane::idle

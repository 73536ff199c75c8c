/*
 * Tries idle sources from most to least preferred and returns the first whose Create succeeds.
 * Both Wayland candidates get the same connection, which is moved out only on success.
 */
#include "platform/idle/FindIdleSource.h"

#include "platform/idle/ExtIdleNotifySource.h"
#include "platform/idle/FreedesktopScreenSaverSource.h"
#include "platform/idle/KdeIdleSource.h"
#include "platform/idle/MutterIdleMonitorSource.h"
#include "platform/idle/X11ScreenSaverSource.h"

namespace tidepane::idle {

std::unique_ptr<IdleSource> FindIdleSource() {
    if (auto connection = wayland::WaylandConnection::Connect()) {
        if (auto source = ExtIdleNotifySource::Create(connection)) return source;
        if (auto source = KdeIdleSource::Create(connection)) return source;
    }
    // If neither Wayland protocol accepted, the unused connection was closed at the end of the
    // block above.
    if (auto source = MutterIdleMonitorSource::Create()) return source;
    if (auto source = FreedesktopScreenSaverSource::Create()) return source;
    return X11ScreenSaverSource::Create();
}

}  // namespace tidepane::idle

#pragma once
// Idle time from org.freedesktop.ScreenSaver on the session bus (its GetSessionIdleTime, which
// KDE Plasma and several other desktops answer; GNOME answers it with an error).

#include "platform/idle/PolledIdleSource.h"

#include <memory>

namespace tidepane::idle {

class FreedesktopScreenSaverSource : public PolledIdleSource {
public:
    // nullptr when the service does not answer with an idle time.
    static std::unique_ptr<IdleSource> Create();
    QString Describe() const override;

protected:
    std::optional<std::chrono::milliseconds> IdleTime() override;
};

}  // namespace tidepane::idle

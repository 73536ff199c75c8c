#pragma once
// Idle time from the X server's MIT-SCREEN-SAVER extension (X11 sessions). Under XWayland it
// would only see input to X programs, so it comes after the Wayland sources.

#include "platform/idle/PolledIdleSource.h"

#include <memory>

struct xcb_connection_t;

namespace tidepane::idle {

class X11ScreenSaverSource : public PolledIdleSource {
public:
    // nullptr without an X display (DISPLAY) or without the extension.
    static std::unique_ptr<IdleSource> Create();
    ~X11ScreenSaverSource() override;
    QString Describe() const override;

protected:
    std::optional<std::chrono::milliseconds> IdleTime() override;

private:
    X11ScreenSaverSource(xcb_connection_t* connection, std::uint32_t root);

    xcb_connection_t* connection_;
    std::uint32_t root_;
};

}  // namespace tidepane::idle

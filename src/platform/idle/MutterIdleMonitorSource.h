#pragma once
// Idle time from GNOME's org.gnome.Mutter.IdleMonitor on the session bus (GNOME on Wayland,
// where the compositor offers no idle protocol to other programs before GNOME 45).

#include "platform/idle/PolledIdleSource.h"

#include <memory>

namespace tidepane::idle {

class MutterIdleMonitorSource : public PolledIdleSource {
public:
    // nullptr when the service does not answer.
    static std::unique_ptr<IdleSource> Create();
    QString Describe() const override;

protected:
    std::optional<std::chrono::milliseconds> IdleTime() override;
};

}  // namespace tidepane::idle

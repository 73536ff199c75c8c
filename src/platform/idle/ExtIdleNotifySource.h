#pragma once
// Idle time from the standard Wayland protocol ext-idle-notify-v1 (sway 1.8 and later, KWin,
// Mutter 45 and later, other wlroots compositors).

#include "platform/idle/WaylandIdleSource.h"

struct ext_idle_notifier_v1;
struct ext_idle_notification_v1;

namespace tidepane::idle {

class ExtIdleNotifySource : public WaylandIdleSource {
public:
    // nullptr when the compositor does not offer the protocol or a seat.
    static std::unique_ptr<IdleSource> Create(std::unique_ptr<wayland::WaylandConnection>& connection);
    ~ExtIdleNotifySource() override;

    QString Describe() const override;
    void Watch(std::chrono::milliseconds timeout) override;
    void OnIdle();

private:
    explicit ExtIdleNotifySource(std::unique_ptr<wayland::WaylandConnection> connection);
    void Release();

    ext_idle_notifier_v1* notifier_ = nullptr;
    ext_idle_notification_v1* notification_ = nullptr;
};

}  // namespace tidepane::idle

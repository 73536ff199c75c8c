#pragma once
// Idle time from KDE's Wayland protocol org_kde_kwin_idle (KWin, and sway before 1.8).

#include "platform/idle/WaylandIdleSource.h"

struct org_kde_kwin_idle;
struct org_kde_kwin_idle_timeout;

namespace tidepane::idle {

class KdeIdleSource : public WaylandIdleSource {
public:
    // nullptr when the compositor does not offer the protocol or a seat.
    static std::unique_ptr<IdleSource> Create(std::unique_ptr<wayland::WaylandConnection>& connection);
    ~KdeIdleSource() override;

    QString Describe() const override;
    void Watch(std::chrono::milliseconds timeout) override;
    void OnIdle();

private:
    explicit KdeIdleSource(std::unique_ptr<wayland::WaylandConnection> connection);
    void Release();

    org_kde_kwin_idle* manager_ = nullptr;
    org_kde_kwin_idle_timeout* timeout_ = nullptr;
};

}  // namespace tidepane::idle
